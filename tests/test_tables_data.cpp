/*
 * Checks the embedded stroke and pinyin tables against the resource files on disk, against the
 * table checks, and against hand-picked rows. Every test goes through tables(), which returns one
 * kind's five texts as a fresh list that a test may edit freely. Rows end in CR LF and start with
 * their character. Stroke rows continue with a five-digit code; pinyin rows continue with the
 * syllable padded with blanks. The fault tests alter one row in such a copy and expect the checks
 * to report at least one problem.
 */
#include "lookup/tables.h"
#include "tools/common/gb2312.h"
#include "tools/tablegen/tablechecks.h"

#include <QFile>
#include <QTest>

namespace {

// The tables as the program embeds them.
QStringList tables(const QString &kind)
{
    // The result is built from the iterators into a new QStringList, so callers such as
    // checksCatchFaults can change it without touching the embedded data.
    const TableTexts embedded = loadEmbeddedTables();
    // Any kind other than "stroke" selects the pinyin tables; the name is not otherwise checked.
    const auto &texts = kind == QLatin1String("stroke") ? embedded.stroke : embedded.pinyin;
    return QStringList(texts.begin(), texts.end());
}

// The row of c in the given tables, without its CR LF, or an empty text.
QString rowOf(const QStringList &texts, QChar c)
{
    // Searches the tables in order and returns the first row whose first character is c, so a
    // character listed twice yields only its earliest row.
    for (const QString &text : texts) {
        // Splitting on CR LF leaves an empty piece after the last terminator; the isEmpty test
        // skips it before row[0] is read.
        for (const QString &row : text.split(QStringLiteral("\r\n"))) {
            if (!row.isEmpty() && row[0] == c)
                return row;
        }
    }
    // An absent character gives this empty text, which then fails the QCOMPARE in strokeCodes or
    // readings.
    return QString();
}

} // namespace

// Each _data slot supplies rows to the slot of the same name without the suffix, which reads them
// with QFETCH.
class TablesDataTest : public QObject
{
    Q_OBJECT
private slots:
    // The program embeds each table file as it stands, one character a
    // position.
    void embeddedTablesAreTheTableFiles()
    {
        // Each kind has five files numbered 1 to 5, and file k is compared with the table at index
        // k - 1.
        for (const char *kind : {"stroke", "pinyin"}) {
            const QStringList embedded = tables(QLatin1String(kind));
            for (int k = 1; k <= 5; ++k) {
                // The macro is pasted in front of the literal path, so the files are read from the
                // source directory.
                QFile file(QStringLiteral(LORVANE_SOURCE_DIR "/resources/tables/%1-%2.txt")
                               .arg(QLatin1String(kind))
                               .arg(k));
                // A missing file fails here rather than being compared as empty text.
                QVERIFY(file.open(QIODevice::ReadOnly));
                // The file is decoded as UTF-8 and compared whole, so line endings and the final
                // row must match exactly.
                QCOMPARE(embedded[k - 1], QString::fromUtf8(file.readAll()));
            }
        }
    }

    // Runs checkStrokeTables and checkPinyinTables over the embedded texts with the GB 2312
    // character set and expects no reports, then spot-checks the syllable list taken from the
    // pinyin tables.
    void embeddedTablesPassTheirChecks()
    {
        const QStringList strokes = tables(QStringLiteral("stroke"));
        const QStringList pinyin = tables(QStringLiteral("pinyin"));
        // All ten texts, five of each kind, must hold something before their content is checked.
        for (const QString &text : strokes + pinyin)
            QVERIFY(!text.isEmpty());
        QCOMPARE(checkStrokeTables(strokes, gb2312::characters()), QStringList());
        QCOMPARE(checkPinyinTables(pinyin, gb2312::characters()), QStringList());
        QStringList problems;
        // syllableList reports trouble through problems, which must stay empty.
        const QStringList syllables = syllableList(pinyin, &problems);
        QCOMPARE(problems, QStringList());
        QVERIFY(syllables.contains(QStringLiteral("zhuang")));
        // The list follows table order, so finding an before ang confirms the shorter syllable is
        // placed first.
        QVERIFY(syllables.indexOf(QStringLiteral("an")) < syllables.indexOf(QStringLiteral("ang")));
        for (const char *syllable : {"dia", "m", "ng"})
            QVERIFY2(syllables.contains(QLatin1String(syllable)), syllable);
    }

    // The stroke finder lists a code's characters in table order: the
    // level 1 characters of GB 2312 first, the most used first, then those
    // of level 2 in code order.
    void candidateOrder_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<bool>("whole"); // the whole group, or only its first characters
        QTest::newRow("一 丨") << QStringLiteral("12000") << QStringLiteral("十丁") << true;
        QTest::newRow("the help's example, 峰") << QStringLiteral("25232") << QStringLiteral("峰刿峁峤峥嵛") << true;
        QTest::newRow("second largest group") << QStringLiteral("25114") << QStringLiteral("是时") << false;
    }
    void candidateOrder()
    {
        QFETCH(QString, code);
        QFETCH(QString, listed);
        QFETCH(bool, whole);
        QString found;
        for (const QString &text : tables(QStringLiteral("stroke"))) {
            for (const QString &row : text.split(QStringLiteral("\r\n"))) {
                // mid(1) drops the character and leaves the code; the empty piece after the final
                // CR LF gives an empty text and never matches.
                if (row.mid(1) == code)
                    found += row[0];
            }
        }
        // In a partial case, found is cut to listed's length, so 25114 passes when its group
        // begins 是时, whatever follows.
        QCOMPARE(whole ? found : found.left(listed.size()), listed);
    }

    void strokeCodes_data()
    {
        QTest::addColumn<QString>("row");
        QTest::newRow("one stroke") << QStringLiteral("一10000");
        QTest::newRow("turning stroke alone") << QStringLiteral("乙50000");
        QTest::newRow("vertical hook is 2") << QStringLiteral("丁12000");
        QTest::newRow("hook first") << QStringLiteral("小23400");
        QTest::newRow("hook in the middle") << QStringLiteral("子52100");
        QTest::newRow("four strokes") << QStringLiteral("水25340");
        QTest::newRow("first four and last") << QStringLiteral("字44551");
        QTest::newRow("zeros at the end") << QStringLiteral("丰11120");
        QTest::newRow("long character") << QStringLiteral("峰25232");
        // 竖钩 in 矛 is 2, 木 ends with 丶.
        QTest::newRow("rou") << QStringLiteral("柔54524");
        QTest::newRow("mao") << QStringLiteral("瞀54521");
        // 丬 is 丶 提 丨, 又 ends with 捺.
        QTest::newRow("qin") << QStringLiteral("寝44544");
        // 羽 ends with 提.
        QTest::newRow("han") << QStringLiteral("翰12251");
        // 雨 on top is 一 丶 乛 丨.
        QTest::newRow("pei") << QStringLiteral("霈14522");
        QTest::newRow("shuang") << QStringLiteral("霜14521");
        QTest::newRow("ran") << QStringLiteral("冉25211");
    }
    void strokeCodes()
    {
        QFETCH(QString, row);
        // row[0] is the character, and its whole embedded row, code included, must equal row.
        QCOMPARE(rowOf(tables(QStringLiteral("stroke")), row[0]), row);
    }

    void readings_data()
    {
        QTest::addColumn<QString>("row");
        // The syllable fills a six-character field padded with blanks, so zi carries four trailing
        // spaces and chuang none.
        QTest::newRow("tone removed") << QStringLiteral("字zi    ");
        QTest::newRow("u umlaut as u") << QStringLiteral("女nu    ");
        QTest::newRow("ue") << QStringLiteral("略lue   ");
        QTest::newRow("six letters") << QStringLiteral("床chuang");
        QTest::newRow("component form") << QStringLiteral("氵shui  ");
        // Mainland usage, where Unihan's first reading leans elsewhere.
        QTest::newRow("zhu") << QStringLiteral("著zhu   ");
        QTest::newRow("zhen") << QStringLiteral("帧zhen  ");
        QTest::newRow("dia") << QStringLiteral("嗲dia   ");
        QTest::newRow("chang") << QStringLiteral("长chang ");
        QTest::newRow("m") << QStringLiteral("呒m     ");
        QTest::newRow("component not its typing key") << QStringLiteral("宀mian  ");
    }
    void readings()
    {
        QFETCH(QString, row);
        // The trailing blanks are part of the comparison, so the padding width is checked too.
        QCOMPARE(rowOf(tables(QStringLiteral("pinyin")), row[0]), row);
    }

    // The checks must catch what a broken generator would write.
    void checksCatchFaults_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // from is replaced with to in the 1-based table numbered table; swapped, lost and doubled
        // rows must each be caught.
        QTest::newRow("stroke rows swapped") << "stroke" << 1 << "一10000\r\n二11000\r\n" << "二11000\r\n一10000\r\n";
        QTest::newRow("stroke row lost") << "stroke" << 1 << "二11000\r\n" << "";
        QTest::newRow("stroke row twice") << "stroke" << 1 << "二11000\r\n" << "二11000\r\n二11000\r\n";
        QTest::newRow("stroke zero inside") << "stroke" << 1 << "丰11120" << "丰11020";
        QTest::newRow("stroke LF only") << "stroke" << 1 << "一10000\r\n" << "一10000\n";
        // Table k holds the codes beginning with digit k, so a code of 10000 in table 2 must be
        // caught.
        QTest::newRow("stroke wrong table") << "stroke" << 2 << "丨20000" << "丨10000";
        QTest::newRow("pinyin an after ang") << "pinyin" << 1 << "啊a     \r\n" << "啊ang   \r\n";
        QTest::newRow("pinyin capital") << "pinyin" << 5 << "压ya    " << "压Ya    ";
        QTest::newRow("pinyin field short") << "pinyin" << 5 << "压ya    " << "压ya   ";
        QTest::newRow("pinyin wrong table") << "pinyin" << 2 << "发fa    " << "发ea    ";
        // Each pinyin table ends with a blank row; deleting it must be reported.
        QTest::newRow("pinyin closing row lost") << "pinyin" << 3 << "        \r\n" << "";
    }
    void checksCatchFaults()
    {
        QFETCH(QString, kind);
        QFETCH(int, table);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QStringList texts = tables(kind);
        QString &text = texts[table - 1];
        // The deletion cases for pinyin take the last match, where the blank closing row sits; all
        // other cases take the first match.
        const qsizetype at = kind == QLatin1String("pinyin") && to.isEmpty() ? text.lastIndexOf(from) : text.indexOf(from);
        // A fixture that no longer matches the tables fails here, so no case can pass without its
        // edit being made.
        QVERIFY2(at >= 0, "fixture row not found");
        text.replace(at, from.size(), to);
        const QStringList problems = kind == QLatin1String("stroke")
            ? checkStrokeTables(texts, gb2312::characters())
            : checkPinyinTables(texts, gb2312::characters());
        QVERIFY(!problems.isEmpty());
    }

    void syllableRowsApartAreCaught()
    {
        QStringList texts = tables(QStringLiteral("pinyin"));
        // A second run of "a" rows after the "ai" rows.
        texts[0].insert(texts[0].indexOf(QStringLiteral("an    ")) - 1, QStringLiteral("吖a     \r\n"));
        QStringList problems;
        // The returned list is ignored; only the reported problems matter here.
        syllableList(texts, &problems);
        QVERIFY(!problems.isEmpty());
    }
};

// Runs the slots under a core application without a GUI.
QTEST_GUILESS_MAIN(TablesDataTest)
#include "test_tables_data.moc"
