/*
 * Checks runPictureStep. It takes a looked-up record's fields, a folder of bmp/<character>.bmp
 * files and the identification key pictures, and sets the four RootPicture boxes. Each box can
 * show a copy of the character's bitmap flood-filled at its own list of points, or a key picture
 * when the codes call for one. Otherwise it shows nothing, when the bitmap is missing, unsafe to
 * name or unreadable. Every test starts from four fresh boxes showing a blue picture, and
 * whatShows reads a few pixels back to tell which of these a box shows. The helpers build a record
 * whose first two lists fill the bitmap's left cell and last two its right cell, and key pictures
 * told apart by colour.
 */
#include "lookup/picturestep.h"
#include "lookup/rootpicture.h"
#include "support/cellbitmap.h"
#include "support/fifoguard.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using cellbitmap::kGrey;
using cellbitmap::kLeftCell;
using cellbitmap::kRightCell;
using cellbitmap::kWhite;
const QRgb kBlack = qRgb(0, 0, 0);

// One point of a fill list at a pixel, in twips.
QString pointAt(QPoint pixel)
{
    // Each coordinate is pixels times 15, right-aligned in four characters, so the pixel (2, 3)
    // gives "  30  45".
    return QStringLiteral("%1%2").arg(pixel.x() * 15, 4).arg(pixel.y() * 15, 4);
}

// Key pictures that tell themselves apart by their colour.
IdentificationKeyPictures fixtureKeys()
{
    IdentificationKeyPictures keys;
    for (int i = 0; i < kIdentificationKeyCount; ++i) {
        // Key i has red 10 * i, which keyColour repeats, so a box's corner pixel tells which key
        // picture it shows.
        keys[i] = QImage(8, 8, QImage::Format_RGB32);
        keys[i].fill(qRgb(i * 10, 200, 50));
    }
    return keys;
}

QRgb keyColour(int index)
{
    return qRgb(index * 10, 200, 50);
}

// A record of a found character with points in every list, the left cell
// for the first two roots and the right cell for the last two.
PictureStepFields record(const QString &character = QStringLiteral("字"))
{
    PictureStepFields fields;
    fields.character = character;
    fields.code1 = QStringLiteral("pbf ");
    fields.code3 = QStringLiteral("pbfj");
    // Lists 1 and 2 fill the left cell, lists 3 and 4 the right cell; fill3 and fill4 repeat the
    // last two lists.
    fields.fillPoints = {pointAt(kLeftCell), pointAt(kLeftCell), pointAt(kRightCell),
                         pointAt(kRightCell)};
    fields.fill3 = fields.fillPoints[2];
    fields.fill4 = fields.fillPoints[3];
    return fields;
}

enum class Shows { Nothing, Bitmap, LeftFilled, RightFilled, Black };

// The order of the checks matters: a box flooded black is black at its corner too. A box not
// showing the bitmap (the blue picture, a key picture or a box cleared to white) lacks the grey at
// (2, 2), so only a real bitmap copy is examined for its filled cells.
Shows whatShows(const RootPicture &picture)
{
    const QImage &image = picture.image();
    if (image.pixel(0, 0) == kBlack)
        return Shows::Black;
    if (image.pixel(2, 2) != kGrey)
        return Shows::Nothing;
    if (image.pixel(kLeftCell) == kBlack)
        return Shows::LeftFilled;
    if (image.pixel(kRightCell) == kBlack)
        return Shows::RightFilled;
    return Shows::Bitmap;
}

} // namespace

class PictureStepTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    IdentificationKeyPictures m_keys = fixtureKeys();
    // The window owns the four boxes as its children, so replacing it in init deletes the previous
    // test's boxes.
    std::unique_ptr<QWidget> m_window;
    RootPictures m_roots{};
    QImage m_earlier; // what every root shows before the lookup under test

    bool run(const PictureStepFields &fields)
    {
        // The result is true when the lookup ends at a key picture and false otherwise, as the
        // tests below expect.
        return runPictureStep(fields, m_folder.path(), m_roots, m_keys);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("bmp")));
        const QImage bitmap = cellbitmap::image();
        // The last three are traps: what an unsafe character would name.
        const QStringList names{QStringLiteral("字"), QStringLiteral("倔"), QStringLiteral("."),
                                QString(), QStringLiteral("\\")};
        // Each name becomes bmp/<name>.bmp. The dot gives bmp/..bmp, the empty name bmp/.bmp and
        // the backslash bmp/\.bmp, so a step that used such a character as a file name would find
        // a bitmap and show it instead of clearing the boxes.
        for (const QString &name : names)
            QVERIFY(bitmap.save(m_folder.filePath(QStringLiteral("bmp/%1.bmp").arg(name)), "BMP"));
        // The blue picture has no grey at (2, 2), so whatShows reads it as Nothing, and its corner
        // colour tells a kept picture from a key picture.
        m_earlier = QImage(5, 5, QImage::Format_RGB32);
        m_earlier.fill(qRgb(0, 0, 255));
    }

    void init()
    {
        // init runs before every test, so each starts with four fresh boxes, 120 pixels apart, all
        // showing the blue picture.
        m_window = std::make_unique<QWidget>();
        for (int i = 0; i < 4; ++i) {
            m_roots[i] = new RootPicture(m_window.get());
            m_roots[i]->move(i * 120, 0);
            m_roots[i]->assignPicture(m_earlier);
        }
    }

    void eachRootFilledAtItsPoints()
    {
        // A plain lookup returns false, and every box shows the bitmap filled at its own list's
        // points.
        QVERIFY(!run(record()));
        QCOMPARE(whatShows(*m_roots[0]), Shows::LeftFilled);
        QCOMPARE(whatShows(*m_roots[1]), Shows::LeftFilled);
        QCOMPARE(whatShows(*m_roots[2]), Shows::RightFilled);
        QCOMPARE(whatShows(*m_roots[3]), Shows::RightFilled);
    }

    void emptySecondListLeavesTheCopyUnfilled()
    {
        PictureStepFields fields = record();
        // A list of nothing but blanks counts as empty: the second box shows the bitmap copy
        // without a fill.
        fields.fillPoints[1] = QString(72, QLatin1Char(' '));
        QVERIFY(!run(fields));
        QCOMPARE(whatShows(*m_roots[1]), Shows::Bitmap);
    }

    void thirdElementIsTheKey_data()
    {
        QTest::addColumn<QString>("code1");
        QTest::addColumn<int>("key"); // -1: no picture, the root keeps what it had
        // Only a lower-case g as the third letter of code1 selects key 0; another letter, an
        // upper-case G, a blank or a code too short to have a third letter selects none.
        QTest::newRow("g") << "pbg " << 0;
        QTest::newRow("m") << "pbm " << -1;
        QTest::newRow("upper-case G") << "pbG " << -1;
        QTest::newRow("blank") << "pb  " << -1;
        QTest::newRow("short code") << "pb" << -1;
    }
    void thirdElementIsTheKey()
    {
        QFETCH(QString, code1);
        QFETCH(int, key);
        PictureStepFields fields = record();
        fields.code1 = code1;
        // These values in the third list make every row end at a key, whichever key code1 selects.
        fields.fill3 = QStringLiteral(" 0 ");
        fields.fillPoints[2] = QStringLiteral("0");

        QVERIFY(run(fields)); // the lookup ends at the key
        if (key >= 0)
            QCOMPARE(m_roots[2]->image().pixel(0, 0), keyColour(key));
        else
            QCOMPARE(m_roots[2]->image().pixel(0, 0), m_earlier.pixel(0, 0));
        // The fourth list is copied but neither tested nor filled.
        QCOMPARE(whatShows(*m_roots[3]), Shows::Bitmap);
    }

    void fourthElementIsTheKeyL()
    {
        PictureStepFields fields = record();
        fields.code1 = QStringLiteral("jfql");
        fields.fill4 = QStringLiteral("0");
        fields.fillPoints[3] = QStringLiteral("0");
        QVERIFY(run(fields));
        QCOMPARE(whatShows(*m_roots[2]), Shows::RightFilled);
        QCOMPARE(m_roots[3]->image().pixel(0, 0), keyColour(15));
    }

    void shortThirdCodeClearsTheLastTwoBeforeTheirFills()
    {
        PictureStepFields fields = record();
        // Blanks as the last two letters of code3 clear boxes 3 and 4 before their fills; each
        // fill then starts on white and floods the whole box black.
        fields.code3 = QStringLiteral("pb  ");
        QVERIFY(!run(fields));
        // Cleared, then the first seed lands on white and floods the box.
        QCOMPARE(whatShows(*m_roots[2]), Shows::Black);
        QCOMPARE(whatShows(*m_roots[3]), Shows::Black);

        // init is called again to reset the boxes. Now code3 lacks only its fourth letter, so box
        // 3 is filled as usual, and box 4, cleared and with an empty list, shows nothing.
        init();
        fields.code3 = QStringLiteral("pbf");
        fields.fillPoints[3].clear();
        QVERIFY(!run(fields));
        QCOMPARE(whatShows(*m_roots[2]), Shows::RightFilled);
        QCOMPARE(whatShows(*m_roots[3]), Shows::Nothing);
    }

    void emptyThirdListKeepsThePreviousPictureAndFills()
    {
        // The first run leaves box 3 filled at the right cell; the second uses another character
        // with an empty third list.
        QVERIFY(!run(record()));
        PictureStepFields fields = record(QStringLiteral("倔"));
        fields.fill3.clear();
        fields.fillPoints[2].clear();
        // Moving the first list to the right cell shows that the second lookup did redraw box 1.
        fields.fillPoints[0] = pointAt(kRightCell);
        QVERIFY(!run(fields));
        QCOMPARE(whatShows(*m_roots[0]), Shows::RightFilled); // a new lookup did happen
        QCOMPARE(whatShows(*m_roots[2]), Shows::RightFilled); // kept from before
    }

    void jueNeverFillsItsFourthRoot()
    {
        // For this character the fourth box keeps the unfilled copy although its list has points,
        // while the third is filled as for any other.
        QVERIFY(!run(record(QStringLiteral("倔"))));
        QCOMPARE(whatShows(*m_roots[2]), Shows::RightFilled);
        QCOMPARE(whatShows(*m_roots[3]), Shows::Bitmap);
    }

    void queryLabelErasesTheFourthDrawingOnlyForJue_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("erased");
        // Blanks at either end of the caption are ignored; only the single character erases, not
        // one followed by more.
        QTest::newRow("jue") << QStringLiteral("倔") << true;
        QTest::newRow("jue in blanks") << QStringLiteral(" 倔  ") << true;
        QTest::newRow("another character") << QStringLiteral("字") << false;
        QTest::newRow("jue and more") << QStringLiteral("倔强") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void queryLabelErasesTheFourthDrawingOnlyForJue()
    {
        QFETCH(QString, caption);
        QFETCH(bool, erased);
        QVERIFY(!run(record()));
        // Box 4 shows the right-cell fill from the run above; erasing returns it to the unfilled
        // bitmap, and box 3 must stay as it was.
        eraseFourthRootForJue(caption, *m_roots[3]);
        QCOMPARE(whatShows(*m_roots[3]), erased ? Shows::Bitmap : Shows::RightFilled);
        QCOMPARE(whatShows(*m_roots[2]), Shows::RightFilled);
    }

    void missingOrUnsafeBitmapClearsAllFour_data()
    {
        QTest::addColumn<QString>("character");
        QTest::newRow("missing") << QStringLiteral("無");
        QTest::newRow("empty field") << QString();
        QTest::newRow("blank") << QStringLiteral("  ");
        QTest::newRow("dot") << QStringLiteral(".");
        QTest::newRow("slash") << QStringLiteral("/"); // would name bmp/.bmp
        QTest::newRow("backslash") << QStringLiteral("\\");
        // A control character is refused as a file name, like the other unsafe ones.
        QTest::newRow("control") << QStringLiteral("\x01");
    }
    void missingOrUnsafeBitmapClearsAllFour()
    {
        QFETCH(QString, character);
        QVERIFY(!run(record(character)));
        // Every box ends showing nothing, and box 1 is cleared to white.
        for (RootPicture *root : m_roots)
            QCOMPARE(whatShows(*root), Shows::Nothing);
        QCOMPARE(m_roots[0]->image().pixel(0, 0), kWhite);
    }

    // A damaged bitmap, and anything in a bitmap's place that is not a
    // regular file, count as missing; a FIFO must not freeze the window.
    void unreadableBitmapClearsAllFour_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("damaged") << "damaged";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("folder") << "folder";
    }
    void unreadableBitmapClearsAllFour()
    {
        QFETCH(QString, kind);
        const QString character = QStringLiteral("坏");
        const QString path = m_folder.filePath(QStringLiteral("bmp/%1.bmp").arg(character));
        // All rows share one path, so whatever an earlier row left there, file or folder, is
        // removed first.
        QFile::remove(path);
        QDir(m_folder.path()).rmdir(QStringLiteral("bmp/%1.bmp").arg(character));
        std::unique_ptr<FifoGuard> fifo;
        if (kind == u"damaged") {
            QFile broken(path);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            // The bytes begin like a BMP, but no valid header follows, so the file exists and
            // still fails to read.
            broken.write("BM\xff\xff\xff\xff not a bitmap");
        } else if (kind == u"fifo") {
            // The guard is held through a pointer so that it outlives the run and is checked only
            // on the FIFO row.
            fifo = std::make_unique<FifoGuard>(path);
            QVERIFY(fifo->isMade());
        } else {
            QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("bmp/%1.bmp").arg(character)));
        }
        QVERIFY(!run(record(character)));
        if (fifo)
            QVERIFY(!fifo->hadToFree());
        for (RootPicture *root : m_roots)
            QCOMPARE(whatShows(*root), Shows::Nothing);
    }

    void fillsSurviveARepaint()
    {
        // The width of 480 takes the four boxes placed 120 pixels apart.
        m_window->resize(480, 113);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(!run(record()));
        // Hide and show again, as when the window is covered and uncovered,
        // then take what the box paints.
        m_window->hide();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // grab renders the box afresh, so its painting must draw the filled copy after the window
        // was hidden and shown.
        const QImage painted = m_roots[2]->grab().toImage();
        QCOMPARE(painted.pixel(kRightCell), kBlack);
        QCOMPARE(painted.pixel(kLeftCell), kWhite);
        QCOMPARE(painted.pixel(2, 2), kGrey);
    }
};

QTEST_MAIN(PictureStepTest)
#include "test_picturestep.moc"
