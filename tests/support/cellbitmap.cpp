/*
 * A white picture with two grey 16 by 16 outlines, from (2, 2) and (22, 2), whose middles are the
 * cells' test points.
 */
#include "support/cellbitmap.h"

#include <QColor>
#include <QPainter>

namespace cellbitmap {

QImage image()
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(kWhite);
    QPainter painter(&picture);
    painter.setPen(QColor(kGrey));
    painter.drawRect(2, 2, 16, 16);
    painter.drawRect(22, 2, 16, 16);
    return picture;
}

} // namespace cellbitmap
