/*
 * Builds the program's hand mouse pointer from a carried picture, falling back to Qt's pointing
 * hand when that picture is null.
 */
#include "lookup/handpointer.h"

#include "lookup/carriedpictures.h"

QPixmap handPointerPicture()
{
    return QPixmap::fromImage(imageOf(kHandPointerPicture));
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
