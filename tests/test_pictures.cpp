/*
 * Checks the pictures the program embeds and shows. It checks the pixel size and stored byte count
 * of each embedded BMP, that the shown icon and hand pointer match their picture files, and that
 * the program's own BMP reader, readBmp, agrees with the toolkit's decoder. The helpers in the
 * anonymous namespace build small BMP files byte by byte, so the reader comparison covers both row
 * orders, both pixel depths, compression and damaged input as well as the real files. Each slot
 * ending in _data fills a table that QTest runs through the slot of the same name, once per row.
 */
#include "common/handpointer.h"
#include "common/programicon.h"
#include "lookup/identificationkey.h"
#include "platform/picturereader.h"
#include "support/fifoguard.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes the low `size` bytes of value at offset `at`, least significant first, as BMP headers
// store them; 0x0102 with size 2 gives the bytes 02 01. The array must already hold at least at +
// size bytes.
void putLe(QByteArray &bytes, int at, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char(value >> (8 * i));
}

// A small BMP file: 3 x 2 pixels, 24 bits or 1 bit a pixel, rows bottom-up
// (or top-down with a negative height); compression as given.
QByteArray smallBmp(int bits, bool topDown, quint32 compression = 0)
{
    const int width = 3, height = 2;
    // Each row is padded to whole 32-bit words: at 24 bits three pixels take 72 bits, rounded up
    // to 96, so 12 bytes; at 1 bit they take 3 bits, padded to 4 bytes.
    const int stride = (width * bits + 31) / 32 * 4;
    const int colours = bits == 1 ? 2 : 0;
    // Pixels start after the 14-byte file header, the 40-byte info header and 4 bytes per palette
    // entry: at 54 for 24 bits and 62 for 1 bit, giving files of 78 and 70 bytes.
    const int pixelsAt = 14 + 40 + 4 * colours;
    QByteArray bytes(pixelsAt + stride * height, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    putLe(bytes, 2, quint32(bytes.size()), 4);
    putLe(bytes, 10, quint32(pixelsAt), 4);
    putLe(bytes, 14, 40, 4);
    putLe(bytes, 18, quint32(width), 4);
    // A negative height marks top-down rows; the cast stores -2 as its 32-bit two's-complement
    // pattern.
    putLe(bytes, 22, quint32(topDown ? -height : height), 4);
    putLe(bytes, 26, 1, 2);
    putLe(bytes, 28, quint32(bits), 2);
    putLe(bytes, 30, compression, 4);
    // Offsets 38 and 42 are the horizontal and vertical resolution fields, which the reader test
    // compares through dotsPerMeterX and dotsPerMeterY.
    putLe(bytes, 38, 3780, 4);
    putLe(bytes, 42, 2835, 4);
    if (bits == 1) {
        putLe(bytes, 54, 0x102030, 4);  // colour 0
        putLe(bytes, 58, 0xf0e0d0, 4);  // colour 1
        // The most significant bit is the leftmost pixel, so 0xa0 (1010 0000) reads 1 0 1 and the
        // padding bits stay zero.
        bytes[pixelsAt] = char(0xa0);   // first stored row: 1 0 1
        bytes[pixelsAt + stride] = char(0x40); // second: 0 1 0
    } else {
        // Every byte, padding included, gets a value unlike its neighbours (3, 20, 37 and on,
        // wrapping past 255), so a reader that swaps channels or rows yields a different image.
        for (int i = 0; i < stride * height; ++i)
            bytes[pixelsAt + i] = char(17 * i + 3);
    }
    return bytes;
}

} // namespace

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
        QTest::addColumn<qint64>("bmpBytes");
        // The byte counts follow the layout used in smallBmp: the banner's rows of 411 pixels at
        // 24 bits pad to 1236 bytes, and 76 rows plus the 54 header bytes give 93990.
        QTest::newRow("ask the author") << "asktheauthor.bmp" << QSize(386, 33) << qint64(38334);
        QTest::newRow("banner") << "banner.bmp" << QSize(411, 76) << qint64(93990);
        // Key pictures carry two-digit indices from idkey-00. A 1-bit row of 108 pixels pads to 16
        // bytes, so 109 rows plus 62 header bytes give 1806, and picture 13, one row shorter,
        // gives 1790.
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
        // The path is the failure message, so a missing resource names itself.
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), size);
        // The stored size pins down depth and compression too: the same picture saved another way
        // would differ in bytes.
        QCOMPARE(QFile(path).size(), bmpBytes);
    }

    // The icon and the hand pointer that the windows show are the pixels of
    // their picture files.
    void shownPicturesAreTheirFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QImage>("shown");
        // The icon is taken at 32 x 32, the size the comparison below requires of both rows.
        QTest::newRow("icon") << "icon.png" << programIcon().pixmap(32, 32).toImage();
        QTest::newRow("hand pointer") << "handpointer.png" << handPointerPicture().toImage();
    }
    void shownPicturesAreTheirFiles()
    {
        QFETCH(QString, name);
        QFETCH(QImage, shown);
        const QImage file(QStringLiteral(LORVANE_SOURCE_DIR "/resources/pictures/") + name);
        QCOMPARE(shown.size(), QSize(32, 32));
        // Both sides are converted to ARGB32 first, so only pixels are compared and not how each
        // image stores them.
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), file.convertToFormat(QImage::Format_ARGB32));
    }

    // The program's own reader gives what the toolkit's reader gives, for
    // every picture the program embeds and for plain, unusual and damaged
    // files alike (those it leaves to the toolkit).
    void bmpReaderMatchesToolkit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("wholeData"); // false: the toolkit leaves rows unread
        const QStringList embedded = {"asktheauthor.bmp", "banner.bmp", "idkey-00.bmp", "idkey-13.bmp"};
        for (const QString &name : embedded) {
            QFile file(QStringLiteral(":/pictures/") + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QTest::newRow(qPrintable(name)) << file.readAll() << true;
        }
        QTest::newRow("24 bits, top-down") << smallBmp(24, true) << true;
        QTest::newRow("24 bits, bottom-up") << smallBmp(24, false) << true;
        QTest::newRow("1 bit, top-down") << smallBmp(1, true) << true;
        QTest::newRow("1 bit, bottom-up") << smallBmp(1, false) << true;
        QTest::newRow("run-length coded") << smallBmp(24, false, 1) << true;
        // Chopping three bytes cuts into the last stored row; the toolkit then leaves rows unread,
        // so only nullness, size and format are compared.
        QTest::newRow("pixels cut short") << smallBmp(24, false).chopped(3) << false;
        // Thirty bytes end inside the info header, before the compression field.
        QTest::newRow("header only") << smallBmp(24, false).left(30) << true;
        QByteArray wide = smallBmp(24, false);
        // A width of 0x7fffffff claims far more pixels than the file holds.
        putLe(wide, 18, 0x7fffffff, 4);
        QTest::newRow("width beyond the data") << wide << true;
        QByteArray notBmp = smallBmp(24, false);
        notBmp[0] = 'X';
        QTest::newRow("not a BMP") << notBmp << true;
        QTest::newRow("empty") << QByteArray() << true;
    }
    void bmpReaderMatchesToolkit()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, wholeData);
        // readBmp takes a path, so each row is written to its own file in a temporary folder,
        // while the toolkit decodes the same bytes from memory.
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("picture.bmp")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        const QImage expected = QImage::fromData(bytes, "BMP");
        const QImage image = readBmp(file.fileName());
        // Nullness, size and format are compared on every row, damaged ones included, so both
        // readers must fail on the same inputs.
        QCOMPARE(image.isNull(), expected.isNull());
        QCOMPARE(image.size(), expected.size());
        QCOMPARE(image.format(), expected.format());
        if (!wholeData)
            return;
        QCOMPARE(image.colorTable(), expected.colorTable());
        QVERIFY(image == expected);
        QCOMPARE(image.dotsPerMeterX(), expected.dotsPerMeterX());
        QCOMPARE(image.dotsPerMeterY(), expected.dotsPerMeterY());
    }

    // Only a regular file is read: a FIFO or a folder in a picture's place
    // counts as missing, at once.
    void bmpReaderTakesOnlyRegularFiles()
    {
        QTemporaryDir folder;
        const QString fifoPath = folder.filePath(QStringLiteral("fifo.bmp"));
        // The FIFO is named like a picture, so only the kind of file, not its name, can make the
        // reader refuse it.
        FifoGuard fifo(fifoPath);
        QVERIFY(fifo.isMade());
        QVERIFY(readBmp(fifoPath).isNull());
        QVERIFY(!fifo.hadToFree());
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.bmp")));
        QVERIFY(readBmp(folder.filePath(QStringLiteral("folder.bmp"))).isNull());
        // A path with nothing at it gives the same null image as the FIFO and the folder.
        QVERIFY(readBmp(folder.filePath(QStringLiteral("missing.bmp"))).isNull());
    }

    void keyPicturesComeInKeyOrder()
    {
        const auto pictures = identificationKeyPictures();
        for (const QImage &picture : pictures) {
            QVERIFY(!picture.isNull());
            QCOMPARE(picture.depth(), 1);
        }
        // Only picture 13 is 108 pixels tall, so its height shows that the list is in key order,
        // not merely complete.
        QCOMPARE(pictures[13].height(), 108);
        // Indices just outside the valid range give null images rather than failing.
        QVERIFY(identificationKeyPicture(-1).isNull());
        QVERIFY(identificationKeyPicture(16).isNull());
    }

    void iconUsesSixteenColoursAndTransparency()
    {
        const QImage icon = programIcon().pixmap(32, 32).toImage();
        QSet<QRgb> opaque;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (qAlpha(icon.pixel(x, y)) == 255)
                    opaque.insert(icon.pixel(x, y));
        // Transparent pixels are left out of the count, so the limit of sixteen colours applies to
        // opaque colours only.
        QVERIFY(opaque.size() <= 16);
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    }

    void handPointerIsBlackAndWhiteWithTheTipAtItsHotSpot()
    {
        const QImage hand = handPointerPicture().toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < hand.height(); ++y) {
            for (int x = 0; x < hand.width(); ++x) {
                const QRgb p = hand.pixel(x, y);
                // qRgb carries full alpha, so a pixel passes only if it is fully transparent or
                // exactly opaque black or white; half-transparent edges fail.
                QVERIFY(qAlpha(p) == 0 || p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255));
                if (y == 0) // nothing above the tip's row but the tip
                    QCOMPARE(qAlpha(p) != 0, x >= 4 && x <= 6);
            }
        }
        // The black tip at column 5, with white under it, is the pixel the hot spot must name.
        QCOMPARE(hand.pixel(5, 0), qRgb(0, 0, 0));
        QCOMPARE(hand.pixel(5, 1), qRgb(255, 255, 255));
        QCOMPARE(qAlpha(hand.pixel(31, 31)), 0);
        // The hot spot (5, 0) is the tip checked above, so a click lands where the tip points.
        QCOMPARE(handPointer().hotSpot(), QPoint(5, 0));
        // A bitmap shape shows the cursor is built from this picture rather than a standard shape.
        QCOMPARE(handPointer().shape(), Qt::BitmapCursor);
    }
};

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
