#include "tools/tablegen/pinyinfield.h"
#include "tools/tablegen/tabletexts.h"

#include <QTest>

class TablesPinyinTest : public QObject
{
    Q_OBJECT
private slots:
    void toneless_data()
    {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("syllable");
        QTest::newRow("tone mark") << "zì" << "zi";
        QTest::newRow("u umlaut") << "nǚ" << "nu";
        QTest::newRow("u umlaut with tone") << "lüè" << "lue";
        QTest::newRow("e circumflex") << "ê̄" << "e";
        QTest::newRow("m with acute") << "ḿ" << "m";
        QTest::newRow("n with caron and g") << "ňg" << "ng";
        QTest::newRow("six letters") << "zhuāng" << "zhuang";
        QTest::newRow("upper case") << "Zì" << "zi";
        QTest::newRow("digit") << "zi4" << "";
        QTest::newRow("blank") << "a b" << "";
    }
    void toneless()
    {
        QFETCH(QString, reading);
        QFETCH(QString, syllable);
        QCOMPARE(tonelessSyllable(reading), syllable);
    }

    void tableOrderAndGroups()
    {
        // codeOrder stands for the GB 2312 order; the list is deliberately
        // out of order.
        const QList<TableCharacter> chars{
            {QChar(u'昂'), 5, QStringLiteral("25114"), QStringLiteral("ang")},
            {QChar(u'安'), 4, QStringLiteral("44531"), QStringLiteral("an")},
            {QChar(u'阿'), 2, QStringLiteral("52125"), QStringLiteral("a")},
            {QChar(u'啊'), 1, QStringLiteral("25152"), QStringLiteral("a")},
            {QChar(u'压'), 7, QStringLiteral("13124"), QStringLiteral("ya")},
            {QChar(u'扌'), 6, QStringLiteral("12100"), QString()},
        };
        const QStringList pinyin = pinyinTableTexts(chars);
        QCOMPARE(pinyin.size(), 5);
        QCOMPARE(pinyin[0], QStringLiteral("啊a     \r\n阿a     \r\n安an    \r\n昂ang   \r\n        \r\n"));
        QCOMPARE(pinyin[1], QStringLiteral("        \r\n"));
        QCOMPARE(pinyin[4], QStringLiteral("压ya    \r\n        \r\n"));

        const QStringList strokes = strokeTableTexts(chars);
        QCOMPARE(strokes[0], QStringLiteral("扌12100\r\n压13124\r\n"));
        QCOMPARE(strokes[1], QStringLiteral("昂25114\r\n啊25152\r\n"));
        QCOMPARE(strokes[2], QString());
    }
};

QTEST_GUILESS_MAIN(TablesPinyinTest)
#include "test_tables_pinyin.moc"
