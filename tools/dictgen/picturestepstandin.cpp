/*
 * Reads fill-point fields and flood-fills images for the self-check. Fields hold fixed-width
 * coordinates in twips, which floodFillAt turns into pixels at 15 twips each.
 */
#include "picturestepstandin.h"

#include "platform/leadingnumber.h"

#include <limits>

namespace standin {

QList<QPoint> readFillPointList(const QString &field)
{
    QString text = field;
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    // Each point takes eight characters, four per coordinate. After trailing spaces are cut, 16
    // characters give 2 points, and 20 give 2.5, which rounds half to even to 2.
    const int count = int(roundHalfEven(text.size() / 8.0));
    const auto coordinate = [&](int from) {
        return int(leadingWholeNumber(QStringView(text).mid(from, 4), std::numeric_limits<qint16>::min(),
                                      std::numeric_limits<qint16>::max()));
    };
    QList<QPoint> points;
    for (int i = 0; i < count; ++i)
        points.append(QPoint(coordinate(8 * i), coordinate(8 * i + 4)));
    return points;
}

void floodFillAt(QImage &image, int x, int y, QRgb colour)
{
    // For example, (1000, 450) twips gives the seed pixel (67, 30).
    const QPoint seed(int(roundHalfEven(x / 15.0)), int(roundHalfEven(y / 15.0)));
    if (!image.rect().contains(seed))
        return;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    const QRgb target = image.pixel(seed);
    // The fill is made opaque so that it compares equal to pixels read back from the image. If the
    // seed already has that colour, the fill must stop, since filled pixels would still match the
    // target and be pushed again forever.
    const QRgb fill = colour | 0xFF000000u;
    if (target == fill)
        return;
    QList<QPoint> stack{seed};
    while (!stack.isEmpty()) {
        const QPoint p = stack.takeLast();
        if (!image.rect().contains(p) || image.pixel(p) != target)
            continue;
        image.setPixel(p, fill);
        stack.append({QPoint(p.x() + 1, p.y()), QPoint(p.x() - 1, p.y()), QPoint(p.x(), p.y() + 1),
                      QPoint(p.x(), p.y() - 1)});
    }
}

} // namespace standin
