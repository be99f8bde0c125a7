#include "tools/common/strokeshape.h"
#include "tools/tablegen/strokechoice.h"

#include <QTest>

using strokeshape::Reading;

class TablesStrokesTest : public QObject
{
    Q_OBJECT
private slots:
    // Medians in the outline box, y up; admitted lists every class the
    // shape must admit, and no other.
    void shapes_data()
    {
        QTest::addColumn<QList<QPointF>>("median");
        QTest::addColumn<QString>("admitted");
        QTest::newRow("heng") << QList<QPointF>{{100, 500}, {500, 505}, {900, 510}} << "1";
        QTest::newRow("ti rising") << QList<QPointF>{{100, 300}, {400, 500}} << "1";
        QTest::newRow("flat na or heng") << QList<QPointF>{{100, 500}, {900, 390}} << "14";
        QTest::newRow("shu") << QList<QPointF>{{500, 900}, {502, 500}, {505, 100}} << "2";
        QTest::newRow("pie") << QList<QPointF>{{600, 800}, {400, 500}, {200, 200}} << "3";
        QTest::newRow("pie after a landing") << QList<QPointF>{{580, 820}, {600, 800}, {200, 200}} << "3";
        QTest::newRow("na") << QList<QPointF>{{300, 800}, {800, 300}} << "4";
        QTest::newRow("heng zhe") << QList<QPointF>{{100, 800}, {800, 800}, {800, 100}} << "5";
        QTest::newRow("shu ti") << QList<QPointF>{{300, 900}, {300, 300}, {600, 450}} << "5";
        QTest::newRow("pie dian") << QList<QPointF>{{500, 900}, {350, 600}, {700, 300}} << "5";
        QTest::newRow("shu gou") << QList<QPointF>{{500, 900}, {500, 200}, {400, 260}} << "25";
    }
    void shapes()
    {
        QFETCH(QList<QPointF>, median);
        QFETCH(QString, admitted);
        const Reading r = strokeshape::read(median);
        QString got;
        for (int c = 1; c <= 5; ++c) {
            if (r.admits(c))
                got += QString::number(c);
        }
        QCOMPARE(got, admitted);
    }

    void choice()
    {
        const Reading dian{4, strokeshape::bit(4), false};
        const Reading shortDown{3, strokeshape::bit(2) | strokeshape::bit(3) | strokeshape::bit(4), false};
        const Reading turn{5, strokeshape::bit(5), false};
        const Reading hook{0, strokeshape::bit(2) | strokeshape::bit(5), true};
        const Reading heng{1, strokeshape::bit(1), false};
        const QList<Reading> zi{dian, shortDown, turn, turn, hook, heng};

        // Both sequences fit; the earlier is taken, and its 竖钩 becomes 2
        // because the other sequence calls that stroke 竖.
        StrokeChoice c = chooseStrokes({QStringLiteral("nnzzzh"), QStringLiteral("nszzsh")}, zi);
        QCOMPARE(c.digits, QStringLiteral("445521"));
        QCOMPARE(c.variant, 0);
        QVERIFY(c.disagreements.isEmpty());
        QCOMPARE(strokeCode(c.digits), QStringLiteral("44551"));

        // A sequence with the wrong stroke count is passed over; a later
        // one that fits wins over an earlier one that does not.
        c = chooseStrokes({QStringLiteral("nnzzh"), QStringLiteral("hnzzsh"), QStringLiteral("nnzzsh")}, zi);
        QCOMPARE(c.variant, 2);
        QCOMPARE(c.digits, QStringLiteral("445521"));

        // Nothing fits: the best is taken, its misfits reported, and the
        // outline-aligned classes follow the shapes there.
        c = chooseStrokes({QStringLiteral("hnzzsh")}, zi);
        QCOMPARE(c.disagreements, QList<int>{1});
        QCOMPARE(c.digits, QStringLiteral("145521"));
        QCOMPARE(c.outlineDigits, QStringLiteral("445521"));

        // No sequence with the outline's stroke count.
        c = chooseStrokes({QStringLiteral("nn")}, zi);
        QCOMPARE(c.variant, -1);
    }

    void strokeCodes_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("code");
        QTest::newRow("one") << "1" << "10000";
        QTest::newRow("four") << "1112" << "11120";
        QTest::newRow("five") << "12345" << "12345";
        QTest::newRow("ten") << "2523541112" << "25232";
    }
    void strokeCodes()
    {
        QFETCH(QString, digits);
        QFETCH(QString, code);
        QCOMPARE(strokeCode(digits), code);
    }
};

QTEST_GUILESS_MAIN(TablesStrokesTest)
#include "test_tables_strokes.moc"
