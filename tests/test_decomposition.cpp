// The root decomposition generator: the rules on characters whose roots
// are known, the code table reader, the fallback and the bad-input paths.
#include "fallback.h"
#include "generator.h"
#include "tools/common/inputerror.h"
#include "overrides.h"
#include "segmenter.h"
#include "strokedata.h"
#include "wubicodes.h"

#include <QtTest>

class TestDecomposition : public QObject {
    Q_OBJECT

private:
    RootTable m_roots;

private slots:
    void initTestCase()
    {
        m_roots = RootTable::load(QStringLiteral(LORVANE_SOURCE_DIR "/tools/decompose/roots.txt"));
    }

    void rules_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QByteArray>("classes");
        QTest::addColumn<QString>("code1");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("elements");

        QTest::newRow("two roots and key") << "字" << QByteArray("445521") << "pbf" << "two_key"
                                           << "p=0,1,2;b=3,4,5;f=key";
        QTest::newRow("enclosure closed last") << "国" << QByteArray("25112141") << "lgyi" << "three_key"
                                               << "l=0,1,7;g=2,3,4,5;y=6;i=key";
        QTest::newRow("open enclosure") << "区" << QByteArray("1345") << "aqi" << "two_key" << "q=1,2;i=key";
        QTest::newRow("root around a root") << "可" << QByteArray("12512") << "skd" << "two_key"
                                            << "s=0,4;k=1,2,3;d=key";
        QTest::newRow("enclosure inside") << "阿" << QByteArray("5212512") << "bskg" << "three_key"
                                          << "b=0,1;s=2,6;k=3,4,5;g=key";
        QTest::newRow("walk radical last") << "这" << QByteArray("4134454") << "ypi" << "two_key"
                                           << "y=0,1,2,3;p=4,5,6;i=key";
        QTest::newRow("four roots") << "键" << QByteArray("3111551111254") << "qvfp" << "four"
                                    << "q=0,1,2,3,4;v=5,6,7;f=8,9,10;p=11,12";
        QTest::newRow("more than four roots") << "博" << QByteArray("121251124124") << "fgef" << "four"
                                              << "f=0,1;g=2;e=3,4,5,6,7;f=9,10,11";
        QTest::newRow("component read whole") << "我" << QByteArray("3121534") << "trnt" << "four"
                                              << "t=0;r=1,2,3;n=4;t=5";
        QTest::newRow("力 ends on a turn") << "功" << QByteArray("12153") << "aln" << "two_key"
                                           << "a=0,1,2;l=3,4;n=key";
        QTest::newRow("戈 ends on its 丿") << "战" << QByteArray("212511534") << "hkat" << "three_key"
                                          << "h=0,1;k=2,3,4;a=5,6,7,8;t=key";
        QTest::newRow("key name") << "王" << QByteArray("1121") << "gggg" << "four"
                                  << "g=0,1,2,3;g=0,1,2,3;g=0,1,2,3;g=0,1,2,3";
        QTest::newRow("character root") << "五" << QByteArray("1251") << "gghg" << "four" << "g=0,1,2,3;g=0;h=1;g=3";
        QTest::newRow("character root ending on 丿 and a dot") << "戈" << QByteArray("1534") << "agnt" << "four"
                                                              << "a=0,1,2,3;g=0;n=1;t=2";
        QTest::newRow("two-stroke character root") << "丁" << QByteArray("12") << "sgh" << "root2" << "s=0,1;g=0;h=1";
        QTest::newRow("single stroke") << "一" << QByteArray("1") << "ggll" << "single" << "g=0;g=0;l=key;l=";
        // 垂 read whole as its review reads it: the long 丨 belongs to the
        // 土 at its foot, so 睡 ends on 土, not on 二.
        QTest::newRow("component read as its review reads it") << "睡" << QByteArray("2511131212211") << "htgf" << "four"
                                                                << "h=0,1,2,3,4;t=5;g=6;f=7,11,12";
    }

    void rules()
    {
        QFETCH(QString, character);
        QFETCH(QByteArray, classes);
        QFETCH(QString, code1);
        QFETCH(QString, type);
        QFETCH(QString, elements);

        const auto result = decomposeByRule(character, classes, code1, m_roots);
        QVERIFY(result);
        QCOMPARE(typeName(result->decomposition.type), type);
        QVERIFY(fitsCode(result->decomposition, code1, int(classes.size())));
        // 区: only the enclosed part is checked here; the enclosure itself
        // is the row's first element.
        const QString written = formatElements(result->decomposition.elements);
        if (character == QStringLiteral("区"))
            QCOMPARE(written, QStringLiteral("a=0,3;") + elements);
        else
            QCOMPARE(written, elements);
    }

    void keyMustAgreeWithLastStroke()
    {
        // 可 read as three roots with a key would need the key class 1; a
        // last letter of another class is no identification key here.
        QVERIFY(!decomposeByRule(QStringLiteral("可"), "12512", QStringLiteral("sks"), m_roots));
    }

    void touchingStrokesDecide()
    {
        // 犴: 犭 on the left, 干 on the right. By stroke classes alone the
        // third stroke could join the first of 干 as 𠂉; the strokes lie
        // apart, so 犭's 丿 stands alone and 干 stays whole.
        const std::vector<StrokeMedian> medians{
            {{300, 800}, {150, 600}},
            {{150, 700}, {300, 600}, {100, 100}},
            {{250, 500}, {100, 350}},
            {{500, 800}, {800, 800}},
            {{450, 500}, {900, 500}},
            {{675, 800}, {675, 100}},
        };
        const StrokeContacts contacts(medians);
        QVERIFY(!contacts.touch(2, 3));
        QVERIFY(contacts.connected({3, 4, 5}));
        const auto result = decomposeByRule(QStringLiteral("犴"), "353112", QStringLiteral("qtfh"), m_roots, &contacts);
        QVERIFY(result);
        QCOMPARE(formatElements(result->decomposition.elements), QStringLiteral("q=0,1;t=2;f=3,4,5;h=key"));
    }

    // A stroke that crosses an earlier root is not merged into a later one:
    // the 丨 of 聿 runs through 彐 and 二, so 律 is 彳 彐 二 丨 (four roots),
    // not 彳 彐 干 with a key. Strokes that only meet are no crossing.
    void crossingStrokeStandsAlone()
    {
        const std::vector<StrokeMedian> medians{
            {{300, 850}, {150, 700}},             // 彳
            {{300, 650}, {120, 450}},
            {{220, 520}, {220, 100}},
            {{450, 800}, {800, 800}, {800, 600}}, // 彐
            {{480, 700}, {800, 700}},
            {{450, 600}, {800, 600}},
            {{470, 450}, {830, 450}},             // 二
            {{430, 300}, {870, 300}},
            {{640, 880}, {640, 100}},             // the long 丨
        };
        const StrokeContacts contacts(medians);
        QVERIFY(contacts.crosses(8, 4));
        QVERIFY(contacts.crosses(8, 7));
        QVERIFY(!contacts.crosses(3, 4)); // 彐's turn meets its middle line at its end
        QVERIFY(!contacts.crosses(0, 1));

        const auto withGeometry = decomposeByRule(QStringLiteral("律"), "332511112", QStringLiteral("tvfh"), m_roots, &contacts);
        QVERIFY(withGeometry);
        QCOMPARE(formatElements(withGeometry->decomposition.elements), QStringLiteral("t=0,1,2;v=3,4,5;f=6,7;h=8"));
        // By stroke classes alone, the larger root first.
        const auto byClasses = decomposeByRule(QStringLiteral("律"), "332511112", QStringLiteral("tvfh"), m_roots);
        QVERIFY(byClasses);
        QCOMPARE(formatElements(byClasses->decomposition.elements), QStringLiteral("t=0,1,2;v=3,4,5;f=6,7,8;h=key"));
    }

    void noRuleFitsAStrangeCode()
    {
        QVERIFY(!decomposeByRule(QStringLiteral("字"), "445521", QStringLiteral("mmmm"), m_roots));
    }

    void fallbackSpellsTheCode_data()
    {
        QTest::addColumn<QByteArray>("classes");
        QTest::addColumn<QString>("code1");
        QTest::newRow("four letters") << QByteArray("21112111") << "djdd";
        QTest::newRow("three letters, key") << QByteArray("45434") << "nte";
        QTest::newRow("fewer strokes than letters") << QByteArray("52") << "bnhn";
    }

    void fallbackSpellsTheCode()
    {
        QFETCH(QByteArray, classes);
        QFETCH(QString, code1);
        const Decomposition decomposition = fallbackDecomposition(classes, code1);
        QVERIFY(fitsCode(decomposition, code1, int(classes.size())));
    }

    void codeTable()
    {
        const QByteArray text = "---\nname: wubi86\n...\n"
                                "国\tl\t410863159\tlg\n"
                                "国\tlgyi\t526000000\n"
                                "国\tzlgy\t999999999999\n"
                                "国\tlgy\t526000000\n"
                                "国家\tlgpe\t1\n"
                                "厂\tdgtt\t5\n"
                                "厂\tdgt\t7\n"
                                "厂\tdggt\t9.5\n";
        const auto codes = parseWubiCodes(text, QStringLiteral("codes"));
        QCOMPARE(codes.value(QStringLiteral("国")).code1, QStringLiteral("lgyi"));
        QCOMPARE(codes.value(QStringLiteral("国")).shorts, (QStringList{"l", "lgy"}));
        QCOMPARE(codes.value(QStringLiteral("厂")).code1, QStringLiteral("dggt"));
        QVERIFY(!codes.contains(QStringLiteral("国家")));
    }

    void badInputNamesFileAndLine_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("where");
        QTest::newRow("code without letters") << "codes" << QByteArray("...\n字\tpbf\t1\n字\t12\t1\n") << "in:3:";
        QTest::newRow("weight not a number") << "codes" << QByteArray("...\n字\tpbf\tmany\n") << "in:2:";
        QTest::newRow("stroke class 6") << "classes" << QByteArray("字\t445521\n一\t6\n") << "in:2:";
        QTest::newRow("character twice") << "classes" << QByteArray("一\t1\n一\t1\n") << "in:2:";
        QTest::newRow("root without classes") << "roots" << QByteArray("# roots\ng 王\n") << "in:2:";
        QTest::newRow("wrap without tail") << "roots" << QByteArray("l 囗 25 wrap\n") << "in:1:";
        QTest::newRow("component stroke out of range") << "roots" << QByteArray("* 非 2111 d=0,9\n") << "in:1:";
        QTest::newRow("override of unknown type") << "overrides" << QByteArray("一\tfive\tg=0\n") << "in:1:";
        QTest::newRow("override elements") << "overrides" << QByteArray("\n一\tsingle\tg=x\n") << "in:2:";
    }

    void badInputNamesFileAndLine()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, text);
        QFETCH(QString, where);
        const QString file = QStringLiteral("in");
        try {
            if (kind == QLatin1String("codes"))
                parseWubiCodes(text, file);
            else if (kind == QLatin1String("classes"))
                parseStrokeClasses(text, file);
            else if (kind == QLatin1String("roots"))
                RootTable::parse(text, file);
            else
                parseOverrides(text, file);
            QFAIL("bad input was accepted");
        } catch (const InputError &error) {
            QVERIFY2(QString::fromStdString(error.what()).startsWith(where), error.what());
        }
    }

    void generatorUsesOverridesAndRejectsBadOnes()
    {
        GeneratorInput input;
        input.characters = QStringList{"可"};
        input.codes.insert(QStringLiteral("可"), CharacterCodes{QStringLiteral("skd"), {QStringLiteral("sk")}});
        input.strokeClasses.insert(QStringLiteral("可"), "12512");
        input.roots = &m_roots;

        auto records = generateDecompositions(input);
        QCOMPARE(records.at(0).source, QStringLiteral("rule"));
        QVERIFY(formatDecompositionFile(records).contains("\n可\tskd\tsk\ttwo_key\ts=0,4;k=1,2,3;d=key\trule\n"));

        input.overrides = parseOverrides("可\ttwo_key\ts=0,1,4;k=2,3;d=key\n", QStringLiteral("o"));
        records = generateDecompositions(input);
        QCOMPARE(records.at(0).source, QStringLiteral("override"));

        // An override that spells another code, names a stroke the
        // character does not have, or names a character outside the set
        // stops the run.
        for (const QByteArray &bad : {QByteArray("可\ttwo_key\ts=0,4;k=1,2,3;g=key\n"),
                                      QByteArray("可\ttwo_key\ts=0,5;k=1,2,3;d=key\n")}) {
            input.overrides = parseOverrides(bad, QStringLiteral("o"));
            QVERIFY_THROWS_EXCEPTION(InputError, generateDecompositions(input));
        }

        input.overrides = parseOverrides("字\ttwo_key\tp=0,1,2;b=3,4,5;f=key\n", QStringLiteral("o"));
        QVERIFY_THROWS_EXCEPTION(InputError, generateDecompositions(input));

        input.overrides.clear();
        input.strokeClasses.clear();
        QVERIFY_THROWS_EXCEPTION(InputError, generateDecompositions(input));
    }

    // Where readings spell the same code and fit alike, the larger roots
    // first would read 今's 丶 乛 as 讠. The characters whose code decides
    // read 今 as 人 丶 乛 (今 wynb, 含 wynk, 念 wynn), so 吟 and 稔 take that
    // rival; the component must be the same over the root after it too (含
    // ends on 口, 稔 on 心), and without such a character 讠 stays and the
    // rival is only listed.
    void rivalsSettledByFamily_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("decided"); // characters whose code decides
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QString>("source");
        QTest::newRow("吟 as 今") << "吟" << "今含念" << "k=0,1,2;w=3,4;y=5;n=6" << "family";
        QTest::newRow("稔 as 念") << "稔" << "念" << "t=0,1,2,3,4;w=5,6;y=7;n=9,10,11,12" << "family";
        QTest::newRow("稔 unlike 含") << "稔" << "含" << "t=0,1,2,3,4;w=5,6;y=7,8;n=9,10,11,12" << "rule";
        QTest::newRow("吟 alone") << "吟" << "" << "k=0,1,2;w=3,4;y=5,6;n=key" << "rule";
    }
    void rivalsSettledByFamily()
    {
        QFETCH(QString, character);
        QFETCH(QString, decided);
        QFETCH(QString, elements);
        QFETCH(QString, source);
        const QHash<QString, QPair<QString, QByteArray>> known{
            {QStringLiteral("今"), {QStringLiteral("wynb"), "3445"}},
            {QStringLiteral("含"), {QStringLiteral("wynk"), "3445251"}},
            {QStringLiteral("念"), {QStringLiteral("wynn"), "34454544"}},
            {QStringLiteral("吟"), {QStringLiteral("kwyn"), "2513445"}},
            {QStringLiteral("稔"), {QStringLiteral("twyn"), "3123434454544"}},
        };
        GeneratorInput input;
        input.roots = &m_roots;
        for (const QChar c : decided + character) {
            const QString ch(c);
            input.characters << ch;
            input.codes.insert(ch, CharacterCodes{known[ch].first, {}});
            input.strokeClasses.insert(ch, known[ch].second);
            input.medians.insert(ch, loadStrokeMedians(QStringLiteral(LORVANE_SOURCE_DIR "/tests/data/outlines"), ch));
        }
        const auto records = generateDecompositions(input);
        const DecompositionRecord &record = records.back();
        QCOMPARE(formatElements(record.decomposition.elements), elements);
        QCOMPARE(record.source, source);
        QCOMPARE(record.rivals.size(), size_t(1));
        if (source == QLatin1String("family"))
            QCOMPARE(record.familyEvidence.join(QString()), decided);
        for (size_t i = 0; i + 1 < records.size(); ++i)
            QVERIFY2(records[i].rivals.empty(), qPrintable(records[i].character)); // the code decides
    }

    void missingStrokeData()
    {
        QTemporaryDir folder;
        QVERIFY_THROWS_EXCEPTION(InputError, loadStrokeMedians(folder.path(), QStringLiteral("字")));
        QFile file(folder.filePath(QStringLiteral("字.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"strokes": ["M 0 0"], "medians": [[[0, 0], [1, 1]], [[2, 2], [3, 3]]]})");
        file.close();
        QCOMPARE(loadStrokeMedians(folder.path(), QStringLiteral("字")).size(), size_t(2));
    }
};

QTEST_GUILESS_MAIN(TestDecomposition)
#include "test_decomposition.moc"
