/*
 * Checks what the four root pictures and the hidden key-picture holders show after a character is
 * typed into the query box. The anonymous helpers build a three-record dictionary whose fill
 * strings differ per root, and they write the shared cell bitmap as the picture file of a chosen
 * character. Each test makes a fixture from that dictionary, writes the bitmap for the characters
 * it types, types them, and then reads pixels back through root(). A bitmap must be written into
 * the fixture's folder before its character is typed.
 */
#include "lookup/identificationkey.h"
#include "lookup/rootpicture.h"
#include "support/dictionaryfixture.h"
#include "support/lookupwindowfixture.h"
#include "support/cellbitmap.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
using cellbitmap::kGrey;
using cellbitmap::kWhite;

// Saves the cell bitmap under the fixture folder as bmp/<character>.bmp, creating the bmp folder
// first. QVERIFY only returns from this helper, so a failed save does not stop the calling test.
void writeBitmap(const QString &folder, const QString &character)
{
    QDir(folder).mkpath(QStringLiteral("bmp"));
    QVERIFY(cellbitmap::image().save(QDir(folder).filePath(QStringLiteral("bmp/%1.bmp").arg(character)), "BMP"));
}

const QString kLeft = QStringLiteral(" 150 150");
const QString kRight = QStringLiteral(" 450 150");

// Takes the record by value and returns it with its four fill strings replaced.
CodeRecord withFills(CodeRecord record, const std::array<QString, 4> &fills)
{
    record.fill = fills;
    return record;
}

// In key order: 倔, 字, 左.
QList<CodeRecord> dictionary()
{
    // 倔 has an empty fourth fill and 左 has "0" as its third. In the second test, the code letters
    // of 左 are "dafg" and its third root is expected to show the key picture for f.
    return {withFills(fixture::record("倔", "wnbm", "wnb", "wnbm"), {kLeft, kLeft, kRight, QString()}),
            withFills(fixture::record("字", "pbfj", "pb", "pbfj"), {kLeft, kLeft, kRight, kRight}),
            withFills(fixture::record("左", "dafg", "da", "dafg"), {kLeft, kRight, QStringLiteral("0"), kRight})};
}

} // namespace

class LookupWindowPicturesTest : public QObject
{
    Q_OBJECT

    static const QImage &root(LookupWindowFixture &f, int index)
    {
        // Each root picture is found by the object name Picture1_<index>, with index 0 to 3.
        return f.child<RootPicture>(qPrintable(QStringLiteral("Picture1_%1").arg(index)))->image();
    }

private slots:
    void hitFillsEachRootAndEmptiesTheQueryField()
    {
        LookupWindowFixture f(dictionary());
        writeBitmap(f.folder(), QStringLiteral("字"));
        typeText(f.child<QLineEdit>("Text5"), QStringLiteral("字"));
        QCOMPARE(root(f, 0).pixel(10, 10), kBlack);
        QCOMPARE(root(f, 0).pixel(30, 10), kWhite);
        QCOMPARE(root(f, 2).pixel(30, 10), kBlack);
        QCOMPARE(root(f, 3).pixel(30, 10), kBlack);
        QVERIFY(f.fieldText("Text23").isEmpty());
    }

    void identificationKeyShowsItsPictureAndKeepsTheQuery()
    {
        LookupWindowFixture f(dictionary());
        writeBitmap(f.folder(), QStringLiteral("左"));
        typeText(f.child<QLineEdit>("Text5"), QStringLiteral("左"));
        QImage expected(RootPicture::kPixelSize, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter(&expected).drawImage(0, 0, identificationKeyPicture(identificationKeyIndex(u'f')));
        QCOMPARE(root(f, 2), expected);
        QCOMPARE(root(f, 1).pixel(30, 10), kBlack);
        QCOMPARE(f.fieldText("Text23"), QStringLiteral("左"));
    }

    void jueErasesTheFourthRootsFillsAsItsQueryIsSet()
    {
        LookupWindowFixture f(dictionary());
        writeBitmap(f.folder(), QStringLiteral("字"));
        writeBitmap(f.folder(), QStringLiteral("倔"));
        auto *box = f.child<QLineEdit>("Text5");
        typeText(box, QStringLiteral("字"));
        QCOMPARE(root(f, 3).pixel(30, 10), kBlack);
        box->clear();
        typeText(box, QStringLiteral("倔"));
        // 倔 leaves the fourth picture alone; setting its query erased the fill.
        QCOMPARE(root(f, 3).pixel(30, 10), kWhite);
        QCOMPARE(root(f, 3).pixel(2, 2), kGrey);
        QCOMPARE(root(f, 2).pixel(30, 10), kBlack);
    }

    void keyPicturesAreHeldHidden()
    {
        LookupWindowFixture f(dictionary());
        // Each identification key has its own hidden label, Image13_<i>, holding a pixmap the size
        // of that key's picture.
        for (int i = 0; i < kIdentificationKeyCount; ++i) {
            const auto *holder = f.child<QLabel>(qPrintable(QStringLiteral("Image13_%1").arg(i)));
            QVERIFY(!holder->isVisible());
            QCOMPARE(holder->pixmap().size(), identificationKeyPicture(i).size());
        }
    }
};

QTEST_MAIN(LookupWindowPicturesTest)
#include "test_lookupwindow_pictures.moc"
