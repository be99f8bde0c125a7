// The main window's own pictures: background, icon, hand pointer and the
// ask-the-author picture.

#include "drawing.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <climits>

using namespace picturegen;

namespace {

const QColor kGround(233, 233, 233);
const QColor kFrame(51, 51, 51);
const QColor kShadeOutside(212, 212, 212);
const QColor kShadeInside(228, 228, 228);
constexpr int kCornerRadius = 6;

// A white panel whose one-pixel frame runs through the given pixels (both
// corners inclusive), with a faint shade just outside and inside the line.
// Lines are drawn through pixel centres, so the straight parts stay crisp
// and only the curved corners are smoothed.
void drawPanel(QPainter &painter, int left, int top, int right, int bottom)
{
    const QRectF frame(left + 0.5, top + 0.5, right - left, bottom - top);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kShadeOutside, 1));
    painter.drawRoundedRect(frame.adjusted(-1, -1, 1, 1), kCornerRadius + 1, kCornerRadius + 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(frame, kCornerRadius, kCornerRadius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kShadeInside, 1));
    painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), kCornerRadius - 1, kCornerRadius - 1);
    painter.setPen(QPen(kFrame, 1));
    painter.drawRoundedRect(frame, kCornerRadius, kCornerRadius);
}

// The sixteen colours of the classic VGA palette.
const std::array<QRgb, 16> kSixteenColours{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// The hand pointer, row by row: X black outline, . white, blank transparent.
// The fingertip's top pixel is column 5 of row 0, the pointer's hot spot.
const std::array<const char *, 24> kHand{
    "    XXX             ",
    "   X...X            ",
    "   X...X            ",
    "   X...X            ",
    "   X...X            ",
    "   X...XXXX         ",
    "   X...X...XXXX     ",
    "   X...X...X...XX   ",
    "   X...X...X...X.XX ",
    "   X...X...X...X..X ",
    "XXXX...X...X...X..X ",
    "X..X..............X ",
    "X..X..............X ",
    "X.................X ",
    " X................X ",
    " X................X ",
    "  X...............X ",
    "  X...............X ",
    "   X.............X  ",
    "   X.............X  ",
    "    X...........X   ",
    "    X...........X   ",
    "     X.........X    ",
    "     XXXXXXXXXXX    ",
};

} // namespace

QImage drawBackground()
{
    QImage image(614, 339, QImage::Format_RGB32);
    image.fill(kGround);
    QPainter painter(&image);
    drawPanel(painter, 10, 38, 124, 326);
    drawPanel(painter, 137, 38, 604, 326);
    return image;
}

QImage drawProgramIcon()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);

    // The chequered block, red and green squares of 5 pixels.
    const QRect block(1, 10, 20, 20);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QColor colour = (row + column) % 2 ? QColor(0, 128, 0) : QColor(255, 0, 0);
            painter.fillRect(block.x() + column * 5, block.y() + row * 5, 5, 5, colour);
        }
    }
    painter.setPen(QColor(0, 0, 0));
    painter.drawRect(block.adjusted(0, 0, -1, -1));

    // The handle, blue with a dark edge, from the lens down to the corner.
    painter.setPen(QPen(QColor(0, 0, 128), 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(25, 20, 29, 28);
    painter.setPen(QPen(QColor(0, 0, 255), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(25, 20, 29, 28);

    // The lens: the block seen larger through pale glass, in a dark rim.
    const QPointF centre(19.5, 12.5);
    QPainterPath lens;
    lens.addEllipse(centre, 8, 8);
    painter.save();
    painter.setClipPath(lens);
    painter.fillRect(image.rect(), QColor(0, 255, 255));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QColor colour = (row + column) % 2 ? QColor(0, 255, 0) : QColor(255, 0, 0);
            painter.fillRect(12 + column * 7, 14 + row * 7, 7, 7, colour);
        }
    }
    painter.fillRect(13, 6, 3, 2, Qt::white); // a glint on the glass
    painter.restore();
    painter.setPen(QPen(QColor(0, 0, 0), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 8, 8);
    painter.end();

    // Down to sixteen colours, plus a transparent entry for the ground.
    QList<QRgb> table(kSixteenColours.begin(), kSixteenColours.end());
    table.append(qRgba(0, 0, 0, 0));
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            int best = 16;
            if (qAlpha(pixel) >= 128) {
                int bestDistance = INT_MAX;
                for (int i = 0; i < 16; ++i) {
                    const QRgb c = kSixteenColours[i];
                    const int dr = qRed(c) - qRed(pixel);
                    const int dg = qGreen(c) - qGreen(pixel);
                    const int db = qBlue(c) - qBlue(pixel);
                    const int distance = dr * dr + dg * dg + db * db;
                    if (distance < bestDistance) {
                        bestDistance = distance;
                        best = i;
                    }
                }
            }
            indexed.setPixel(x, y, best);
        }
    }
    return indexed;
}

QImage drawHandPointer()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < int(kHand.size()); ++y) {
        for (int x = 0; kHand[y][x] != '\0'; ++x) {
            if (kHand[y][x] == 'X')
                image.setPixel(x, y, qRgb(0, 0, 0));
            else if (kHand[y][x] == '.')
                image.setPixel(x, y, qRgb(255, 255, 255));
        }
    }
    return image;
}

QImage drawAskTheAuthor()
{
    const QString text = QStringLiteral("暂无此汉字的编码和拆分图！");
    QImage image = whiteCanvas(386, 33);
    // Every character gets an equal cell, so the line runs from pixel 48 to
    // pixel 332 across.
    constexpr int kLeft = 48;
    constexpr int kRight = 332;
    const double cell = double(kRight - kLeft) / text.size();
    const QFont font = pixelFont(kSongFamily, 23, true);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(128, 64, 0));
    const int baseline = (image.height() + QFontMetrics(font).ascent()
                          - QFontMetrics(font).descent()) / 2;
    for (int i = 0; i < text.size(); ++i)
        painter.drawText(QPointF(kLeft + i * cell, baseline), text.at(i));
    return image;
}
