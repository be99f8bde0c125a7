#pragma once

#include "common/twips.h"

#include <QImage>
#include <QRgb>
#include <QtGlobal>

#include <optional>

class RootPicture;

// Flood fill on an image, seed in pixels, colours as RGB (alpha ignored).
// Without a border: a surface fill of the 4-connected area whose pixels have
// exactly the seed pixel's colour. With a border: fills outward from the seed
// up to pixels of the border colour. A seed outside the image, or on a
// border-coloured pixel, draws nothing. The image is converted to
// Format_RGB32 first when it is in another format.
void floodFillImage(QImage &image, int pixelX, int pixelY, QRgb colour,
                    std::optional<QRgb> border = std::nullopt);

// Flood fill on a root picture's retained image at (x, y) in twips, then
// repaints the box. Reports nothing.
void FloodFillAt(RootPicture &picture, qint32 x, qint32 y, QRgb colour,
                 std::optional<QRgb> border = std::nullopt);
