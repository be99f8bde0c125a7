/*
 * Paints a flat picture by filling each of its rectangles with its opaque colour.
 */
#include "lookup/flatpicture.h"

#include <QPainter>

void drawFlatPicture(QPainter &painter, const FlatPicture &picture)
{
    for (const FlatRect &r : picture.rects)
        painter.fillRect(r.x, r.y, r.width, r.height, QColor::fromRgb(r.colour));
}
