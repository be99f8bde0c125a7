/*
 * Tests table generation from character data. It covers stripping tones from readings, laying out
 * the pinyin and stroke table texts from TableCharacter records, and checking candidate order. It
 * also covers reading weighted readings from a dictionary file. Dictionary input is written into a
 * QTemporaryDir through writeFile, and malformed dictionaries must throw InputError.
 */
#include "tools/common/gb2312.h"
#include "tools/common/inputerror.h"
#include "tools/tablegen/pinyinfield.h"
#include "tools/tablegen/tablechecks.h"
#include "tools/tablegen/tabletexts.h"
#include "tools/tablegen/weightedreadings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes bytes to a file named input in dir and returns its path; a failed open is not reported,
// so the reader under test sees a missing or empty file.
QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("input"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// A dictionary header closed by its "..." line; without that line the reader rejects the file, as
// the "no header end" case shows.
const QByteArray kDictionaryHead = "---\nname: pinyin_simp\nsort: by_weight\n...\n\n";

} // namespace

class TablesPinyinTest : public QObject
{
    Q_OBJECT
private slots:
    void toneless_data()
    {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("syllable");
        // Tone marks and the umlaut are dropped and the letters lower-cased, so nǚ gives nu.
        QTest::newRow("tone mark") << "zì" << "zi";
        QTest::newRow("u umlaut") << "nǚ" << "nu";
        QTest::newRow("u umlaut with tone") << "lüè" << "lue";
        QTest::newRow("e circumflex") << "ê̄" << "e";
        QTest::newRow("m with acute") << "ḿ" << "m";
        QTest::newRow("n with caron and g") << "ňg" << "ng";
        QTest::newRow("six letters") << "zhuāng" << "zhuang";
        QTest::newRow("upper case") << "Zì" << "zi";
        // Input that is not a single syllable of letters, such as one with a tone digit or two
        // syllables, yields an empty text.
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
        // There are five pinyin tables even where most are empty.
        const QStringList pinyin = pinyinTableTexts(chars);
        QCOMPARE(pinyin.size(), 5);
        // Rows are sorted by syllable, then by codeOrder, so 啊 (1) precedes 阿 (2); every table
        // ends with a blank row.
        QCOMPARE(pinyin[0], QStringLiteral("啊a     \r\n阿a     \r\n安an    \r\n昂ang   \r\n        \r\n"));
        // A table with no characters still carries its closing blank row.
        QCOMPARE(pinyin[1], QStringLiteral("        \r\n"));
        // 扌 has no reading and is left out of the pinyin tables entirely.
        QCOMPARE(pinyin[4], QStringLiteral("压ya    \r\n        \r\n"));

        const QStringList strokes = strokeTableTexts(chars);
        // 扌 does appear in the stroke tables; rows sort by code, so 12100 precedes 13124.
        QCOMPARE(strokes[0], QStringLiteral("扌12100\r\n压13124\r\n"));
        QCOMPARE(strokes[1], QStringLiteral("昂25114\r\n啊25152\r\n"));
        // An empty stroke table has no closing row, unlike the pinyin tables.
        QCOMPARE(strokes[2], QString());
    }

    // Within one code the most used character comes first; characters
    // used alike (or not at all) keep GB 2312 order. Level 2 characters
    // follow all of level 1 in GB 2312 order, however much they are used.
    void strokeRowsInCandidateOrder()
    {
        // Uses real GB 2312 positions, so the split between level 1 and level 2 is the true one.
        const auto at = [](char16_t c) { return gb2312::indexOf(QChar(c)); };
        const QList<TableCharacter> chars{
            {QChar(u'丁'), at(u'丁'), QStringLiteral("12000"), QString(), 4011},
            {QChar(u'厂'), at(u'厂'), QStringLiteral("13000"), QString(), 0},
            {QChar(u'十'), at(u'十'), QStringLiteral("12000"), QString(), 5976},
            {QChar(u'二'), at(u'二'), QStringLiteral("12000"), QString(), 0},
            {QChar(u'三'), at(u'三'), QStringLiteral("12000"), QString(), 0},
            {QChar(u'峥'), at(u'峥'), QStringLiteral("25232"), QString(), 900},
            {QChar(u'峤'), at(u'峤'), QStringLiteral("25232"), QString(), 300},
            {QChar(u'刿'), at(u'刿'), QStringLiteral("25232"), QString(), 10},
            {QChar(u'峰'), at(u'峰'), QStringLiteral("25232"), QString(), 20},
        };
        const QStringList strokes = strokeTableTexts(chars);
        // 十 weighs 5976 against 丁's 4011 and leads; 二 and 三 both weigh 0 and keep code order; 厂
        // has its own code and comes last.
        QCOMPARE(strokes[0], QStringLiteral("十12000\r\n丁12000\r\n二12000\r\n三12000\r\n厂13000\r\n"));
        // 峰 (20) precedes 刿 (10); 峤 and 峥 follow in code order despite weighing 300 and 900.
        QCOMPARE(strokes[1], QStringLiteral("峰25232\r\n刿25232\r\n峤25232\r\n峥25232\r\n"));

        // checkCandidateOrder takes each character's use weight from this map.
        QHash<QChar, int> weights;
        for (const TableCharacter &c : chars)
            weights.insert(c.character, c.useWeight);
        QCOMPARE(checkCandidateOrder(strokes, weights, gb2312::characters()), QStringList());
        const QList<QPair<QString, QString>> misorders{
            {QStringLiteral("十12000\r\n丁12000"), QStringLiteral("丁12000\r\n十12000")}, // by use
            {QStringLiteral("二12000\r\n三12000"), QStringLiteral("三12000\r\n二12000")}, // alike: code order
            {QStringLiteral("峰25232\r\n刿25232"), QStringLiteral("刿25232\r\n峰25232")}, // level 1 first
            {QStringLiteral("峤25232\r\n峥25232"), QStringLiteral("峥25232\r\n峤25232")}, // level 2: code order
        };
        // Each swap breaks exactly one ordering rule, so exactly one problem must be reported.
        for (const auto &[before, after] : misorders) {
            QStringList swapped = strokes;
            for (QString &text : swapped)
                text.replace(before, after);
            QCOMPARE(checkCandidateOrder(swapped, weights, gb2312::characters()).size(), 1);
        }
    }

    void weightedReadings()
    {
        QTemporaryDir dir;
        // The entries for 长 are chang 13911, zhang 9175 and a second chang at 2.
        const QString path = writeFile(dir, kDictionaryHead
            + "长\tzhang\t9175\n长\tchang\t13911\n女\tnv\t100\n长城\tchang cheng\t500\n"
              "嗯\tn\t31982\n嗯\ten\t31982\n嗯\tng\t31982\n呒\tm\t17\n呒\tmu\t17\n长\tchang\t2\n");
        const QHash<QString, QList<WeightedReading>> readings = readWeightedReadings(
            path, {QStringLiteral("长"), QStringLiteral("女"), QStringLiteral("嗯"), QStringLiteral("呒")});
        // chang at 13911 outweighs zhang at 9175, so the tie-breaker zhang is not used.
        QCOMPARE(mostUsedReading(readings[QStringLiteral("长")], QStringLiteral("zhang")), QStringLiteral("chang"));
        // The result is 13911, the largest weight, not the 13913 that summing both chang entries
        // would give.
        QCOMPARE(useWeight(readings[QStringLiteral("长")]), 13911);
        // nv comes back as nu, the same form tonelessSyllable gives for ü.
        QCOMPARE(mostUsedReading(readings[QStringLiteral("女")], QString()), QStringLiteral("nu"));
        // A tie goes to the tie-breaker when it is among the tied, else to
        // the first listed.
        QCOMPARE(mostUsedReading(readings[QStringLiteral("嗯")], QStringLiteral("ng")), QStringLiteral("ng"));
        // m and mu tie at 17 and wu is not among them, so m, listed first, wins.
        QCOMPARE(mostUsedReading(readings[QStringLiteral("呒")], QStringLiteral("wu")), QStringLiteral("m"));
        // An empty list weighs 0 and has no reading.
        QCOMPARE(useWeight({}), 0);
        QCOMPARE(mostUsedReading({}, QStringLiteral("a")), QString());
    }

    void weightedReadingsRejectBadInput_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Each content must make readWeightedReadings throw rather than return partial data.
        QTest::newRow("no header end") << QByteArray("长\tchang\t1\n");
        QTest::newRow("no weight") << kDictionaryHead + "长\tchang\n";
        QTest::newRow("weight not a number") << kDictionaryHead + "长\tchang\tmany\n";
        QTest::newRow("tone digit") << kDictionaryHead + "长\tchang2\t1\n";
    }
    void weightedReadingsRejectBadInput()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QVERIFY_THROWS_EXCEPTION(InputError, readWeightedReadings(writeFile(dir, content), {QStringLiteral("长")}));
    }
};

QTEST_GUILESS_MAIN(TablesPinyinTest)
#include "test_tables_pinyin.moc"
