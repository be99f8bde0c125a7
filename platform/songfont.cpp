#include "platform/songfont.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The Song faces in order of preference, those the system lacks left out
// (the toolkit would search substitutes for each missing one before it
// came to the next); all of them when none is installed.
const QStringList &songFamilies()
{
    static const QStringList families = [] {
        const QStringList preferred = {QStringLiteral("SimSun"), QStringLiteral("宋体"),
                                       QStringLiteral("AR PL SungtiL GB"), QStringLiteral("Noto Serif CJK SC"),
                                       QStringLiteral("Noto Sans CJK SC")};
        const QStringList installed = QFontDatabase::families();
        QStringList present;
        for (const QString &family : preferred) {
            if (installed.contains(family, Qt::CaseInsensitive))
                present.append(family);
        }
        return present.isEmpty() ? preferred : present;
    }();
    return families;
}

} // namespace

QFont songFont(qreal pointSize, bool bold)
{
    QFont font;
    font.setFamilies(songFamilies());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
