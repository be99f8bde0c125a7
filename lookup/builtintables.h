#pragma once

#include <array>
#include <string_view>

// The ten lookup tables as the program carries them: UTF-16 text made at
// build time from resources/tables (tools/tabletextgen). Table k of each
// kind is the k-th file, stroke-k.txt or pinyin-k.txt.
namespace builtintables {

constexpr int kTableCount = 5;
extern const std::array<std::u16string_view, kTableCount> kStrokeTables;
extern const std::array<std::u16string_view, kTableCount> kPinyinTables;

} // namespace builtintables
