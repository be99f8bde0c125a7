#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

// A small character bitmap for picture tests, 40 x 20: two grey-framed white
// cells, the left one around pixel (10, 10), the right one around (30, 10).
namespace cellbitmap {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kGrey = qRgb(128, 128, 128);
const QPoint kLeftCell(10, 10);
const QPoint kRightCell(30, 10);

QImage image();

} // namespace cellbitmap
