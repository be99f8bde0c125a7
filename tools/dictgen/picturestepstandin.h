#pragma once

// Temporary: the program's own fill-point reading and flood fill are being
// written in lookup/; until they arrive these two stand-ins behave the same
// way, and the self-check is switched over to the real ones then.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

namespace standin {

// The points of a fill-point field, in twips, in list order.
QList<QPoint> readFillPointList(const QString &field);

// Surface fill of the 4-connected area of the seed's colour; x and y in
// twips (15 to a pixel). A seed outside the image draws nothing.
void floodFillAt(QImage &image, int x, int y, QRgb colour);

} // namespace standin
