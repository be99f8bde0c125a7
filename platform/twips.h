#pragma once

#include <QPoint>
#include <QSize>
#include <QtGlobal>

// Window layouts are given in twips (1/1440 inch); at 96 dots per inch a
// pixel is 15 twips. Converts to the nearest pixel.
constexpr int twipsToPixels(int twips)
{
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

constexpr QPoint twipsPoint(int left, int top)
{
    return QPoint(twipsToPixels(left), twipsToPixels(top));
}

constexpr QSize twipsSize(int width, int height)
{
    return QSize(twipsToPixels(width), twipsToPixels(height));
}
