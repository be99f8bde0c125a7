#include "lookup/programicon.h"

#include "platform/picturereader.h"

#include <QPixmap>

const QIcon &programIcon()
{
    static const QIcon icon = [] {
        const QImage picture = readPng(QStringLiteral(":/pictures/icon.png"));
        return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
    }();
    return icon;
}
