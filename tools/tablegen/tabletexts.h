#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// The ten table texts: five stroke tables (by first stroke 1 to 5) and five
// pinyin tables (by the first letter's group), every row ended by CR LF.
struct TableCharacter {
    QChar character;
    int codeOrder = 0;  // position in GB 2312 code order
    QString strokeCode; // five digits
    QString syllable;   // toneless, a to z; empty when the character has no reading
    int useWeight = 0;  // how much the character is used; more is more
};

constexpr int kTableCount = 5;

// The pinyin table (1 to 5) whose group holds letter, or 0.
int pinyinTableOf(QChar letter);

// Where a character stands among the characters of its stroke code: the
// GB 2312 level 1 characters first, the most used first and those used
// alike in code order, then the level 2 characters in code order. Smaller
// stands first.
struct CandidateRank {
    bool level2 = false;
    int lessUsed = 0; // the weight of use, negated; 0 for level 2
    int codeOrder = 0;
    auto operator<=>(const CandidateRank &) const = default;
};
CandidateRank candidateRank(int codeOrder, int useWeight);

// Rows ascend by code; within one code, by CandidateRank.
QStringList strokeTableTexts(QList<TableCharacter> characters);

// Rows ascend by the six-character field, then by GB 2312 code order; each
// table ends with a row of eight blanks.
QStringList pinyinTableTexts(QList<TableCharacter> characters);
