#include "lookup/handpointer.h"

#include <QPixmap>

QCursor handPointer()
{
    const QPixmap picture(QStringLiteral(":/pictures/handpointer.png"));
    if (picture.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(picture, 5, 0);
}
