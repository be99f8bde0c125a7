/*
 * Lists the GB 2312 level 1 and 2 characters by decoding every valid two-byte GBK code in
 * ascending order with the program's codepage 936 conversion, and maps each character back to its
 * position. Both tables are function-local statics built on first use; indexOf builds its map from
 * characters(). 72 rows of 94 cells, less five, give 6763 entries.
 */
#include "tools/common/gb2312.h"

#include "platform/codepage936.h"

#include <QHash>

namespace gb2312 {
namespace {

constexpr unsigned char kFirstRow = 0xB0;
constexpr unsigned char kLastRow = 0xF7;
constexpr unsigned char kFirstCell = 0xA1;
constexpr unsigned char kLastCell = 0xFE;
// Row 0xD7 ends at 0xF9: its last five cells hold no character.
constexpr unsigned char kShortRow = 0xD7;
constexpr unsigned char kShortRowLastCell = 0xF9;

QList<QChar> enumerate()
{
    QList<QChar> out;
    out.reserve(kCharacterCount);
    for (int lead = kFirstRow; lead <= kLastRow; ++lead) {
        for (int trail = kFirstCell; trail <= kLastCell; ++trail) {
            if (!isLevel12Code(lead, trail))
                continue;
            const char bytes[2] = {char(lead), char(trail)};
            const QString text = codepage936::decode(QByteArrayView(bytes, 2));
            // Each accepted code must decode to exactly one UTF-16 unit, so a QChar can hold it.
            Q_ASSERT(text.size() == 1);
            out.append(text.at(0));
        }
    }
    return out;
}

} // namespace

bool isLevel12Code(unsigned char lead, unsigned char trail)
{
    if (lead < kFirstRow || lead > kLastRow || trail < kFirstCell || trail > kLastCell)
        return false;
    // Only row 0xD7 is short: 0xD7 0xF9 is accepted, and 0xD7 0xFA to 0xFE are not.
    return !(lead == kShortRow && trail > kShortRowLastCell);
}

const QList<QChar> &characters()
{
    static const QList<QChar> all = enumerate();
    return all;
}

int indexOf(QChar c)
{
    static const QHash<QChar, int> index = [] {
        QHash<QChar, int> h;
        const QList<QChar> &all = characters();
        for (int i = 0; i < all.size(); ++i)
            h.insert(all[i], i);
        return h;
    }();
    // Any character outside the set, including a repeated lookup of one, returns -1.
    return index.value(c, -1);
}

} // namespace gb2312
