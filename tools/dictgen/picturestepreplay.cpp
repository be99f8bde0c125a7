#include "picturestepreplay.h"

#include "picturestepstandin.h"

#include <QPainter>

namespace {

using Content = ReplayedPicture::Content;

QImage boxImage(const QImage &picture)
{
    QImage image(kRootPictureWidth, kRootPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!picture.isNull()) {
        QPainter painter(&image);
        painter.drawImage(0, 0, picture);
    }
    return image;
}

void assign(ReplayedPicture &picture, Content content, const QImage &source)
{
    picture.content = content;
    picture.image = boxImage(source);
    picture.filled = false;
    picture.filledUnassigned = false;
}

void fill(ReplayedPicture &picture, const QString &fillPoints)
{
    const QList<QPoint> points = standin::readFillPointList(fillPoints);
    if (points.isEmpty())
        return;
    if (picture.image.isNull()) // a stale picture: draw on a blank stand-in
        picture.image = boxImage(QImage());
    for (const QPoint &p : points)
        standin::floodFillAt(picture.image, p.x(), p.y(), 0);
    picture.filled = true;
    if (picture.content != Content::Bitmap)
        picture.filledUnassigned = true;
}

} // namespace

bool hasKeyPicture(QChar letter)
{
    return QStringLiteral("gfdhjktreyuinbvl").contains(letter);
}

std::array<ReplayedPicture, 4> replayPictureStep(const CodeRecord &record, const QImage &bitmap)
{
    std::array<ReplayedPicture, 4> pictures;
    const QString fill3 = record.fill[2].trimmed(), fill4 = record.fill[3].trimmed();
    const QString code1 = record.code1.leftJustified(4, QLatin1Char(' '), true);
    const qsizetype code3Length = record.code3.trimmed().size();

    assign(pictures[0], Content::Bitmap, bitmap);
    assign(pictures[1], Content::Bitmap, bitmap);
    if (!fill3.isEmpty() && fill3 != QLatin1String("0"))
        assign(pictures[2], Content::Bitmap, bitmap);
    if (!fill4.isEmpty() && fill4 != QLatin1String("0"))
        assign(pictures[3], Content::Bitmap, bitmap);
    if (code3Length == 2) {
        assign(pictures[2], Content::Cleared, QImage());
        assign(pictures[3], Content::Cleared, QImage());
    }
    if (code3Length == 3)
        assign(pictures[3], Content::Cleared, QImage());
    fill(pictures[0], record.fill[0]);
    fill(pictures[1], record.fill[1]);
    const auto showKey = [&](ReplayedPicture &picture, QChar letter) {
        if (!hasKeyPicture(letter))
            return;
        picture.content = Content::KeyPicture;
        picture.keyLetter = letter;
        picture.image = QImage();
    };
    if (fill3 == QLatin1String("0")) {
        showKey(pictures[2], code1.at(2));
        return pictures;
    }
    fill(pictures[2], record.fill[2]);
    if (fill4 == QLatin1String("0")) {
        showKey(pictures[3], code1.at(3));
        return pictures;
    }
    // The window never fills the fourth picture of this one character.
    if (record.character.trimmed() != QStringLiteral("倔"))
        fill(pictures[3], record.fill[3]);
    return pictures;
}

QImage filledBitmap(const QImage &bitmap, const QString &fillPoints)
{
    QImage image = boxImage(bitmap);
    for (const QPoint &p : standin::readFillPointList(fillPoints))
        standin::floodFillAt(image, p.x(), p.y(), 0);
    return image;
}
