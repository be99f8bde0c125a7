/*
 * Turns a typed pinyin syllable into a six-wide, blank-padded search key, and picks which of five
 * tables, grouped by first letter, to search.
 */
#include "lookup/pinyinkey.h"

#include <array>

namespace pinyinkey {

std::optional<QString> searchKey(QStringView trimmed)
{
    if (trimmed.isEmpty() || trimmed.size() > kFieldWidth)
        return std::nullopt;
    // For example, "zhong" becomes "zhong " with one blank added, and "shuang" stays as it is.
    return trimmed.toString().leftJustified(kFieldWidth, QLatin1Char(' '));
}

std::optional<int> tableFor(QChar first)
{
    static constexpr std::array<QLatin1StringView, 5> kGroups = {
        QLatin1StringView("abcde"), QLatin1StringView("fghijk"), QLatin1StringView("lmnopq"),
        QLatin1StringView("rstuvwx"), QLatin1StringView("yz")};
    for (int k = 0; k < int(kGroups.size()); ++k) {
        if (kGroups[k].contains(first, Qt::CaseSensitive))
            return k;
    }
    return std::nullopt;
}

} // namespace pinyinkey
