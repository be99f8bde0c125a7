/*
 * Gives an empty label with no picture zero size instead of measuring it.
 */
#include "platform/labelsizing.h"

#include <QLabel>

void sizeToText(QLabel *label)
{
    if (label->text().isEmpty() && label->pixmap().isNull())
        label->resize(0, 0);
    else
        label->adjustSize();
}
