/*
 * Makes the hand pointer from its resource picture, or the standard pointing hand when that
 * picture is null.
 */
#include "common/handpointer.h"

#include <QImage>

QPixmap handPointerPicture()
{
    return QPixmap::fromImage(QImage(QStringLiteral(":/pictures/handpointer.png"), "PNG"));
}

QCursor handPointer(const QPixmap &picture)
{
    if (picture.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(picture, 5, 0);
}

QCursor handPointer()
{
    return handPointer(handPointerPicture());
}
