#include "lookup/handpointer.h"

#include "platform/picturereader.h"

QPixmap handPointerPicture()
{
    return QPixmap::fromImage(readPng(QStringLiteral(":/pictures/handpointer.png")));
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
