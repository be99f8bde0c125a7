#pragma once

#include <QRgb>
#include <QSize>

#include <span>

class QPainter;

// A picture of a few flat colours, kept as the solid rectangles it is made
// of: drawn directly, with nothing to decode at start and no pixels held.
struct FlatRect
{
    int x, y, width, height;
    QRgb colour; // 0xRRGGBB, opaque
};

struct FlatPicture
{
    QSize size;
    std::span<const FlatRect> rects; // disjoint, covering the whole picture
};

// Draws the picture with its top-left corner at the painter's origin.
void drawFlatPicture(QPainter &painter, const FlatPicture &picture);

// The main window's background, made at build time from background.bmp.
FlatPicture backgroundPicture();
