#include "platform/picturereader.h"

#include "platform/regularfile.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

quint32 le32(const uchar *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const uchar *p)
{
    return quint16(p[0] | p[1] << 8);
}

constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kInfoHeaderSize = 40;

struct PlainBmp
{
    int width = 0;
    int height = 0;
    int bits = 0;
    bool bottomUp = true;
    qint64 stride = 0;
    const uchar *pixels = nullptr;
    QList<QRgb> colours; // 1 bit a pixel only
};

// The layout of an uncompressed picture of 24 bits or 1 bit a pixel whose
// pixels lie wholly inside the file; nothing for any other file.
std::optional<PlainBmp> plainBmp(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 size = bytes.size();
    if (size < kFileHeaderSize + kInfoHeaderSize || data[0] != 'B' || data[1] != 'M')
        return std::nullopt;
    const qint64 pixelsAt = le32(data + 10);
    const qint64 headerSize = le32(data + 14);
    const qint64 width = qint32(le32(data + 18));
    const qint64 signedHeight = qint32(le32(data + 22));
    const qint64 height = std::abs(signedHeight);
    const int bits = le16(data + 28);
    const quint32 compression = le32(data + 30);
    if (headerSize < kInfoHeaderSize || compression != 0 || (bits != 24 && bits != 1) || width <= 0
        || width > 32767 || height == 0 || height > 32767)
        return std::nullopt;
    const qint64 stride = (width * bits + 31) / 32 * 4;
    if (pixelsAt < kFileHeaderSize + headerSize || pixelsAt + stride * height > size)
        return std::nullopt;

    PlainBmp bmp;
    bmp.width = int(width);
    bmp.height = int(height);
    bmp.bits = bits;
    bmp.bottomUp = signedHeight > 0;
    bmp.stride = stride;
    bmp.pixels = data + pixelsAt;
    if (bits == 1) {
        const qint64 coloursAt = kFileHeaderSize + headerSize;
        qint64 colours = le32(data + 46);
        if (colours == 0)
            colours = 2;
        if (colours > 2 || coloursAt + 4 * colours > pixelsAt)
            return std::nullopt;
        for (qint64 i = 0; i < colours; ++i) {
            const uchar *entry = data + coloursAt + 4 * i;
            bmp.colours.append(qRgb(entry[2], entry[1], entry[0]));
        }
    }
    return bmp;
}

// A stored row's bytes are blue, green, red; a pixel of an RGB32 image in
// memory is blue, green, red, 0xff.
void copyRow24(const uchar *from, int width, uchar *to)
{
    for (int x = 0; x < width; ++x, from += 3, to += 4) {
        to[0] = from[0];
        to[1] = from[1];
        to[2] = from[2];
        to[3] = 0xff;
    }
}

// As the toolkit does, a two-colour picture whose colour 0 is the darker
// one has its pixels inverted and its colours swapped: pixel 0 is the light
// colour.
void lightColourFirst(QImage &mono)
{
    if (mono.colorCount() != 2 || qGray(mono.color(0)) >= qGray(mono.color(1)))
        return;
    uchar *bits = mono.bits();
    for (qsizetype i = 0; i < mono.sizeInBytes(); ++i)
        bits[i] = uchar(~bits[i]);
    const QRgb first = mono.color(0);
    mono.setColor(0, mono.color(1));
    mono.setColor(1, first);
}

// An embedded picture is no file of the file system. A file is read only
// when it is a regular one: a FIFO in its place must not block the window.
bool openPicture(QFile &file, const QString &path)
{
    if (path.startsWith(QLatin1Char(':'))) {
        file.setFileName(path);
        return file.open(QIODevice::ReadOnly);
    }
    return openRegularFile(file, path, QIODevice::ReadOnly);
}

} // namespace

QImage readBmp(const QString &path)
{
    QFile file;
    if (!openPicture(file, path))
        return {};
    const QByteArray bytes = file.readAll();
    const std::optional<PlainBmp> bmp = plainBmp(bytes);
    if (!bmp)
        return QImage::fromData(bytes, "BMP");

    QImage image(bmp->width, bmp->height, bmp->bits == 24 ? QImage::Format_RGB32 : QImage::Format_Mono);
    if (image.isNull())
        return {};
    const qsizetype rowBytes = std::min<qsizetype>(bmp->stride, image.bytesPerLine());
    for (int y = 0; y < bmp->height; ++y) {
        // Rows are stored bottom-up unless the height is negative.
        const uchar *from = bmp->pixels + bmp->stride * (bmp->bottomUp ? bmp->height - 1 - y : y);
        if (bmp->bits == 24)
            copyRow24(from, bmp->width, image.scanLine(y));
        else
            std::memcpy(image.scanLine(y), from, rowBytes);
    }
    if (bmp->bits == 1) {
        image.setColorTable(bmp->colours);
        lightColourFirst(image);
    }
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const int dotsX = qint32(le32(data + 38));
    const int dotsY = qint32(le32(data + 42));
    if (dotsX > 0)
        image.setDotsPerMeterX(dotsX);
    if (dotsY > 0)
        image.setDotsPerMeterY(dotsY);
    return image;
}
