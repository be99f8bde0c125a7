#pragma once

#include <QImage>

#include <cstdint>

// A small picture carried in the program as its pixels: nothing to decode
// and no image reader to load at start.
struct PixelPicture
{
    int width = 0;
    int height = 0;
    const std::uint32_t *argb = nullptr; // 0xAARRGGBB, not premultiplied, rows top-down
};

// The picture as an image that reads the carried pixels in place.
inline QImage imageOf(const PixelPicture &picture)
{
    return QImage(reinterpret_cast<const uchar *>(picture.argb), picture.width, picture.height,
                  picture.width * 4, QImage::Format_ARGB32);
}
