// The sixteen identification-key pictures: one bit a pixel, a title at the
// top, a thin circle round the key's strokes in the middle, a caption at
// the bottom.

#include "drawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <vector>

using namespace picturegen;

namespace {

// One glyph of the strokes inside the circle, offset from the centre in
// pixels.
struct Stroke
{
    // dx and dy default to zero, so a stroke written as just its glyph, such as {{one}}, sits on
    // the circle's centre.
    QString glyph;
    int dx = 0;
    int dy = 0;
};

// The latin flag is set only by the default case of key(), which switches the strokes to the Latin
// face.
struct Key
{
    QString title;
    std::vector<Stroke> strokes;
    QString caption;
    bool latin = false; // the capital L is drawn in a Latin face
};

// For indexes 0 to 14, index % 3 picks the layout (left-right, top-bottom, mixed) and the caption
// names the last stroke by group of three. Index 15 and any other value not listed fall to the
// default key.
Key key(int index)
{
    const QString lr = QStringLiteral("左右型");
    const QString tb = QStringLiteral("上下型");
    const QString mixed = QStringLiteral("杂合型");
    // Builds a six-character caption: the five-character prefix plus one stroke name.
    const auto last = [](const char16_t *stroke) {
        return QStringLiteral("最后一笔为") + QString::fromUtf16(stroke);
    };
    const QString one = QStringLiteral("一");
    const QString down = QStringLiteral("丨");
    const QString fall = QStringLiteral("丿");
    const QString dot = QStringLiteral("丶");
    switch (index) {
    case 0: return {lr, {{one}}, last(u"横")};
    case 1: return {tb, {{QStringLiteral("二")}}, last(u"横")};
    case 2: return {mixed, {{QStringLiteral("三")}}, last(u"横")};
    case 3: return {lr, {{down}}, last(u"竖")};
    // Two copies of the same glyph, 7 pixels either side of the centre; cases 7, 10 and 11 space
    // theirs in the same way.
    case 4: return {tb, {{down, -7, 0}, {down, 7, 0}}, last(u"竖")};
    case 5: return {mixed, {{QStringLiteral("川")}}, last(u"竖")};
    case 6: return {lr, {{fall}}, last(u"撇")};
    case 7: return {tb, {{fall, -6, 0}, {fall, 7, 0}}, last(u"撇")};
    case 8: return {mixed, {{QStringLiteral("彡")}}, last(u"撇")};
    case 9: return {lr, {{dot}}, last(u"捺")};
    case 10: return {tb, {{dot, 0, -8}, {dot, 0, 8}}, last(u"捺")};
    case 11: return {mixed, {{dot, 0, -13}, {dot, 0, 0}, {dot, 0, 13}}, last(u"捺")};
    case 12: return {lr, {{QStringLiteral("乙")}}, last(u"折")};
    case 13: return {tb, {{QStringLiteral("巜")}}, last(u"乙")};
    case 14: return {mixed, {{QStringLiteral("巛")}}, last(u"乙")};
    default:
        return {QStringLiteral("硬性规定"), {{QStringLiteral("L")}},
                QStringLiteral("5个单笔画最后两码"), true};
    }
}

constexpr int kWidth = 108;
constexpr int kCircleRadius = 27;

} // namespace

QImage drawIdentificationKey(int index)
{
    const Key k = key(index);
    // Only index 13 is one pixel shorter. The circle's centre and the caption's position are both
    // derived from this height.
    const int height = index == 13 ? 108 : 109;
    QImage image = whiteCanvas(kWidth, height);

    drawCentredText(image, k.title, pixelFont(kSansFamily, 14, false, true), 3, Qt::black);

    // Six-character captions get 13 pixels. The default key's nine-character caption exceeds 6, so
    // it gets 11.
    const QFont captionFont = pixelFont(kSansFamily, k.caption.size() > 6 ? 11 : 13, false);
    // The caption's line box ends 3 pixels above the bottom edge.
    drawCentredText(image, k.caption, captionFont,
                    height - QFontMetrics(captionFont).height() - 3, Qt::black);

    // For height 109 the centre is (54, 55.5); for height 108 it is (54, 55).
    const QPointF centre(kWidth / 2.0, height / 2.0 + 1);
    {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1));
        // The circle is drawn before antialiasing is enabled, so it stays a hard one-pixel line.
        // Only the glyphs drawn after it are smoothed before the threshold.
        painter.drawEllipse(centre, kCircleRadius, kCircleRadius);
        painter.setRenderHint(QPainter::Antialiasing);

        // The strokes, each glyph centred on its place by its ink.
        const QFont strokeFont = k.latin ? pixelFont(kLatinFamily, 36, true, true)
                                         : pixelFont(kSansFamily, 36, true, true);
        const QFontMetrics metrics(strokeFont);
        painter.setFont(strokeFont);
        painter.setPen(Qt::black);
        for (const Stroke &stroke : k.strokes) {
            const QRect ink = metrics.tightBoundingRect(stroke.glyph);
            // tightBoundingRect is measured from the baseline origin. Subtracting its centre from
            // the target point therefore puts the centre of the ink, not of the text box, at
            // centre plus the offset.
            const QPointF at = centre + QPointF(stroke.dx, stroke.dy) - QRectF(ink).center();
            painter.drawText(at, stroke.glyph);
        }
    }
    // main saves this one-bit result with saveOneBitBmp.
    return toOneBit(image);
}
