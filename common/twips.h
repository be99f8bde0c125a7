#pragma once

#include <QPoint>
#include <QRect>
#include <QtGlobal>

// The window is laid out in twips, 15 to the pixel at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

// The nearest whole pixel; a whole number of twips never lies halfway
// between two pixels, so no rule for halves is needed.
inline int twipsToPixels(int twips)
{
    return qRound(double(twips) / kTwipsPerPixel);
}

inline QPoint twipsPoint(int left, int top)
{
    return {twipsToPixels(left), twipsToPixels(top)};
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsPoint(left, top), QSize(twipsToPixels(width), twipsToPixels(height))};
}
