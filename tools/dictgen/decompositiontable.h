#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// How a character's full code is made, which fixes what each of its four
// pictures shows.
enum class CodeShape {
    Four,     // four roots
    ThreeKey, // three roots and an identification key
    TwoKey,   // two roots and an identification key (a three-letter code)
    Root2,    // a character root with its first two strokes (three letters)
    Single,   // a single stroke: itself twice, then "l" as key
};

struct CodeElement
{
    enum class Kind { Root, Key, Empty };
    Kind kind = Kind::Empty;
    QChar letter;
    QList<int> strokes; // stroke indices into the outline data, roots only
};

// One line of the decomposition table.
struct CharacterDecomposition
{
    QString character;
    QString code1;
    QStringList shortCodes; // shortest first
    CodeShape shape = CodeShape::Four;
    QList<CodeElement> elements; // in code order, always four (missing ones Empty)
    QString source;
    int line = 0;
};

// Reads the decomposition table (UTF-8, TAB-separated: character, full code,
// short codes, shape, elements, source; '#' starts a comment line). Throws
// InputError naming the file and line of the first fault.
QList<CharacterDecomposition> readDecomposition(const QString &path);

// The same for text already in memory; name stands for the file in messages.
QList<CharacterDecomposition> parseDecomposition(const QString &text, const QString &name);

QString shapeName(CodeShape shape);
