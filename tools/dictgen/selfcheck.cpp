/*
 * Checks a record as the window would show it, in two passes. showRecord loads the character's
 * bitmap and replays the picture step. checkRecord needs only that result: it tests the bitmap's
 * size, the code line, what each picture shows against its fill field, and whether any fill
 * reaches the background outside the outlines. checkAgainstStrokes compares each root's fills
 * pixel by pixel with the stroke signatures of the character's picture. Faults come back as
 * readable lines.
 */
#include "selfcheck.h"

#include "codechoice.h"
#include "lookup/fillpointlist.h"
#include "lookup/floodfill.h"

#include <QImageReader>

#include <vector>

namespace {

using Content = ReplayedPicture::Content;

// For Format_RGB32 images.
bool isBlack(const QImage &image, int x, int y)
{
    // The pixel is read straight from the scan line with alpha masked off, so black means all
    // colour bits are zero. This holds only for 32-bit formats, which is why callers convert
    // first.
    return (reinterpret_cast<const QRgb *>(image.constScanLine(y))[x] & 0xFFFFFF) == 0;
}

// White pixels of the box reached from its border: the background that a
// fill must never touch.
QList<bool> outsideOf(const QImage &box)
{
    const int w = box.width(), h = box.height();
    QList<bool> outside(w * h, false);
    thread_local std::vector<QPoint> stack; // kept between calls: it grows once
    stack.clear();
    // Seeding every border pixel and spreading over 4-connected non-black pixels marks the white
    // area around the character. Pixels enclosed by outlines, and the outlines themselves, stay
    // false.
    for (int x = 0; x < w; ++x) {
        stack.emplace_back(x, 0);
        stack.emplace_back(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        stack.emplace_back(0, y);
        stack.emplace_back(w - 1, y);
    }
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h)
            continue;
        if (outside[p.y() * w + p.x()] || isBlack(box, p.x(), p.y()))
            continue;
        outside[p.y() * w + p.x()] = true;
        stack.emplace_back(p.x() + 1, p.y());
        stack.emplace_back(p.x() - 1, p.y());
        stack.emplace_back(p.x(), p.y() + 1);
        stack.emplace_back(p.x(), p.y() - 1);
    }
    return outside;
}

Content expectedContent(const QString &fill)
{
    // The trimmed fill field decides what the picture should show. Empty means cleared, "0" means
    // a key picture, and anything else means the bitmap with fill points.
    const QString text = fill.trimmed();
    if (text.isEmpty())
        return Content::Cleared;
    return text == QLatin1String("0") ? Content::KeyPicture : Content::Bitmap;
}

} // namespace

RecordOnScreen showRecord(PictureStepReplay &replay, const CodeRecord &record, const QString &programFolder)
{
    RecordOnScreen shown;
    shown.record = record;
    shown.bitmap = QImageReader(characterBitmapPath(programFolder, record.character)).read();
    shown.pictures = replay.run(record, programFolder);
    return shown;
}

QStringList checkRecord(const RecordOnScreen &shown)
{
    QStringList faults;
    const CodeRecord &record = shown.record;
    const QImage &bitmap = shown.bitmap;
    // The indexing further down assumes these dimensions, so a mismatch returns this one fault
    // alone.
    if (bitmap.width() != CharacterPicture::kWidth || bitmap.height() != CharacterPicture::kHeight || bitmap.depth() != 1)
        return {QStringLiteral("bitmap is %1 x %2 at %3 bits, not %4 x %5 at 1 bit")
                    .arg(bitmap.width()).arg(bitmap.height()).arg(bitmap.depth())
                    .arg(CharacterPicture::kWidth).arg(CharacterPicture::kHeight)};
    const std::optional<QString> line = codeLineShown(record.code1, record.code2, record.code3);
    if (!line || line->isEmpty())
        faults << QStringLiteral("codes \"%1\" \"%2\" \"%3\" give no code line").arg(record.code1, record.code2, record.code3);

    const QImage box = barePicture(bitmap);
    const QList<bool> outside = outsideOf(box);

    // For this one character, a fourth picture left unfilled is not a fault; checkAgainstStrokes
    // skips it the same way.
    const bool lastNeverFilled = record.character.trimmed() == QStringLiteral("倔");
    for (int k = 0; k < 4; ++k) {
        const ReplayedPicture &picture = shown.pictures[k];
        if (picture.content == Content::Stale)
            faults << QStringLiteral("picture %1 keeps the previous character's picture").arg(k + 1);
        else if (picture.content != expectedContent(record.fill[k]))
            faults << QStringLiteral("picture %1 does not show what its fill field \"%2\" asks for").arg(k + 1).arg(record.fill[k].trimmed());
        // A picture that is not the bitmap must carry no fills, and the bitmap checks below do not
        // apply to it.
        if (picture.content != Content::Bitmap) {
            if (picture.filled)
                faults << QStringLiteral("picture %1 is filled without the bitmap in it").arg(k + 1);
            continue;
        }
        if (!picture.filled) {
            if (!(k == 3 && lastNeverFilled))
                faults << QStringLiteral("picture %1 shows the bitmap with nothing filled").arg(k + 1);
            continue;
        }
        // Each fill point, converted from twips, must land inside the bitmap on a pixel that
        // cannot be reached from the border: inside an outline or on one.
        for (const QPoint &point : readFillPoints(record.fill[k])) {
            const QPoint pixel(twipsToPixels(point.x()), twipsToPixels(point.y()));
            // A point on an outline fills nothing; one on the background floods it.
            if (!bitmap.rect().contains(pixel) || outside[pixel.y() * box.width() + pixel.x()])
                faults << QStringLiteral("picture %1: point (%2, %3) is not on the character").arg(k + 1).arg(point.x()).arg(point.y());
        }
        // Only the first blackened background pixel is reported per picture. Setting y past the
        // last row ends both loops.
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

QStringList checkAgainstStrokes(const CharacterData &data, const RecordOnScreen &shown, QList<RootFillMeasure> *measures)
{
    QStringList faults;
    const CharacterPicture &picture = data.picture;
    if (shown.bitmap.size() != QSize(CharacterPicture::kWidth, CharacterPicture::kHeight))
        return {QStringLiteral("bitmap has the wrong size")};
    const QImage bitmap = shown.bitmap.convertToFormat(QImage::Format_RGB32);
    // Only elements that are roots are measured. A root picture that is not the filled bitmap is
    // reported and not measured.
    for (int e = 0; e < 4; ++e) {
        if (!isRoot(data.decomposition.elements[e]))
            continue;
        if (e == 3 && data.record.character == QStringLiteral("倔"))
            continue; // the window never fills it
        const ReplayedPicture &replayed = shown.pictures[e];
        if (replayed.content != ReplayedPicture::Content::Bitmap || !replayed.filled) {
            faults << QStringLiteral("root %1 is not filled").arg(e + 1);
            continue;
        }
        RootFillMeasure m;
        m.element = e;
        // The whole replayed image is scanned, and it may be larger than the bitmap. Pixels beyond
        // the bitmap count as white with signature 0, so blackening them counts as background.
        for (int y = 0; y < replayed.image.height(); ++y) {
            for (int x = 0; x < replayed.image.width(); ++x) {
                const bool inBitmap = x < bitmap.width() && y < bitmap.height();
                const bool wasWhite = !inBitmap || !isBlack(bitmap, x, y);
                const quint8 signature = inBitmap ? picture.signatureAt(x, y) : 0;
                // Bit e of the signature marks the pixels of root e's strokes. Signature 0 is
                // background.
                const bool own = signature & (1u << e);
                if (wasWhite && own)
                    ++m.inside;
                // Only pixels that were white in the bitmap and are black in the replayed image
                // were blackened by a fill. Outline pixels, already black, are never counted.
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
        // For example, inside 200 and covered 190 report "190 of the 200 pixels inside its strokes
        // (95.0%)".
        if (m.covered < m.inside)
            faults << QStringLiteral("root %1 blackens %2 of the %3 pixels inside its strokes (%4%)")
                          .arg(e + 1).arg(m.covered).arg(m.inside).arg(m.share() * 100, 0, 'f', 1);
        if (m.outside > 0)
            faults << QStringLiteral("root %1 blackens %2 pixels of other strokes").arg(e + 1).arg(m.outside);
    }
    return faults;
}
