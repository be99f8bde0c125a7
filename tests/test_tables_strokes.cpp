#include "tools/common/inputerror.h"
#include "tools/common/strokeshape.h"
#include "tools/tablegen/cncharorder.h"
#include "tools/tablegen/strokechoice.h"

#include <QFile>
#include <QTemporaryDir>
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

        // Both fit: the later sequence (the mainland standard's) is taken.
        StrokeChoice c = chooseStrokes({QStringLiteral("nnzzzh"), QStringLiteral("nszzsh")}, zi);
        QCOMPARE(c.variant, 1);
        QCOMPARE(c.digits, QStringLiteral("425521"));
        QVERIFY(c.disagreements.isEmpty());

        // The earlier one fits better; its 竖钩 becomes 2 because the other
        // sequence calls that stroke 竖.
        c = chooseStrokes({QStringLiteral("nnzzzh"), QStringLiteral("hszzsh")}, zi);
        QCOMPARE(c.variant, 0);
        QCOMPARE(c.digits, QStringLiteral("445521"));
        QCOMPARE(strokeCode(c.digits), QStringLiteral("44551"));

        // A sequence with the wrong stroke count is passed over.
        c = chooseStrokes({QStringLiteral("nnzzh"), QStringLiteral("nnzzsh"), QStringLiteral("hnzzsh")}, zi);
        QCOMPARE(c.variant, 1);

        // A misfit among the strokes of the code outweighs one elsewhere.
        c = chooseStrokes({QStringLiteral("nnzzsp"), QStringLiteral("hnzzsh")}, zi);
        QCOMPARE(c.variant, 1);
        c = chooseStrokes({QStringLiteral("nnzznh"), QStringLiteral("hnzzsh")}, zi);
        QCOMPARE(c.variant, 0);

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

    // A sequence that the cross-check source gives too is taken even where
    // the shapes favour another (a curved 竖钩 read as a turning stroke).
    void crossCheckedChoice()
    {
        const Reading heng{1, strokeshape::bit(1), false};
        const Reading dian{4, strokeshape::bit(4), false};
        const Reading turn{5, strokeshape::bit(5), false};
        const Reading pie{3, strokeshape::bit(3), false};
        const QList<Reading> mao{turn, dian, turn, turn, pie}; // 矛, its 竖钩 drawn curved

        StrokeChoice c = chooseStrokes({QStringLiteral("znzzp"), QStringLiteral("znzsp")}, mao);
        QCOMPARE(c.digits, QStringLiteral("54553"));
        QVERIFY(!c.crossChecked);

        c = chooseStrokes({QStringLiteral("znzzp"), QStringLiteral("znzsp")}, mao, QStringLiteral("54523"));
        QVERIFY(c.crossChecked);
        QCOMPARE(c.variant, 1);
        QCOMPARE(c.digits, QStringLiteral("54523"));
        QCOMPARE(strokeCode(c.digits), QStringLiteral("54523"));
        // The outline-aligned classes follow the shape where it disagrees.
        QCOMPARE(c.disagreements, QList<int>{4});
        QCOMPARE(c.outlineDigits, QStringLiteral("54553"));

        // A cross-check that no sequence matches confirms nothing.
        c = chooseStrokes({QStringLiteral("znzzp"), QStringLiteral("znzsp")}, mao, QStringLiteral("54543"));
        QVERIFY(!c.crossChecked);

        // A sequence settled by hand is aligned the same way.
        c = settledStrokes(QStringLiteral("54523"), mao);
        QCOMPARE(c.outlineDigits, QStringLiteral("54553"));
        QCOMPARE(c.digits, QStringLiteral("54523"));
        const QList<Reading> two{heng, dian};
        QCOMPARE(settledStrokes(QStringLiteral("14"), two).disagreements, QList<int>());
    }

    void cncharStrokes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cnchar.order.min.js"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The shape of the package's script: its tables as quoted JSON.
        file.write("!function(j){j.exports=JSON.parse('{\"一\":\"j\",\"丁\":\"jg\",\"柔\":\"ekegsjfsl\","
                   "\"寝\":\"kdekifcjjdeel\",\"翰\":\"jffcjjjfslrkirki\"}')},function(j){j.exports="
                   "JSON.parse('{\"a\":{\"name\":\"横折折撇\"}}')}");
        file.close();
        const QHash<QString, QString> digits = readCncharStrokes(path);
        QCOMPARE(digits.size(), 5);
        QCOMPARE(digits[QStringLiteral("丁")], QStringLiteral("12"));
        QCOMPARE(digits[QStringLiteral("柔")], QStringLiteral("545231234"));
        QCOMPARE(digits[QStringLiteral("寝")], QStringLiteral("4454125114554"));
        QCOMPARE(digits[QStringLiteral("翰")], QStringLiteral("1225111234541541"));

        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("JSON.parse('{\"一\":\"j\",\"丁\":\"j9\"}')");
        file.close();
        QVERIFY_THROWS_EXCEPTION(InputError, readCncharStrokes(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("module.exports={}");
        file.close();
        QVERIFY_THROWS_EXCEPTION(InputError, readCncharStrokes(path));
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
