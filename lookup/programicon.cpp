/*
 * Builds the program icon once from a carried picture, then reuses it.
 */
#include "lookup/programicon.h"

#include "lookup/carriedpictures.h"

#include <QPixmap>

const QIcon &programIcon()
{
    static const QIcon icon(QPixmap::fromImage(imageOf(kProgramIconPicture)));
    return icon;
}
