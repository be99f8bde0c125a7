/*
 * Uses the resource bitmap when it reads; otherwise paints a white 386 x 33 picture with brown
 * text centred in the box starting at x 48, 284 pixels wide.
 */
#include "lookup/asktheauthorpicture.h"

#include "platform/picturereader.h"
#include "platform/songfont.h"

#include <QPainter>

QPixmap askTheAuthorPicture()
{
    QPixmap picture = QPixmap::fromImage(readBmp(QStringLiteral(":/pictures/asktheauthor.bmp")));
    if (!picture.isNull())
        return picture;
    picture = QPixmap(386, 33);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QColor(128, 64, 0));
    painter.setFont(songFont(15, true));
    painter.drawText(QRect(48, 0, 284, 33), Qt::AlignCenter, QStringLiteral("暂无此汉字的编码和拆分图！"));
    return picture;
}
