#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The pinyin picker's list: every distinct syllable of the pinyin tables
// once, in order of first appearance (table 1 to 5, each in row order), so
// alphabetical for tables sorted by pinyin.
QStringList syllableList(const std::array<QString, 5> &pinyinTables);
