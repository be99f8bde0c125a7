/*
 * Tests the flood fill that colours root pictures, and the reader that takes fill points from
 * fixed-width text lists. The fill itself is checked on small hand-built RGB32 images whose pixel
 * counts can be worked out by hand. FloodFillAt is checked through RootPicture, with coordinates
 * given in twips and converted by twipsToPixels. Because QPainter and pixmaps are used, main
 * builds a QApplication and runs both test classes one after the other. It ORs their exit
 * statuses, so a failure in either fails the run.
 */
#include "lookup/fillpointlist.h"
#include "lookup/floodfill.h"
#include "lookup/rootpicture.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGrey = qRgb(128, 128, 128);

// Format_RGB32 makes pixel() return opaque qRgb values, so they compare equal to the colour
// constants above.
QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

// A grey staircase from (0, 9) to (9, 0): the white pixels on either side
// touch only corner to corner across it.
QImage staircase()
{
    QImage image = whiteImage(10, 10);
    for (int i = 0; i < 10; ++i)
        image.setPixel(i, 9 - i, kGrey);
    return image;
}

// Counts exact matches only, so a pixel recoloured to any other shade drops out of the count.
int countPixels(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

} // namespace

class FloodFillTest : public QObject
{
    Q_OBJECT
private slots:
    void surfaceFillStaysWithinTheSeedColourAndFourNeighbours()
    {
        QImage image = staircase();
        // Only the four direct neighbours are followed. The red triangle is the pixels with x + y
        // < 9, which is 9 + 8 + … + 1 = 45. (1, 9) stays white even though (0, 8) touches it at a
        // corner.
        floodFillImage(image, 0, 0, kRed);
        // The upper-left triangle holds 45 pixels; nothing crosses the stairs
        // at a corner, and the grey stays grey.
        QCOMPARE(countPixels(image, kRed), 45);
        QCOMPARE(countPixels(image, kGrey), 10);
        QCOMPARE(image.pixel(9, 9), kWhite);
        QCOMPARE(image.pixel(1, 9), kWhite);
        QCOMPARE(image.pixel(0, 8), kRed);
    }

    void surfaceFillOfAGreyStrokeLeavesTheWhiteAlone()
    {
        QImage image = staircase();
        floodFillImage(image, 5, 4, kBlack); // a stair, linked to the next at corners only
        QCOMPARE(countPixels(image, kBlack), 1);
    }

    void secondSeedInAFilledAreaChangesNothing()
    {
        QImage image = staircase();
        floodFillImage(image, 0, 0, kBlack);
        const QImage once = image.copy();
        // (3, 2) is already the fill colour, since 3 + 2 < 9, so the second fill must leave every
        // pixel as it was.
        floodFillImage(image, 3, 2, kBlack);
        QCOMPARE(image, once);
    }

    void borderFillStopsAtTheBorderColourOnly()
    {
        // A red frame holding white, grey and black pixels, white outside.
        QImage image = whiteImage(12, 12);
        {
            QPainter painter(&image);
            painter.setPen(QColor(kRed));
            painter.drawRect(2, 2, 7, 7);
        }
        image.setPixel(4, 4, kGrey);
        image.setPixel(6, 6, kBlack);
        // With a border colour given, the fill spreads over every colour but red. The frame from
        // (2, 2) to (9, 9) encloses 6 × 6 = 36 pixels, grey and black included, and keeps its 4 ×
        // 8 − 4 = 28 red pixels.
        floodFillImage(image, 5, 5, kBlack, kRed);
        QCOMPARE(countPixels(image, kBlack), 36);
        QCOMPARE(image.pixel(4, 4), kBlack);
        QCOMPARE(countPixels(image, kRed), 28);
        QCOMPARE(image.pixel(0, 0), kWhite);

        const QImage before = image.copy();
        floodFillImage(image, 2, 2, kBlack, kRed); // seed on the border itself
        QCOMPARE(image, before);
    }

    // The values fit twips / 15 rounded to the nearest pixel: 40 ≈ 2.67 → 3, 22 ≈ 1.47 → 1, 23 ≈
    // 1.53 → 2, −7 ≈ −0.47 → 0 and −8 ≈ −0.53 → −1. The largest int, ≈ 143165576.47, converts
    // without overflow.
    void twipsToPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("30") << 30 << 2;
        QTest::newRow("40") << 40 << 3;
        QTest::newRow("22 rounds down") << 22 << 1;
        QTest::newRow("23 rounds up") << 23 << 2;
        QTest::newRow("-7") << -7 << 0;
        QTest::newRow("-8") << -8 << -1;
        QTest::newRow("largest") << 2147483647 << 143165576;
    }
    void twipsToPixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(::twipsToPixels(twips), pixels);
    }

    // The picture is 112 × 113 pixels. A seed that converts to a pixel outside it on any side must
    // leave all of them white.
    void pointOutsideTheBoxDrawsNothing_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("left") << -8 << 100;
        QTest::newRow("above") << 100 << -30;
        QTest::newRow("right edge") << 1673 << 100; // pixel 112 of 0..111
        QTest::newRow("below") << 100 << 1688;      // pixel 113 of 0..112
        QTest::newRow("far away") << 32767 << 32767;
    }
    void pointOutsideTheBoxDrawsNothing()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        RootPicture picture;
        FloodFillAt(picture, x, y, 0);
        QCOMPARE(countPixels(picture.image(), kWhite), 112 * 113);
    }

    void seedOnWhiteFloodsTheMarginAroundThePicture()
    {
        // A 40 x 40 picture: a grey ring around an enclosed white hole, and a
        // white gap that reaches the picture's edge.
        QImage bitmap = whiteImage(40, 40);
        {
            QPainter painter(&bitmap);
            painter.setPen(QColor(kGrey));
            painter.drawRect(10, 10, 20, 20);
        }
        RootPicture picture;
        picture.assignPicture(bitmap);
        // 100 × 15 twips converts to pixel (100, 100), outside the 40 × 40 bitmap, so the seed
        // falls on margin white.
        FloodFillAt(picture, 100 * 15, 100 * 15, 0); // far right, in the margin

        const QImage &image = picture.image();
        // The margin white is joined to the bitmap's white outside the ring, so both turn black,
        // from the far corner (111, 112) to (5, 5). The closed grey ring keeps the hole white.
        QCOMPARE(image.pixel(111, 112), kBlack);
        QCOMPARE(image.pixel(5, 5), kBlack);    // the picture's own white, outside the ring
        QCOMPARE(image.pixel(20, 20), kWhite);  // the hole
        QCOMPARE(image.pixel(10, 10), kGrey);
    }
};

class FillPointListTest : public QObject
{
    Q_OBJECT
private slots:
    // Each point takes eight characters, four for x and four for y. The counts fit the length
    // without trailing blanks divided by eight and rounded half to even: 4 → 0.5 → 0, 5 → 1, 12 →
    // 1.5 → 2, 20 → 2.5 → 2 and 72 → 9.
    void numberOfPoints_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("points");
        QTest::newRow("blank") << QString(72, QLatin1Char(' ')) << 0;
        QTest::newRow("length 4") << QStringLiteral("  30") + QString(68, QLatin1Char(' ')) << 0;
        QTest::newRow("length 5") << QStringLiteral("  300") << 1;
        QTest::newRow("length 12") << QStringLiteral("  30  40  50") << 2;
        QTest::newRow("length 20") << QStringLiteral("  30  40  50  60  70") << 2;
        QTest::newRow("length 72") << QStringLiteral("  30  40").repeated(9) << 9;
    }
    void numberOfPoints()
    {
        QFETCH(QString, list);
        QFETCH(int, points);
        QCOMPARE(readFillPoints(list).size(), points);
    }

    void pointsInListOrderWithMissingFieldsAsZero()
    {
        // A blank or missing field reads as 0: the blank y after " 150", and the y that never
        // comes after "  50" in the twelve-character list.
        const QList<QPoint> points = readFillPoints(QStringLiteral("  30  40 150    "));
        QCOMPARE(points, (QList<QPoint>{{30, 40}, {150, 0}}));
        QCOMPARE(readFillPoints(QStringLiteral("  30  40  50")), (QList<QPoint>{{30, 40}, {50, 0}}));
    }

    // A four-character field has its blanks removed wherever they stand, is read as a number,
    // rounded half to even and clamped to the signed 16-bit range. Text that is not a number reads
    // as 0.
    void coordinateField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::newRow("two blanks before") << "  12" << 12;
        QTest::newRow("two blanks after") << "12  " << 12;
        QTest::newRow("blank before and between") << " 1 2" << 12;
        QTest::newRow("half to even, down") << "12.5" << 12;
        QTest::newRow("half to even, up") << "13.5" << 14;
        QTest::newRow("negative") << "-30 " << -30;
        QTest::newRow("no number") << "abcd" << 0;
        QTest::newRow("beyond 16 bits") << "9e99" << 32767;
        QTest::newRow("below 16 bits") << "-9e9" << -32768;
    }
    void coordinateField()
    {
        QFETCH(QString, field);
        QFETCH(int, value);
        // The field as x and again as y, so both halves of a point are read alike.
        const QList<QPoint> points = readFillPoints(field + field);
        QCOMPARE(points.size(), 1);
        QCOMPARE(points.first(), QPoint(value, value));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int status = 0;
    FloodFillTest floodFill;
    status |= QTest::qExec(&floodFill, argc, argv);
    FillPointListTest fillPoints;
    status |= QTest::qExec(&fillPoints, argc, argv);
    return status;
}

#include "test_floodfill.moc"
