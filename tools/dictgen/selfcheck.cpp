#include "selfcheck.h"

#include "codeline.h"
#include "picturestepreplay.h"
#include "picturestepstandin.h"
#include "platform/leadingnumber.h"

namespace {

using Content = ReplayedPicture::Content;

bool isBlack(const QImage &image, int x, int y)
{
    return (image.pixel(x, y) & 0xFFFFFF) == 0;
}

// White pixels of the box reached from its border: the background a fill
// must never touch.
QList<bool> outsideOf(const QImage &box)
{
    const int w = box.width(), h = box.height();
    QList<bool> outside(w * h, false);
    QList<QPoint> stack;
    for (int x = 0; x < w; ++x)
        stack.append({QPoint(x, 0), QPoint(x, h - 1)});
    for (int y = 0; y < h; ++y)
        stack.append({QPoint(0, y), QPoint(w - 1, y)});
    while (!stack.isEmpty()) {
        const QPoint p = stack.takeLast();
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h)
            continue;
        if (outside[p.y() * w + p.x()] || isBlack(box, p.x(), p.y()))
            continue;
        outside[p.y() * w + p.x()] = true;
        stack.append({QPoint(p.x() + 1, p.y()), QPoint(p.x() - 1, p.y()), QPoint(p.x(), p.y() + 1), QPoint(p.x(), p.y() - 1)});
    }
    return outside;
}

Content expectedContent(const QString &fill)
{
    const QString text = fill.trimmed();
    if (text.isEmpty())
        return Content::Cleared;
    return text == QLatin1String("0") ? Content::KeyPicture : Content::Bitmap;
}

} // namespace

QStringList checkRecord(const CodeRecord &record, const QImage &bitmap)
{
    QStringList faults;
    if (bitmap.width() != CharacterPicture::kWidth || bitmap.height() != CharacterPicture::kHeight || bitmap.depth() != 1)
        faults << QStringLiteral("bitmap is %1 x %2 at %3 bits, not %4 x %5 at 1 bit")
                      .arg(bitmap.width()).arg(bitmap.height()).arg(bitmap.depth())
                      .arg(CharacterPicture::kWidth).arg(CharacterPicture::kHeight);
    if (bitmap.isNull())
        return faults;
    const std::optional<QString> line = standin::codeLine(record.code1, record.code2, record.code3);
    if (!line || line->isEmpty())
        faults << QStringLiteral("codes \"%1\" \"%2\" \"%3\" give no code line").arg(record.code1, record.code2, record.code3);

    QImage box(kRootPictureWidth, kRootPictureHeight, QImage::Format_RGB32);
    box.fill(Qt::white);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            box.setPixel(x, y, bitmap.pixel(x, y));
    const QList<bool> outside = outsideOf(box);

    const std::array<ReplayedPicture, 4> pictures = replayPictureStep(record, bitmap);
    const bool lastUnfilled = record.character.trimmed() == QStringLiteral("倔");
    for (int k = 0; k < 4; ++k) {
        const ReplayedPicture &picture = pictures[k];
        const Content expected = expectedContent(record.fill[k]);
        if (picture.content == Content::Stale)
            faults << QStringLiteral("picture %1 keeps the previous character's picture").arg(k + 1);
        else if (picture.content != expected)
            faults << QStringLiteral("picture %1 does not show what its fill field \"%2\" asks for").arg(k + 1).arg(record.fill[k].trimmed());
        if (picture.filledUnassigned)
            faults << QStringLiteral("picture %1 is filled without the bitmap in it").arg(k + 1);
        if (picture.content != Content::Bitmap || !picture.filled) {
            if (picture.content == Content::Bitmap && !(k == 3 && lastUnfilled))
                faults << QStringLiteral("picture %1 shows the bitmap with nothing filled").arg(k + 1);
            continue;
        }
        for (const QPoint &point : standin::readFillPointList(record.fill[k])) {
            const QPoint pixel(int(roundHalfEven(point.x() / 15.0)), int(roundHalfEven(point.y() / 15.0)));
            const bool onBitmap = bitmap.rect().contains(pixel);
            // A point on an outline fills nothing; one on the background floods it.
            if (!onBitmap || outside[pixel.y() * box.width() + pixel.x()])
                faults << QStringLiteral("picture %1: point (%2, %3) is not on the character")
                              .arg(k + 1).arg(point.x()).arg(point.y());
        }
        for (int y = 0; y < box.height(); ++y) {
            for (int x = 0; x < box.width(); ++x) {
                if (outside[y * box.width() + x] && isBlack(picture.image, x, y)) {
                    faults << QStringLiteral("picture %1: a fill reaches the background at pixel (%2, %3)").arg(k + 1).arg(x).arg(y);
                    y = box.height();
                    break;
                }
            }
        }
    }
    return faults;
}

QStringList checkAgainstStrokes(const CharacterData &data, const QImage &bitmap, QList<RootFillMeasure> *measures)
{
    QStringList faults;
    const CharacterPicture &picture = data.picture;
    if (bitmap.size() != QSize(CharacterPicture::kWidth, CharacterPicture::kHeight))
        return {QStringLiteral("bitmap has the wrong size")};
    const std::array<ReplayedPicture, 4> pictures = replayPictureStep(data.record, bitmap);
    for (int e = 0; e < 4; ++e) {
        if (data.decomposition.elements[e].kind != CodeElement::Kind::Root)
            continue;
        if (e == 3 && data.record.character == QStringLiteral("倔"))
            continue; // the window never fills it
        const ReplayedPicture &replayed = pictures[e];
        if (replayed.content != ReplayedPicture::Content::Bitmap || !replayed.filled) {
            faults << QStringLiteral("root %1 is not filled").arg(e + 1);
            continue;
        }
        RootFillMeasure m;
        m.element = e;
        for (int y = 0; y < kRootPictureHeight; ++y) {
            for (int x = 0; x < kRootPictureWidth; ++x) {
                const bool inBitmap = x < bitmap.width() && y < bitmap.height();
                const bool wasWhite = !inBitmap || (bitmap.pixel(x, y) & 0xFFFFFF) != 0;
                const quint8 signature = inBitmap ? picture.signatureAt(x, y) : 0;
                const bool own = signature & (1u << e);
                if (wasWhite && own)
                    ++m.inside;
                if (!wasWhite || !isBlack(replayed.image, x, y))
                    continue;
                if (own)
                    ++m.covered;
                else if (signature == 0)
                    ++m.background;
                else
                    ++m.outside;
            }
        }
        if (measures)
            measures->append(m);
        if (m.background > 0)
            faults << QStringLiteral("root %1 blackens %2 background pixels").arg(e + 1).arg(m.background);
        if (m.covered < 0.9 * m.inside)
            faults << QStringLiteral("root %1 blackens %2 of the %3 pixels inside its strokes").arg(e + 1).arg(m.covered).arg(m.inside);
        if (m.outside > 0.05 * (m.covered + m.outside))
            faults << QStringLiteral("root %1 blackens %2 pixels of other strokes").arg(e + 1).arg(m.outside);
    }
    return faults;
}
