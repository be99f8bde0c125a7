#include "lookup/floodfill.h"

#include "lookup/rootpicture.h"

#include <vector>

namespace {

constexpr QRgb kOpaque = 0xff000000u;
constexpr QRgb kRgbMask = 0x00ffffffu;

struct Seed
{
    int x;
    int y;
};

// Scanline fill: `inside(x, y)` tells whether a pixel still belongs to the
// area, `paint(x, y)` fills it and must make `inside` false for it, so every
// pixel is painted at most once.
template <typename Inside, typename Paint>
void scanlineFill(int width, int height, Seed start, Inside inside, Paint paint)
{
    std::vector<Seed> stack{start};
    while (!stack.empty()) {
        const Seed seed = stack.back();
        stack.pop_back();
        if (!inside(seed.x, seed.y))
            continue;
        int left = seed.x;
        while (left > 0 && inside(left - 1, seed.y))
            --left;
        int right = seed.x;
        while (right + 1 < width && inside(right + 1, seed.y))
            ++right;
        for (int x = left; x <= right; ++x)
            paint(x, seed.y);
        // One seed for every run of area pixels in the rows above and below.
        for (const int y : {seed.y - 1, seed.y + 1}) {
            if (y < 0 || y >= height)
                continue;
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool in = inside(x, y);
                if (in && !inRun)
                    stack.push_back({x, y});
                inRun = in;
            }
        }
    }
}

} // namespace

void floodFillImage(QImage &image, int pixelX, int pixelY, QRgb colour, std::optional<QRgb> border)
{
    if (image.isNull() || pixelX < 0 || pixelY < 0 || pixelX >= image.width()
        || pixelY >= image.height())
        return;
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);

    const int width = image.width();
    const int height = image.height();
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const auto pixel = [bits, stride](int x, int y) -> QRgb & {
        return reinterpret_cast<QRgb *>(bits + y * stride)[x];
    };
    // Colours compare by their red, green and blue only.
    const auto rgbAt = [&pixel](int x, int y) { return pixel(x, y) & kRgbMask; };
    const QRgb fill = colour | kOpaque;

    if (!border) {
        const QRgb target = rgbAt(pixelX, pixelY);
        if (target == (fill & kRgbMask))
            return; // the area already has the fill colour
        scanlineFill(
            width, height, {pixelX, pixelY},
            [&](int x, int y) { return rgbAt(x, y) == target; },
            [&](int x, int y) { pixel(x, y) = fill; });
        return;
    }

    // A border fill may meet pixels that already hold the fill colour, so it
    // keeps its own record of what it has painted.
    const QRgb stop = *border & kRgbMask;
    std::vector<bool> painted(static_cast<size_t>(width) * height, false);
    const auto index = [width](int x, int y) { return static_cast<size_t>(y) * width + x; };
    scanlineFill(
        width, height, {pixelX, pixelY},
        [&](int x, int y) { return !painted[index(x, y)] && rgbAt(x, y) != stop; },
        [&](int x, int y) {
            pixel(x, y) = fill;
            painted[index(x, y)] = true;
        });
}

void FloodFillAt(RootPicture &picture, qint32 x, qint32 y, QRgb colour, std::optional<QRgb> border)
{
    floodFillImage(picture.drawingSurface(), twipsToPixels(x), twipsToPixels(y), colour, border);
    picture.update();
}
