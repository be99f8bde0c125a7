/*
 * Answers the window's finder lookups over the tables it holds, all through one shared
 * TableSearch: each lookup chooses a table from the key, then steps m_search until a step misses,
 * so afterwards lastStepFound is false.
 */
#include "lookup/finders.h"

#include "lookup/pinyinkey.h"
#include "lookup/syllablelist.h"
#include "platform/codepage936.h"

Finders::Finders(const TableTexts &tables) : m_tables(tables)
{
}

QStringList Finders::syllables() const
{
    return syllableList(m_tables.pinyin);
}

QString Finders::strokeCode(const std::array<QString, strokecode::kPickers> &pickerTexts)
{
    return strokecode::digits(strokecode::pickerCharacters(pickerTexts));
}

std::optional<QString> Finders::syllableKey(const QString &trimmedText)
{
    return pinyinkey::searchKey(trimmedText);
}

std::optional<QString> Finders::candidatesOfStrokeCode(const QString &code)
{
    const std::optional<int> table = strokecode::tableFor(code);
    if (!table)
        return std::nullopt;
    return collectCandidates(m_tables.stroke[*table], code);
}

std::optional<QString> Finders::candidatesOfSyllable(const QString &key)
{
    // An empty key picks no table; testing it first keeps key[0] from being read past the end.
    const std::optional<int> table = key.isEmpty() ? std::nullopt : pinyinkey::tableFor(key[0]);
    if (!table)
        return std::nullopt;
    return collectCandidates(m_tables.pinyin[*table], key);
}

QString Finders::collectCandidates(const QString &table, const QString &key)
{
    QString candidates;
    for (;;) {
        m_search.findNextCharacter(table, key);
        if (!m_search.hit())
            return candidates;
        // Each hit is followed by one blank: hits a, b and c give "a b c ".
        candidates += m_search.value() + u' ';
    }
}

QString Finders::readingOf(const QString &key)
{
    // A key whose recordKey is not negative returns empty without any table being searched.
    if (codepage936::recordKey(key) >= 0)
        return QString();
    // The first table that holds the character gives its reading.
    for (const QString &table : m_tables.pinyin) {
        const QString reading = readingInTable(table, key);
        if (!reading.isEmpty())
            return reading;
    }
    return QString();
}

QString Finders::readingInTable(const QString &table, const QString &key)
{
    QString reading;
    for (;;) {
        m_search.findNextReading(table, key);
        if (!m_search.hit())
            return reading;
        // Later hits replace earlier ones, so the last matching row of the table gives the
        // reading.
        reading = m_search.value();
    }
}
