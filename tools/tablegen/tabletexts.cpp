#include "tools/tablegen/tabletexts.h"

#include "lookup/pinyinkey.h"
#include "tools/common/gb2312.h"
#include "tools/tablegen/pinyinfield.h"

#include <algorithm>

namespace {

const QString kRowEnd = QStringLiteral("\r\n");
const QString kClosingRow = QString(8, QLatin1Char(' ')) + kRowEnd;

} // namespace

int pinyinTableOf(QChar letter)
{
    // The finder's own rule, so that every row stands where it searches.
    const std::optional<int> table = pinyinkey::tableFor(letter);
    return table ? *table + 1 : 0;
}

CandidateRank candidateRank(int codeOrder, int useWeight)
{
    // The finder's help promises 峰 first for its example, before the
    // rarer level 2 characters whatever their use (峰 刿 峁 峤 峥 嵛).
    const bool level2 = codeOrder >= gb2312::kLevel1Count;
    return CandidateRank{level2, level2 ? 0 : -useWeight, codeOrder};
}

QStringList strokeTableTexts(QList<TableCharacter> characters)
{
    std::sort(characters.begin(), characters.end(), [](const TableCharacter &a, const TableCharacter &b) {
        if (a.strokeCode != b.strokeCode)
            return a.strokeCode < b.strokeCode;
        return candidateRank(a.codeOrder, a.useWeight) < candidateRank(b.codeOrder, b.useWeight);
    });
    QStringList texts(kTableCount);
    for (const TableCharacter &c : characters) {
        const int table = c.strokeCode[0].unicode() - u'0';
        texts[table - 1] += c.character + c.strokeCode + kRowEnd;
    }
    return texts;
}

QStringList pinyinTableTexts(QList<TableCharacter> characters)
{
    for (TableCharacter &c : characters)
        c.syllable = pinyinField(c.syllable);
    // The blank sorts before every letter, so "an    " comes before "ang   ".
    std::sort(characters.begin(), characters.end(), [](const TableCharacter &a, const TableCharacter &b) {
        return a.syllable != b.syllable ? a.syllable < b.syllable : a.codeOrder < b.codeOrder;
    });
    QStringList texts(kTableCount);
    for (const TableCharacter &c : characters) {
        const int table = pinyinTableOf(c.syllable[0]);
        if (table > 0)
            texts[table - 1] += c.character + c.syllable + kRowEnd;
    }
    for (QString &text : texts)
        text += kClosingRow;
    return texts;
}
