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
    QString source; // "rule", "family", "override" or "fallback"
    bool keyDisagrees = false;
    // Readings that the rules found as good as the one they took (see
    // RuleResult::rivals); only for the rules' own decompositions.
    std::vector<Decomposition> rivals;
    // For "family": a rival taken because the characters whose code
    // decides read the component so (see familyrule.h).
    QString family;
    QStringList familyEvidence;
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
// then the fallback. Where the rules chose among rivals, the family rule
// may take a rival instead. Throws InputError for a character without a
// code or stroke classes, and for an override that does not spell the full
// code.
std::vector<DecompositionRecord> generateDecompositions(const GeneratorInput &input);

// The whole output file: a comment header, then one line per record.
QByteArray formatDecompositionFile(const std::vector<DecompositionRecord> &records);
