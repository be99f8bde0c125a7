#pragma once

#include "lookup/pinyinkey.h"

#include <QString>

// A reading without its tone marks, ü written u: only the letters a to z
// remain. Returns an empty text for a reading that holds anything other
// than Latin letters and their marks.
QString tonelessSyllable(const QString &reading);

// The six-character pinyin field: the syllable, left-justified, filled up
// with blanks.
constexpr int kPinyinFieldWidth = int(pinyinkey::kFieldWidth);
QString pinyinField(const QString &syllable);
