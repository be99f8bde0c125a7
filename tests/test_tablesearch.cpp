/*
 * Checks TableSearch's two forward scans against small fixture tables. findNextCharacter looks for
 * a code and yields the character in front of it, and findNextReading looks for a character and
 * yields the field behind it. Each scan keeps its own cursor inside one TableSearch, carried from
 * call to call, and a miss resets that cursor to 0 and clears hit() while keeping the last value.
 * The walks drive a scan until it misses, as its callers do, and record every hit.
 */
#include "lookup/tablesearch.h"
#include "support/fixturetables.h"

#include <QTest>

using fixturetables::pinyinTable;
using fixturetables::strokeTable;

namespace {

enum class Op { findNextCharacter, findNextReading };

struct Step
{
    QString value;
    int cursor;
};

// Returns the cursor of the scan that was called; the other cursor is left unread because the two
// scans advance independently.
Step call(TableSearch &search, Op op, QStringView table, QStringView key)
{
    if (op == Op::findNextCharacter) {
        search.findNextCharacter(table, key);
        return {search.value(), search.characterCursor()};
    }
    search.findNextReading(table, key);
    return {search.value(), search.readingCursor()};
}

// Calls until the search reports "0", as every caller does; returns the
// value and cursor after each hit.
QList<Step> walk(TableSearch &search, Op op, QStringView table, QStringView key)
{
    QList<Step> hits;
    for (;;) {
        const Step step = call(search, op, table, key);
        if (!search.hit())
            break;
        hits.append(step);
        if (hits.size() > table.size())
            break; // a walk that never ends is a fault; stop it here
    }
    return hits;
}

// Puts a '|' after every value, so no hits give an empty string and each expected values column
// ends in '|'.
QString values(const QList<Step> &steps)
{
    QString joined;
    for (const Step &s : steps)
        joined += s.value + u'|';
    return joined;
}

QList<int> cursors(const QList<Step> &steps)
{
    QList<int> list;
    for (const Step &s : steps)
        list.append(s.cursor);
    return list;
}

// Built once on first use as a function-local static. The expected cursors below imply rows eight
// characters wide, so the five rows end at 8, 16, 24, 32 and 40.
const QString &strokeOne()
{
    static const QString table = strokeTable({{u"一", u"10000"}, {u"二", u"11000"}, {u"三", u"11100"},
                                              {u"丰", u"11120"}, {u"瓦", u"15540"}});
    return table;
}

// Six rows share the reading "a", and 铛 has two rows, so both scans can be walked over several
// hits; the expected cursors step by nine per row.
const QString &pinyinOne()
{
    static const QString table = pinyinTable({{u"啊", u"a"}, {u"阿", u"a"}, {u"吖", u"a"}, {u"嗄", u"a"},
                                              {u"腌", u"a"}, {u"锕", u"a"}, {u"安", u"an"}, {u"昂", u"ang"},
                                              {u"办", u"ban"}, {u"铛", u"cheng"}, {u"铛", u"dang"},
                                              {u"鲕", u"er"}});
    return table;
}

} // namespace

Q_DECLARE_METATYPE(Op)

class TableSearchTest : public QObject
{
    Q_OBJECT
private slots:
    void strokeCodeFindsItsRowAndStopsOnTheRowsLf()
    {
        TableSearch search;
        search.findNextCharacter(strokeOne(), u"11000");
        QVERIFY(search.hit());
        QCOMPARE(search.value(), QStringLiteral("二"));
        // The cursor stops just past the matched row, on the character after its line feed: row
        // two ends at 16.
        QCOMPARE(search.characterCursor(), 16);
        QCOMPARE(strokeOne().at(16 - 1), QChar(u'\n'));

        // 11000 stands nowhere else (not inside 丰's 11120): the walk ends and
        // the cursor returns to the start; the last value stays.
        search.findNextCharacter(strokeOne(), u"11000");
        QVERIFY(!search.hit());
        QCOMPARE(search.characterCursor(), 0);
        QCOMPARE(search.value(), QStringLiteral("二"));
    }

    void walks_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("values");
        QTest::addColumn<QList<int>>("cursors");

        // Padded to six characters, the key matches only a whole reading field, so the walk yields
        // the six "a" rows one by one, nine apart.
        QTest::newRow("syllable a, six rows in order")
            << Op::findNextCharacter << pinyinOne() << QStringLiteral("a     ")
            << QStringLiteral("啊|阿|吖|嗄|腌|锕|") << QList<int>{9, 18, 27, 36, 45, 54};
        QTest::newRow("padded an is not ang nor ban")
            << Op::findNextCharacter << pinyinOne() << QStringLiteral("an    ") << QStringLiteral("安|")
            << QList<int>{63};
        // Unpadded, the key also matches inside longer readings; the value is whatever stands just
        // before the match, here the letters b and d.
        QTest::newRow("bare an matches inside an, ang, ban and dang")
            << Op::findNextCharacter << pinyinOne() << QStringLiteral("an") << QStringLiteral("安|昂|b|d|")
            << QList<int>{59, 68, 78, 96};
        // Matching is exact, so a capital letter finds no row and both columns stay empty.
        QTest::newRow("upper case is not folded")
            << Op::findNextCharacter << pinyinOne() << QStringLiteral("A     ") << QString() << QList<int>{};
        QTest::newRow("last stroke row leaves the cursor at the end")
            << Op::findNextCharacter << strokeOne() << QStringLiteral("15540") << QStringLiteral("瓦|")
            << QList<int>{40};
        QTest::newRow("first row reading")
            << Op::findNextReading << pinyinOne() << QStringLiteral("啊") << QStringLiteral("a     |")
            << QList<int>{9};
        QTest::newRow("second row reading")
            << Op::findNextReading << pinyinOne() << QStringLiteral("阿") << QStringLiteral("a     |")
            << QList<int>{18};
        // 铛 stands in two rows, and its readings come back in the order of those rows.
        QTest::newRow("two readings in table order")
            << Op::findNextReading << pinyinOne() << QStringLiteral("铛")
            << QStringLiteral("cheng |dang  |") << QList<int>{90, 99};
        QTest::newRow("last syllable row stops ten before the end")
            << Op::findNextReading << pinyinOne() << QStringLiteral("鲕") << QStringLiteral("er    |")
            << QList<int>{int(pinyinOne().size()) - 10};
        // The whole key must match; two characters that each open a row match no single position.
        QTest::newRow("two characters match nothing")
            << Op::findNextReading << pinyinOne() << QStringLiteral("啊阿") << QString() << QList<int>{};
    }
    void walks()
    {
        QFETCH(Op, op);
        QFETCH(QString, table);
        QFETCH(QString, key);
        TableSearch search;
        const QList<Step> hits = walk(search, op, table, key);
        // QTEST compares against the row's column of the same name.
        QTEST(values(hits), "values");
        QTEST(cursors(hits), "cursors");
        // Every finished walk leaves both cursors at the start.
        QCOMPARE(search.characterCursor(), 0);
        QCOMPARE(search.readingCursor(), 0);
        QVERIFY(!search.hit());
    }

    // A miss in one scan resets only its own cursor: the reading cursor stays at 90 and the value
    // stays the reading found before.
    void aMissKeepsTheLastValue()
    {
        TableSearch search;
        search.findNextReading(pinyinOne(), u"铛");
        search.findNextCharacter(pinyinOne(), u"zhang ");
        QVERIFY(!search.hit());
        QCOMPARE(search.value(), QStringLiteral("cheng "));
        QCOMPARE(search.characterCursor(), 0);
        QCOMPARE(search.readingCursor(), 90);
    }

    // Both calls on the "a" key advance the character cursor, to 9 and then 18.
    void aSecondWalkStartsFromTheRetainedCursorOfTheSameSearch()
    {
        TableSearch search;
        search.findNextCharacter(pinyinOne(), u"a     "); // 啊, cursor 9
        search.findNextCharacter(pinyinOne(), u"a     "); // 阿, cursor 18

        // findNextReading keeps its own cursor: it finds 啊 in the first row.
        search.findNextReading(pinyinOne(), u"啊");
        QVERIFY(search.hit());
        QCOMPARE(search.characterCursor(), 18);

        // findNextCharacter goes on from 18, whatever table and key it is given: the
        // stroke table's 一 (10000) stands in front of that position.
        search.findNextCharacter(strokeOne(), u"10000");
        QVERIFY(!search.hit());
        QCOMPARE(search.characterCursor(), 0);
        search.findNextCharacter(strokeOne(), u"10000");
        QCOMPARE(search.value(), QStringLiteral("一"));
    }

    void callsTheCallersNeverMakeDoNotReadOutsideTheText()
    {
        TableSearch search;
        // A walk left unfinished on a long table, then a call on a shorter one.
        const QString shortTable = strokeTable({{u"一", u"10000"}});
        walk(search, Op::findNextCharacter, pinyinOne(), u"a     ");
        search.findNextCharacter(pinyinOne(), u"dang  ");
        // After "dang" the character cursor lies beyond the whole short table, and the next call
        // must report a miss without reading there.
        QVERIFY(search.characterCursor() > shortTable.size());
        search.findNextCharacter(shortTable, u"10000");
        QVERIFY(!search.hit());
        QCOMPARE(search.characterCursor(), 0);

        // An empty key finds nothing.
        search.findNextCharacter(shortTable, u"");
        QVERIFY(!search.hit());
        search.findNextReading(shortTable, u"");
        QVERIFY(!search.hit());

        // A key at the very first position has no character in front.
        search.findNextCharacter(shortTable, u"一");
        QVERIFY(search.hit());
        QCOMPARE(search.value(), QString());
        // A one-character key at the very end has no field behind it.
        search.findNextReading(shortTable, u"\n");
        QVERIFY(search.hit());
        QCOMPARE(search.value(), QString());
        // The first call already passed the table's only line feed, so this second call misses.
        search.findNextReading(shortTable, u"\n");
        QVERIFY(!search.hit());

        // Empty table.
        search.findNextCharacter(QString(), u"10000");
        QVERIFY(!search.hit());
    }
};

QTEST_GUILESS_MAIN(TableSearchTest)
#include "test_tablesearch.moc"
