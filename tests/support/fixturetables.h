#pragma once

#include "lookup/tables.h"

#include <QString>

#include <initializer_list>
#include <utility>

// Small lookup tables in the embedded format, for tests.
namespace fixturetables {

using Row = std::pair<const char16_t *, const char16_t *>;

// Rows of a character and its five-digit code, each ended by CR LF.
QString strokeTable(std::initializer_list<Row> rows);

// Rows of a character and its syllable padded to six, each ended by CR LF,
// then the closing row of eight blanks.
QString pinyinTable(std::initializer_list<Row> rows);

// A small set of all ten tables: the start and end of the real ones, with
// the cases the finders must get right (a large stroke group, a six-letter
// syllable, characters with two readings in one table and in two, a
// character without any reading).
TableTexts sample();

} // namespace fixturetables
