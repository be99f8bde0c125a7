// The About window's banner: the product name on a blue band, with the
// program's icon drawn large beside it.

#include "drawing.h"

#include <QLinearGradient>
#include <QPainter>

using namespace picturegen;

QImage drawAboutBanner()
{
    QImage image(411, 76, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient band(0, 0, 0, 76);
    band.setColorAt(0, QColor(40, 92, 170));
    band.setColorAt(1, QColor(16, 52, 112));
    painter.fillRect(image.rect(), band);
    painter.fillRect(0, 74, 411, 2, QColor(233, 233, 233));

    // The icon at twice its size, square pixels kept.
    const QImage icon = drawProgramIcon().convertToFormat(QImage::Format_ARGB32);
    painter.drawImage(QRect(14, 6, 64, 64), icon);

    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont name = pixelFont(kLatinFamily, 38, true, true);
    painter.setFont(name);
    painter.setPen(QColor(8, 28, 64));
    painter.drawText(QPointF(98, 46), QStringLiteral("Lorvane"));
    painter.setPen(Qt::white);
    painter.drawText(QPointF(96, 44), QStringLiteral("Lorvane"));

    const QFont line = pixelFont(kSansFamily, 14, true);
    painter.setFont(line);
    painter.setPen(QColor(210, 226, 250));
    painter.drawText(QPointF(98, 64), QStringLiteral("五笔字根 · 编码 · 拼音"));
    return image;
}
