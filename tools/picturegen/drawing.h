#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

// Shared by the picture drawers.
namespace picturegen {

// The two CJK fonts the pictures are drawn with. Each must be installed
// (Debian: fonts-arphic-gbsn00lp, fonts-noto-cjk, fonts-dejavu-core);
// missingFonts() names any
// that is not.
inline const QString kSongFamily = QStringLiteral("AR PL SungtiL GB");
inline const QString kSansFamily = QStringLiteral("Noto Sans CJK SC");
inline const QString kLatinFamily = QStringLiteral("DejaVu Sans"); // fonts-dejavu-core
QString missingFonts();

// A font of the given family at a pixel size, hinted, with or without
// antialiasing.
QFont pixelFont(const QString &family, int pixelSize, bool antialiased, bool bold = false);

// A white image of the given size in 32-bit RGB, to draw on.
QImage whiteCanvas(int width, int height);

// Black where the image is darker than mid-grey, white elsewhere, one bit
// per pixel (index 0 black, 1 white).
QImage toOneBit(const QImage &image);

// Writes a one-bit image as a BMP file, every byte defined (the toolkit's
// own writer leaves a line's padding bytes unset, so its files differ from
// run to run).
bool saveOneBitBmp(const QImage &image, const QString &path);

// Draws `text` centred horizontally in [0, width) with its top at `top`.
void drawCentredText(QImage &image, const QString &text, const QFont &font, int top,
                     const QColor &colour);

} // namespace picturegen

// The drawers, each returning one finished picture.
QImage drawBackground();
QImage drawProgramIcon();
QImage drawHandPointer();
QImage drawAskTheAuthor();
QImage drawIdentificationKey(int index);
QImage drawAboutBanner();
