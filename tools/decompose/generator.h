#pragma once

#include "decomposition.h"
#include "roottable.h"
#include "strokecontacts.h"
#include "wubicodes.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// One line of the decomposition file.
struct DecompositionRecord {
    QString character;
    CharacterCodes codes;
    Decomposition decomposition;
    QString source; // "rule", "override" or "fallback"
    bool keyDisagrees = false;
};

struct GeneratorInput {
    QStringList characters;                 // in output order
    QHash<QString, CharacterCodes> codes;
    QHash<QString, QByteArray> strokeClasses;
    QHash<QString, std::vector<StrokeMedian>> medians; // optional: where strokes touch
    const RootTable *roots = nullptr;
    QHash<QString, Decomposition> overrides;
    QString codesFile;                      // for messages
    QString classesFile;
    QString overridesFile;
};

// Decomposes every character: a reviewed override first, then the rules,
// then the fallback. Throws InputError for a character without a code or
// stroke classes, and for an override that does not spell the full code.
std::vector<DecompositionRecord> generateDecompositions(const GeneratorInput &input);

// The whole output file: a comment header, then one line per record.
QByteArray formatDecompositionFile(const std::vector<DecompositionRecord> &records);
