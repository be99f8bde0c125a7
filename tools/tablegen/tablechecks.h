#pragma once

#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Checks of the finished table texts. Each returns the problems found,
// empty when the texts are sound.

// Row format, table by first digit, zeros only at the end, every one of
// characters in exactly one row, rows ascending by code. (The order within
// one code is checkCandidateOrder's.)
QStringList checkStrokeTables(const QStringList &texts, const QList<QChar> &characters);

// Within each code of the stroke tables, the characters stand by their
// candidateRank: the level 1 characters by descending weight of use, those
// of equal weight (or of none) in the order of characters, then the level 2
// characters in the order of characters. The level is taken from the
// position in characters.
QStringList checkCandidateOrder(const QStringList &strokeTexts, const QHash<QChar, int> &useWeights,
                                const QList<QChar> &characters);

// Row format and closing row, table by first letter, rows ascending by
// field and then by the order of characters, only known characters.
QStringList checkPinyinTables(const QStringList &texts, const QList<QChar> &characters);

// The syllable list: each syllable once, in the order the tables first
// name it. Problems (a syllable whose rows are not together, a syllable that
// finds no character) go to problems.
QStringList syllableList(const QStringList &pinyinTexts, QStringList *problems);
