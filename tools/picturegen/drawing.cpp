/*
 * Shared helpers for the picture drawers: a font check, font and canvas setup, centred text, a
 * threshold to one bit per pixel, and a BMP writer for one-bit images. A drawer typically starts
 * from whiteCanvas, draws with fonts from pixelFont and drawCentredText, and may end with
 * toOneBit. The result then goes to saveOneBitBmp. The BMP writer fixes every byte it emits, so
 * the same pixels always give the same file.
 */
#include "drawing.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <cstring>

namespace picturegen {

// Checks each of the three families against the installed list and returns the absent ones joined
// by ", ". The result is empty when all are present, which is the only case main treats as fine.
QString missingFonts()
{
    QStringList missing;
    const QStringList families = QFontDatabase::families();
    for (const QString &family : {kSongFamily, kSansFamily, kLatinFamily}) {
        if (!families.contains(family))
            missing << family;
    }
    return missing.join(QStringLiteral(", "));
}

// The size is set in pixels, not points, so glyphs keep the same pixel size on every screen
// resolution. With antialiasing off, glyph edges are already solid black or white before toOneBit
// thresholds them.
QFont pixelFont(const QString &family, int pixelSize, bool antialiased, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(antialiased ? QFont::PreferAntialias : QFont::NoAntialias);
    return font;
}

QImage whiteCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The threshold is on qGray: a pixel whose grey is 127 or less becomes index 0 (black), and 128 or
// more becomes index 1 (white). For example, pure red (255, 0, 0) has a grey of about 87, so it
// turns black.
QImage toOneBit(const QImage &image)
{
    QImage mono(image.size(), QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mono.fill(0); // also clears the padding at each line's end, which the file keeps
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            mono.setPixel(x, y, qGray(image.pixel(x, y)) < 128 ? 0 : 1);
    }
    return mono;
}

// The file is a 14-byte file header, a 40-byte info header and a two-entry palette (62 bytes in
// all), then the rows from the bottom up. Each row is padded to a multiple of four bytes.
bool saveOneBitBmp(const QImage &image, const QString &path)
{
    const QImage mono = image.convertToFormat(QImage::Format_Mono);
    const int width = mono.width();
    const int height = mono.height();
    // For a width of 108 this gives (108 + 31) / 32 * 4 = 16 bytes a row, of which (108 + 7) / 8 =
    // 14 hold pixels, leaving 2 padding bytes that stay zero.
    const int lineBytes = (width + 31) / 32 * 4;
    constexpr int kHeaderBytes = 14 + 40 + 2 * 4; // file header, info header, two colours
    const int imageBytes = lineBytes * height;

    QByteArray file;
    // Both lambdas write little-endian, the byte order BMP headers use.
    const auto put16 = [&file](quint16 v) { file.append(char(v & 0xff)).append(char(v >> 8)); };
    const auto put32 = [&put16](quint32 v) { put16(quint16(v & 0xffff)); put16(quint16(v >> 16)); };
    file.append("BM");
    put32(kHeaderBytes + imageBytes);
    put32(0);
    put32(kHeaderBytes);
    // These fields are the info header size, width, height, one plane, one bit per pixel,
    // compression, image size, resolution, and two colours used and important.
    put32(40);
    put32(width);
    put32(height); // positive: bottom line first
    put16(1);
    put16(1);
    put32(0); // no compression
    put32(imageBytes);
    put32(3780); // 96 dots per inch, in dots per metre
    put32(3780);
    put32(2);
    put32(2);
    // The palette is written in index order, as blue, green, red and a zero byte, so index 0 keeps
    // whatever colour the image gave it. After toOneBit that colour is black.
    for (int i = 0; i < 2; ++i) {
        const QRgb c = mono.color(i);
        file.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    }
    const int usedBytes = (width + 7) / 8;
    for (int y = height - 1; y >= 0; --y) {
        QByteArray line(lineBytes, '\0');
        memcpy(line.data(), mono.constScanLine(y), usedBytes);
        // Format_Mono stores the leftmost pixel in the high bit. The mask keeps only the real
        // pixels of the last byte: for width 108, 108 % 8 = 4 and 0xff << 4 truncates to 0xf0.
        if (width % 8 != 0) // the bits past the last pixel
            line[usedBytes - 1] = char(line[usedBytes - 1] & (0xff << (8 - width % 8)));
        file.append(line);
    }

    QFile out(path);
    // Returns false if the file cannot be opened, if fewer bytes are written than built, or if the
    // flush fails.
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size() && out.flush();
}

// The left edge is (image width − text advance) / 2, rounded down, so an odd leftover pixel goes
// to the right. For example, a 70-pixel-wide text on a 108-pixel image starts at x = 19. The
// baseline is top plus the ascent.
void drawCentredText(QImage &image, const QString &text, const QFont &font, int top,
                     const QColor &colour)
{
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(colour);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text);
    painter.drawText((image.width() - width) / 2, top + metrics.ascent(), text);
}

} // namespace picturegen
