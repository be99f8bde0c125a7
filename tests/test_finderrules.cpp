/*
 * Checks the rules that turn what the user enters into search keys, and the finders that walk the
 * lookup tables, using the fixed sample tables from fixturetables instead of shipped data. Several
 * slots test a helper (charactersOf, pinyinkey, strokecode, syllableList) next to the Finders
 * method that relies on it, so the two cannot drift apart unnoticed. Data-driven slots keep their
 * cases in a _data method. There, a null expected string marks "nothing written" or "no table
 * searched", which is kept apart from an empty result. Finders is built fresh for each case and
 * queried twice, so a second walk must give the same answer as the first.
 */
#include "lookup/finders.h"
#include "lookup/pinyinkey.h"
#include "lookup/strokecode.h"
#include "lookup/strokehelp.h"
#include "lookup/syllablelist.h"
#include "lookup/tables.h"
#include "lookup/textpositions.h"
#include "support/fixturetables.h"

#include <QTest>

class FinderRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void charactersOfCountsPairsAsOne()
    {
        // A character outside the basic plane is one character, as
        // characterAt counts; a lone half of a pair is one too.
        const QString text = QStringLiteral("字𠀀 a") + QChar(0xD800);
        const QStringList characters = charactersOf(text);
        QCOMPARE(characters, QStringList({QStringLiteral("字"), QStringLiteral("𠀀"), QStringLiteral(" "),
                                          QStringLiteral("a"), QString(QChar(0xD800))}));
        // characterAt counts from 1, hence i + 1. This ties the two helpers together, so the pair
        // 𠀀 and the lone 0xD800 must land at the same positions in both.
        for (qsizetype i = 0; i < characters.size(); ++i)
            QCOMPARE(characters[i], characterAt(text, i + 1));
        QCOMPARE(characters.size(), characterCount(text));
        QVERIFY(charactersOf(QString()).isEmpty());
    }

    // The key is the trimmed syllable padded with blanks to six characters: zhang (5) gains one
    // blank, zhuang (6) none, and seven characters or none give no key. Length counts QChars, so
    // four Chinese characters gain two blanks, while case and inner blanks pass through untouched.
    void pinyinSearchKey_data()
    {
        QTest::addColumn<QString>("trimmed");
        QTest::addColumn<QString>("key"); // null: nothing is written
        QTest::newRow("one letter") << "a" << "a     ";
        QTest::newRow("five") << "zhang" << "zhang ";
        QTest::newRow("six stands as is") << "zhuang" << "zhuang";
        QTest::newRow("seven writes nothing") << "zhuangx" << QString();
        QTest::newRow("empty writes nothing") << "" << QString();
        QTest::newRow("upper case is kept") << "ZHANG" << "ZHANG ";
        QTest::newRow("inner blank is kept") << "zh ang" << "zh ang";
        QTest::newRow("characters count, not bytes") << QStringLiteral("输入拼音") << QStringLiteral("输入拼音  ");
    }
    void pinyinSearchKey()
    {
        QFETCH(QString, trimmed);
        QFETCH(QString, key);
        const std::optional<QString> written = pinyinkey::searchKey(trimmed);
        // Finders::syllableKey must agree with pinyinkey::searchKey in every row, including the
        // rows that give no value.
        QCOMPARE(Finders::syllableKey(trimmed), written);
        QCOMPARE(written.has_value(), !key.isNull());
        if (written)
            QCOMPARE(*written, key);
    }

    void pinyinTableByFirstLetter()
    {
        const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
        // The 26 entries split the alphabet into five tables: a–e table 0, f–k table 1, l–q table
        // 2, r–x table 3 and y–z table 4.
        const QList<int> tables{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2,
                                2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4};
        for (qsizetype i = 0; i < letters.size(); ++i)
            QCOMPARE(pinyinkey::tableFor(letters[i]), std::optional<int>(tables[i]));
        // Only lower-case ASCII letters pick a table. Upper case, digits, a blank, a CJK
        // character, ü, and the neighbours of a–z (` before a, { after z) give none.
        for (QChar other : QStringLiteral("AZ0 字ü{`"))
            QVERIFY(!pinyinkey::tableFor(other));
    }

    void syllableListInOrderOfFirstAppearance()
    {
        const TableTexts tables = fixturetables::sample();
        const QStringList list = syllableList(tables.pinyin);
        // The order is first appearance across the sample tables, not alphabetical, which is why
        // hui comes before han and gui.
        QCOMPARE(list, (QStringList{"a", "an", "ang", "ban", "chai", "chao", "cheng", "chuang", "dang",
                                    "ding", "er", "feng", "hui", "han", "gui", "mao", "san", "shi",
                                    "wa", "yi", "zha", "zhan", "zhang", "zhuo", "zi"}));
        // Empty or damaged tables give what they hold and never a blank entry.
        const std::array<QString, 5> damaged{QString(), QStringLiteral("x"), QStringLiteral("字ab\r\n  \n"),
                                             QStringLiteral("\r\n\r\n"), QStringLiteral("字")};
        // Of all five texts only ab comes out. The 字 in front of it on its line is not kept, and
        // the blank-only and CRLF-only lines, the lone x and the lone 字 add nothing.
        QCOMPARE(syllableList(damaged), QStringList{"ab"});
    }

    // Each picker maps to one digit: 一 1, 丨 2, 丿 3, 丶 4, 乙 5 and a blank 0. So the help example
    // 丨乙丨丿丨 reads 25232, and a blank first picker gives a leading 0.
    void strokePickerReading_data()
    {
        QTest::addColumn<QStringList>("pickers");
        QTest::addColumn<QString>("characters");
        QTest::addColumn<QString>("code");
        QTest::newRow("all blank, as at start") << QStringList{" ", " ", " ", " ", " "} << "     " << "00000";
        QTest::newRow("the help example")
            << QStringList{"丨", "乙", "丨", "丿", "丨"} << "丨乙丨丿丨" << "25232";
        QTest::newRow("first blank") << QStringList{" ", "丨", " ", " ", " "} << " 丨   " << "02000";
        QTest::newRow("blank between strokes")
            << QStringList{"一", " ", "丨", " ", " "} << "一 丨  " << "10200";
        QTest::newRow("every stroke") << QStringList{"一", "丨", "丿", "丶", "乙"} << "一丨丿丶乙" << "12345";
        // Picker text that is not exactly one stroke reads as a blank and so as 0, whether it is a
        // letter, two strokes, a stroke with a trailing blank or an empty text.
        QTest::newRow("typed text reads as blank")
            << QStringList{"一", "a", "一一", "丨 ", ""} << "一    " << "10000";
        // Only the exact stroke characters count: a bar, a katakana long mark, a full-width digit
        // and 乚 all fall back to blank.
        QTest::newRow("look-alikes are not strokes")
            << QStringList{"丨", "|", "ー", "１", "乚"} << "丨    " << "20000";
    }
    void strokePickerReading()
    {
        QFETCH(QStringList, pickers);
        QFETCH(QString, characters);
        // The list is copied into the fixed-size array that pickerCharacters and
        // Finders::strokeCode take.
        std::array<QString, strokecode::kPickers> texts;
        std::copy(pickers.begin(), pickers.end(), texts.begin());
        QCOMPARE(strokecode::pickerCharacters(texts), characters);
        // Going in two steps (pickerCharacters, then digits) and calling Finders::strokeCode
        // directly must give the same code.
        QTEST(strokecode::digits(characters), "code");
        QTEST(Finders::strokeCode(texts), "code");
    }

    void strokeTableByFirstDigit()
    {
        // The first digit picks the table, 1 giving table 0 and 5 giving table 4. A leading 0
        // (first stroke blank), a 6 or an empty code picks none.
        QCOMPARE(strokecode::tableFor(QStringLiteral("10000")), std::optional<int>(0));
        QCOMPARE(strokecode::tableFor(QStringLiteral("55551")), std::optional<int>(4));
        for (const QString &none : {QStringLiteral("02000"), QStringLiteral("60000"), QString()})
            QVERIFY(!strokecode::tableFor(none));
    }

    void pickerItems()
    {
        // The first picker offers only the five strokes; every later picker adds a blank item
        // after them.
        QCOMPARE(strokecode::pickerItems(0), (QStringList{"一", "丨", "丿", "丶", "乙"}));
        for (int picker = 1; picker < strokecode::kPickers; ++picker)
            QCOMPARE(strokecode::pickerItems(picker), (QStringList{"一", "丨", "丿", "丶", "乙", " "}));
    }

    // The finders over the sample tables: the table a key picks, every match
    // in table order, and the search run to its end each time.
    void candidates_data()
    {
        QTest::addColumn<bool>("strokes"); // a stroke code, else a syllable key
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("candidates"); // null: no table is searched
        // Each candidate is followed by one blank. A key that reaches a table but matches nothing
        // gives "" (10200), while one that picks no table gives no value (02000).
        QTest::newRow("the help example") << true << "25232" << "峰 刿 峁 ";
        // The zeros from trailing blank pickers are part of the key and must match as written.
        QTest::newRow("trailing blanks count") << true << "12000" << "十 丁 ";
        QTest::newRow("last row of a table") << true << "15540" << "瓦 ";
        QTest::newRow("a code no character has") << true << "10200" << "";
        QTest::newRow("first stroke blank") << true << "02000" << QString();
        QTest::newRow("a syllable") << false << "zhang " << "丈 张 章 ";
        // Syllable keys match the whole six-character field, so "an    " finds only 安 although ang
        // also begins with an.
        QTest::newRow("a whole field only") << false << "an    " << "安 ";
        QTest::newRow("six letters") << false << "chuang" << "窗 ";
        QTest::newRow("no such syllable") << false << "zh ang" << "";
        // ZHANG passes through searchKey unchanged, but tableFor rejects upper case, so no table
        // is searched.
        QTest::newRow("upper case picks no table") << false << "ZHANG " << QString();
        QTest::newRow("a character picks no table") << false << "字     " << QString();
    }
    void candidates()
    {
        QFETCH(bool, strokes);
        QFETCH(QString, key);
        QFETCH(QString, candidates);
        Finders finders(fixturetables::sample());
        for (int twice = 0; twice < 2; ++twice) { // the second walk starts from the top again
            const std::optional<QString> found
                = strokes ? finders.candidatesOfStrokeCode(key) : finders.candidatesOfSyllable(key);
            QCOMPARE(found.has_value(), !candidates.isNull());
            if (found)
                QCOMPARE(*found, candidates);
            QVERIFY(!finders.lastStepFound());
        }
    }

    // When a character appears in two rows of one table, the later row's reading is returned. When
    // it appears in two tables, the first table's reading is returned.
    void readings_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("reading");
        QTest::newRow("one reading") << "字" << "zi    ";
        QTest::newRow("two in one table: the last row") << "铛" << "dang  ";
        QTest::newRow("in two tables: the first table") << "虺" << "chai  ";
        QTest::newRow("only in the last table") << "章" << "zhang ";
        QTest::newRow("in no table") << "氵" << "";
        // Only a single whole character is looked up; a single ASCII letter or two characters give
        // an empty reading.
        QTest::newRow("a single-byte key") << "a" << "";
        QTest::newRow("several characters") << "字一" << "";
    }
    void readings()
    {
        QFETCH(QString, key);
        Finders finders(fixturetables::sample());
        QTEST(finders.readingOf(key), "reading");
        // readingOf also leaves lastStepFound false, and the repeated call must return the same
        // reading.
        QVERIFY(!finders.lastStepFound());
        QTEST(finders.readingOf(key), "reading");
    }

    void strokeHelpText()
    {
        QCOMPARE(strokehelp::title(), QStringLiteral("笔画输入提示！"));
        const QString prompt = strokehelp::prompt();
        // The prompt is checked by shape, not in full: 97 QChars and five "\n\r" pairs. Since
        // there are exactly five \n and five \r, every line break is LF then CR, with no other
        // breaks.
        QCOMPARE(prompt.size(), 97);
        QVERIFY(prompt.startsWith(QStringLiteral("笔画输入方法是：汉字第一笔画＋")));
        QCOMPARE(prompt.count(QStringLiteral("\n\r")), 5);
        QCOMPARE(prompt.count(u'\n'), 5);
        QCOMPARE(prompt.count(u'\r'), 5);
        // The blank line before the example, and the one before the note, are each two pairs in a
        // row.
        QVERIFY(prompt.contains(QStringLiteral("；\n\r\n\r例如，你要输入“峰”字")));
        QVERIFY(prompt.contains(QStringLiteral("“丨”\n\r\n\r注意，")));
        QVERIFY(prompt.endsWith(QStringLiteral("代表所有的“折”笔画！\n\r")));
    }
};

// Only a QCoreApplication is needed here, unlike the flood-fill tests, which paint images.
QTEST_GUILESS_MAIN(FinderRulesTest)
#include "test_finderrules.moc"
