#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The window counts text in characters: a character outside the basic plane
// (two UTF-16 units) is one character, like every Chinese character. Qt's
// text boxes count UTF-16 units; these helpers convert between the two.

qsizetype characterCount(QStringView text);

// The character at 1-based character position, or an empty text when the
// text has no such position.
QString characterAt(QStringView text, qsizetype position);

QString firstCharacter(QStringView text);

// Every character of the text, in order (what characterAt gives for 1 to
// characterCount, in one pass).
QStringList charactersOf(QStringView text);

// Number of characters in front of a UTF-16 position, and back.
qsizetype charactersBefore(QStringView text, qsizetype utf16Position);
qsizetype utf16PositionOf(QStringView text, qsizetype characterPosition);

// Removes leading and trailing blanks (code 32) only.
QString trimBlanks(QStringView text);
