#include "lookup/tablesearch.h"

namespace {

constexpr qsizetype kPinyinFieldWidth = 6;

} // namespace

qsizetype TableSearch::findBehind(QStringView table, QStringView key, qint32 &cursor)
{
    // An empty key, or a cursor left past the end of a shorter table by an
    // unfinished walk, finds nothing rather than reading outside the text.
    qsizetype at = -1;
    if (!key.isEmpty() && cursor >= 0 && cursor < table.size())
        at = table.indexOf(key, cursor);
    if (at < 0) {
        cursor = 0;
        m_hit = false;
        return 0;
    }
    m_hit = true;
    return at + 1;
}

void TableSearch::findNextCharacter(QStringView table, QStringView key)
{
    const qsizetype match = findBehind(table, key, m_characterCursor);
    if (match == 0)
        return;
    // The character in front of the match; a key at the very start of a
    // table has none and yields the empty text.
    const qsizetype front = match - 1;
    m_value = front >= 1 ? table.mid(front - 1, 1).toString() : QString();
    m_characterCursor = qint32(front + key.size() + 2);
}

void TableSearch::findNextReading(QStringView table, QStringView key)
{
    const qsizetype match = findBehind(table, key, m_readingCursor);
    if (match == 0)
        return;
    const qsizetype behind = match + 1;
    m_value = table.mid(behind - 1, kPinyinFieldWidth).toString();
    m_readingCursor = qint32(behind + key.size() + kPinyinFieldWidth);
}
