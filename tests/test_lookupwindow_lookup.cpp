// The code lookup as the window shows it: hits, misses, the query field
// and the parked lookup button.
#include "lookup/rootpicture.h"
#include "support/dictionaryfixture.h"
#include "support/lookupwindowfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

void givePictures(LookupWindowFixture &f)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int i = 0; i < 4; ++i)
        f.child<RootPicture>(qPrintable(QStringLiteral("Picture1_%1").arg(i)))->assignPicture(image);
}

bool picturesCleared(LookupWindowFixture &f)
{
    for (int i = 0; i < 4; ++i)
        if (!f.child<RootPicture>(qPrintable(QStringLiteral("Picture1_%1").arg(i)))->assignedPicture().isNull())
            return false;
    return true;
}

} // namespace

class LookupWindowLookupTest : public QObject
{
    Q_OBJECT
private slots:
    void hitShowsRecordAndCodeLine_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("codeLine");
        QTest::newRow("first record") << "啊" << 1 << "k  kb  kbsk";
        QTest::newRow("inner record") << "字" << 3 << "p  pb  pbf";
        QTest::newRow("last record, empty Code2") << "左" << 4 << "da  daf";
        QTest::newRow("several characters: the first decides") << "爸a" << 2 << "wq  wqc  wqcb";
    }
    void hitShowsRecordAndCodeLine()
    {
        QFETCH(QString, query);
        QFETCH(int, record);
        QFETCH(QString, codeLine);
        LookupWindowFixture f(smallDictionary());
        f.enterQuery(query);
        QCOMPARE(int(f.window().currentRecord()), record);
        QCOMPARE(f.labelText("Label10"), codeLine);
        QCOMPARE(f.labelText("Label5"), codeLine);
        QCOMPARE(f.labelText("Label4"), query);
        const CodeRecord stored = smallDictionary()[record - 1];
        QCOMPARE(f.fieldText("Text11"), stored.character);
        QCOMPARE(f.labelText("Label8"), stored.code1.leftJustified(4));
        QCOMPARE(f.labelText("Label7"), stored.code2.leftJustified(4));
        QCOMPARE(f.labelText("Label6"), stored.code3.leftJustified(4));
        QCOMPARE(f.fieldText("Text14"), stored.code3.leftJustified(4));
        QVERIFY(f.fieldText("Text23").isEmpty());
        QVERIFY(!f.child<QWidget>("Picture2")->isVisible());
    }

    // The scratch boxes hold the last low-end (or middle) and high-end reads.
    void scratchBoxesFollowTheSearch()
    {
        LookupWindowFixture f(smallDictionary());
        f.enterQuery(QStringLiteral("字"));
        QCOMPARE(f.fieldText("Text31"), QStringLiteral("字"));
        QCOMPARE(f.fieldText("Text32"), QStringLiteral("左"));
    }

    void missClearsAndHitRestores()
    {
        LookupWindowFixture f(smallDictionary());
        typeText(f.child<QLineEdit>("Text5"), QStringLiteral("字")); // its reading too
        QCOMPARE(f.labelText("Label24"), QStringLiteral("zi    "));
        givePictures(f);

        f.enterQuery(QStringLiteral("的")); // between 爸 and 字
        QVERIFY(f.child<QWidget>("Picture2")->isVisible());
        for (const char *name : {"Label4", "Label8", "Label7", "Label6", "Label10", "Label5"})
            QVERIFY2(f.labelText(name).isEmpty(), name);
        QVERIFY(picturesCleared(f));
        QVERIFY(f.fieldText("Text23").isEmpty());
        // The record fields and the pinyin line stay as they were.
        QCOMPARE(f.fieldText("Text11"), QStringLiteral("字"));
        QCOMPARE(f.labelText("Label24"), QStringLiteral("zi    "));

        f.enterQuery(QStringLiteral("啊"));
        QVERIFY(!f.child<QWidget>("Picture2")->isVisible());
        QCOMPARE(f.labelText("Label10"), QStringLiteral("k  kb  kbsk"));
        QCOMPARE(f.labelText("Label4"), QStringLiteral("啊"));
    }

    // An empty query field reads nothing; a blank one starts nothing by
    // itself, but the parked lookup button looks it up (key 32) and misses.
    void emptyAndBlankQueries()
    {
        LookupWindowFixture f(smallDictionary());
        f.enterQuery(QStringLiteral("字"));
        auto *lookupButton = f.child<QPushButton>("Command6");
        QTest::keyClick(lookupButton, Qt::Key_Space);
        QVERIFY(!f.child<QWidget>("Picture2")->isVisible());
        QCOMPARE(f.labelText("Label10"), QStringLiteral("p  pb  pbf"));

        typeText(f.child<QLineEdit>("Text23"), QStringLiteral(" "));
        QCOMPARE(f.fieldText("Text23"), QStringLiteral(" "));
        QVERIFY(!f.child<QWidget>("Picture2")->isVisible());

        QTest::keyClick(lookupButton, Qt::Key_Space);
        QVERIFY(f.child<QWidget>("Picture2")->isVisible());
        QVERIFY(f.fieldText("Text23").isEmpty());
    }

    // A character typed into the unseen query field is looked up.
    void typingIntoTheQueryField()
    {
        LookupWindowFixture f(smallDictionary());
        typeText(f.child<QLineEdit>("Text23"), QStringLiteral("左"));
        QCOMPARE(f.labelText("Label4"), QStringLiteral("左"));
        QVERIFY(f.fieldText("Text23").isEmpty());
    }

    void letterAgainstChineseDictionaryMisses()
    {
        LookupWindowFixture f(smallDictionary());
        f.enterQuery(QStringLiteral("a"));
        QVERIFY(f.child<QWidget>("Picture2")->isVisible());
    }

    // Invalid GBK, zero bytes, records out of order and a cut-off record:
    // the window keeps working, and records at their sorted place are found.
    void damagedDictionary()
    {
        QByteArray invalid = fixture::record("x", "\u00ff").toBytes();
        invalid[0] = char(0x81); // a lead byte before a blank
        invalid[1] = char(0x20);
        invalid[4] = char(0xFF);
        const QByteArray bytes = invalid + fixture::record("啊", "kbsk", "", "kbsk").toBytes() + QByteArray(CodeRecord::kSize, '\0')
                                 + fixture::record("座", "yaww", "", "yaww").toBytes() + fixture::record("字").toBytes().left(150);
        LookupWindowFixture f(bytes);
        QCOMPARE(f.fieldText("Text12").size(), 4); // record 1 shown, bad bytes and all
        for (const char *query : {"字", "的", "\u00ff", "a", "\U0001F600"}) {
            f.enterQuery(QString::fromUtf8(query));
            QVERIFY(f.fieldText("Text23").isEmpty());
        }
        f.enterQuery(QStringLiteral("啊"));
        QCOMPARE(f.labelText("Label4"), QStringLiteral("啊"));
        f.enterQuery(QStringLiteral("座"));
        QCOMPARE(f.labelText("Label10"), QStringLiteral("yaww"));
    }

    void emptyDictionaryAlwaysMisses()
    {
        LookupWindowFixture f(QList<CodeRecord>{});
        f.enterQuery(QStringLiteral("字"));
        QVERIFY(f.child<QWidget>("Picture2")->isVisible());
        QVERIFY(f.fieldText("Text11").isEmpty());
    }
};

QTEST_MAIN(LookupWindowLookupTest)
#include "test_lookupwindow_lookup.moc"
