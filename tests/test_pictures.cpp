#include "lookup/handpointer.h"
#include "lookup/identificationkey.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>

// The embedded pictures that the windows show: names, sizes and formats
// that the rest of the program relies on.
class PicturesTest : public QObject
{
    Q_OBJECT
private slots:
    void embedded_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("bmpBytes"); // 0: not a BMP file
        QTest::newRow("background") << "background.bmp" << QSize(614, 339) << qint64(625170);
        QTest::newRow("ask the author") << "asktheauthor.bmp" << QSize(386, 33) << qint64(38334);
        QTest::newRow("banner") << "banner.bmp" << QSize(411, 76) << qint64(93990);
        QTest::newRow("icon") << "icon.png" << QSize(32, 32) << qint64(0);
        QTest::newRow("hand pointer") << "handpointer.png" << QSize(32, 32) << qint64(0);
        for (int i = 0; i < kIdentificationKeyCount; ++i) {
            const QString name = QStringLiteral("idkey-%1.bmp").arg(i, 2, 10, QLatin1Char('0'));
            QTest::newRow(qPrintable(name)) << name << QSize(108, i == 13 ? 108 : 109)
                                            << qint64(i == 13 ? 1790 : 1806); // one bit a pixel
        }
    }
    void embedded()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(qint64, bmpBytes);
        const QString path = QStringLiteral(":/pictures/") + name;
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), size);
        if (bmpBytes > 0)
            QCOMPARE(QFile(path).size(), bmpBytes);
    }

    void keyPicturesComeInKeyOrder()
    {
        const auto pictures = identificationKeyPictures();
        for (const QImage &picture : pictures) {
            QVERIFY(!picture.isNull());
            QCOMPARE(picture.depth(), 1);
        }
        QCOMPARE(pictures[13].height(), 108);
        QVERIFY(identificationKeyPicture(-1).isNull());
        QVERIFY(identificationKeyPicture(16).isNull());
    }

    void iconUsesSixteenColoursAndTransparency()
    {
        const QImage icon(QStringLiteral(":/pictures/icon.png"));
        QSet<QRgb> opaque;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (qAlpha(icon.pixel(x, y)) == 255)
                    opaque.insert(icon.pixel(x, y));
        QVERIFY(opaque.size() <= 16);
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    }

    void handPointerIsBlackAndWhiteWithTheTipAtItsHotSpot()
    {
        const QImage hand = QImage(QStringLiteral(":/pictures/handpointer.png"))
                                .convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < hand.height(); ++y) {
            for (int x = 0; x < hand.width(); ++x) {
                const QRgb p = hand.pixel(x, y);
                QVERIFY(qAlpha(p) == 0 || p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255));
                if (y == 0) // nothing above the tip's row but the tip
                    QCOMPARE(qAlpha(p) != 0, x >= 4 && x <= 6);
            }
        }
        QCOMPARE(hand.pixel(5, 0), qRgb(0, 0, 0));
        QCOMPARE(hand.pixel(5, 1), qRgb(255, 255, 255));
        QCOMPARE(qAlpha(hand.pixel(31, 31)), 0);
        QCOMPARE(handPointer().hotSpot(), QPoint(5, 0));
        QCOMPARE(handPointer().shape(), Qt::BitmapCursor);
    }
};

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
