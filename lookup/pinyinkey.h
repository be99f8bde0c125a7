#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

// The pinyin field of a pinyin table is six characters wide; a typed
// syllable is searched as a whole field.
namespace pinyinkey {

constexpr qsizetype kFieldWidth = 6;

// The search key for the picker's text with the blanks at both ends already
// removed: filled up with blanks to six characters, six as it stands, and
// nothing for an empty text or one longer than a field.
std::optional<QString> searchKey(QStringView trimmed);

// Which pinyin table (0 to 4) holds the syllables beginning with first:
// "abcde", "fghijk", "lmnopq", "rstuvwx", "yz". Only the lower-case letters
// a to z pick a table.
std::optional<int> tableFor(QChar first);

} // namespace pinyinkey
