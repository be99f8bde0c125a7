#pragma once

#include "lookup/strokecode.h"
#include "lookup/tables.h"
#include "lookup/tablesearch.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The pinyin finder, the stroke finder and the character-to-pinyin lookup
// over the ten lookup tables: what the pickers' texts turn into, which table
// a key picks, and what a search finds. The window shows the results.
class Finders
{
public:
    explicit Finders(const TableTexts &tables);

    const TableTexts &tables() const { return m_tables; }

    // The pinyin picker's list: every distinct syllable of the pinyin tables
    // once, in order of first appearance.
    QStringList syllables() const;

    // The stroke pickers' texts as a stroke code: a text that is exactly one
    // of the five strokes gives its digit, anything else 0.
    static QString strokeCode(const std::array<QString, strokecode::kPickers> &pickerTexts);

    // The pinyin picker's text, without its blanks at both ends, as a search
    // key: filled up with blanks to six characters; none when it is empty or
    // longer than six.
    static std::optional<QString> syllableKey(const QString &trimmedText);

    // Every character whose stroke code is exactly code, from the stroke
    // table its first digit picks, in table order, each followed by one
    // blank. None when the code picks no table (its first stroke is blank).
    std::optional<QString> candidatesOfStrokeCode(const QString &code);

    // Every character whose pinyin field is exactly key (a syllable filled up
    // to six), from the pinyin table its first letter picks, in table order,
    // each followed by one blank. None when the first character is not one
    // of the lower-case letters a to z.
    std::optional<QString> candidatesOfSyllable(const QString &key);

    // The reading of a character (the first of key), blank-padded to six:
    // from the first pinyin table that holds it, its last row there. Empty
    // when no table holds it, when key is more than one character, and when
    // key begins with a single-byte character, which is looked for nowhere.
    QString readingOf(const QString &key);

    // The last step of the table search: whether it found something, and
    // the value of its last hit. After each of the searches above it has
    // run to its end, so it found nothing more.
    bool lastStepFound() const { return m_search.hit(); }
    const QString &lastValueFound() const { return m_search.value(); }

private:
    QString collectCandidates(const QString &table, const QString &key);
    QString readingInTable(const QString &table, const QString &key);

    TableTexts m_tables;
    TableSearch m_search;
};
