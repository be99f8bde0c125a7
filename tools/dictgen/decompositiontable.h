#pragma once

#include "decomposition.h"

#include <QString>
#include <QStringList>

#include <vector>

// One line of the decomposition table.
struct CharacterDecomposition
{
    QString character;
    QString code1;
    QStringList shortCodes; // shortest first
    DecompositionType type = DecompositionType::Four;
    std::vector<CodeElement> elements; // in code order, always four (a missing one is empty)
    QString source;
    int line = 0;
};

// A code element whose strokes are filled in its picture.
inline bool isRoot(const CodeElement &element)
{
    return !element.isKey && !element.isEmpty;
}

// Reads the decomposition table (UTF-8, TAB-separated: character, full code,
// short codes, type, elements, source; '#' starts a comment line). Throws
// InputError naming the file and line of the first fault.
std::vector<CharacterDecomposition> readDecomposition(const QString &path);

// The same for text already in memory; name stands for the file in messages.
std::vector<CharacterDecomposition> parseDecomposition(const QString &text, const QString &name);
