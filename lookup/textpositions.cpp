/*
 * Converts between UTF-16 offsets and character positions: a high surrogate followed by a low one
 * counts as one character, and any other unit, a lone surrogate included, counts as one. Every
 * helper walks from the start of the text, so each takes time in proportion to the distance it
 * covers.
 */
#include "lookup/textpositions.h"

namespace {

bool startsPair(QStringView text, qsizetype i)
{
    // A high surrogate at the very end, or one without a low surrogate after it, counts as a
    // character alone.
    return i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
}

qsizetype unitsOfCharacterAt(QStringView text, qsizetype i)
{
    return startsPair(text, i) ? 2 : 1;
}

} // namespace

qsizetype characterCount(QStringView text)
{
    return charactersBefore(text, text.size());
}

QString characterAt(QStringView text, qsizetype position)
{
    if (position < 1)
        return QString();
    // Example: in "a😀b", position 3 gives start 3 (one unit for a, two for the pair), so the
    // result is "b"; positions past the end stop at the text's size.
    const qsizetype start = utf16PositionOf(text, position - 1);
    if (start >= text.size())
        return QString();
    return text.sliced(start, unitsOfCharacterAt(text, start)).toString();
}

QString firstCharacter(QStringView text)
{
    return characterAt(text, 1);
}

QStringList charactersOf(QStringView text)
{
    QStringList characters;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype units = unitsOfCharacterAt(text, i);
        characters.append(text.sliced(i, units).toString());
        i += units;
    }
    return characters;
}

qsizetype charactersBefore(QStringView text, qsizetype utf16Position)
{
    qsizetype count = 0;
    // A utf16Position inside a pair still counts that pair, since the pair begins in front of it.
    for (qsizetype i = 0; i < utf16Position && i < text.size(); i += unitsOfCharacterAt(text, i))
        ++count;
    return count;
}

qsizetype utf16PositionOf(QStringView text, qsizetype characterPosition)
{
    qsizetype i = 0;
    for (qsizetype n = 0; n < characterPosition && i < text.size(); ++n)
        i += unitsOfCharacterAt(text, i);
    return i;
}

QString trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.sliced(begin, end - begin).toString();
}
