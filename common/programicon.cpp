/*
 * The icon is built on the first call only; every call returns that same object.
 */
#include "common/programicon.h"

#include <QImage>
#include <QPixmap>

const QIcon &programIcon()
{
    static const QIcon icon(QPixmap::fromImage(QImage(QStringLiteral(":/pictures/icon.png"), "PNG")));
    return icon;
}
