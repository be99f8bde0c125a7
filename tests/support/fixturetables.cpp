/*
 * Builds lookup-table texts for tests. Each row is a character followed by its code or its
 * syllable, then CR LF. sample fills five stroke tables and five pinyin tables from literal rows
 * and returns them as one TableTexts value.
 */
#include "support/fixturetables.h"

namespace fixturetables {

QString strokeTable(std::initializer_list<Row> rows)
{
    QString text;
    for (const auto &[character, code] : rows)
        text += QString::fromUtf16(character) + QString::fromUtf16(code) + QStringLiteral("\r\n");
    return text;
}

QString pinyinTable(std::initializer_list<Row> rows)
{
    QString text;
    // leftJustified pads a short syllable with spaces up to six characters and leaves a longer one
    // whole, so "a" becomes "a" plus five blanks and "chuang" stays as it is.
    for (const auto &[character, syllable] : rows)
        text += QString::fromUtf16(character) + QString::fromUtf16(syllable).leftJustified(6, u' ')
            + QStringLiteral("\r\n");
    // After the last character's row comes one more row of eight spaces, then its own CR LF.
    return text + QStringLiteral("        \r\n");
}

TableTexts sample()
{
    TableTexts t;
    // Rows keep the order given, and equal codes stay separate rows, as with the three rows of
    // 25232 or the two of 12000.
    t.stroke[0] = strokeTable({{u"一", u"10000"}, {u"二", u"11000"}, {u"三", u"11100"},
                               {u"丰", u"11120"}, {u"十", u"12000"}, {u"丁", u"12000"},
                               {u"瓦", u"15540"}});
    t.stroke[1] = strokeTable({{u"丨", u"20000"}, {u"虺", u"25115"}, {u"蚶", u"25121"},
                               {u"峰", u"25232"}, {u"刿", u"25232"}, {u"峁", u"25232"},
                               {u"髋", u"25545"}});
    t.stroke[2] = strokeTable({{u"丿", u"30000"}, {u"氽", u"34124"}, {u"馔", u"35554"}});
    t.stroke[3] = strokeTable({{u"丶", u"40000"}, {u"氵", u"44100"}, {u"诶", u"45544"}});
    t.stroke[4] = strokeTable({{u"乙", u"50000"}, {u"鸶", u"55551"}});

    // A character may appear twice with different syllables, as 铛 does within this table and 焯
    // does here and in the last table.
    t.pinyin[0] = pinyinTable({{u"啊", u"a"}, {u"阿", u"a"}, {u"吖", u"a"}, {u"嗄", u"a"},
                               {u"腌", u"a"}, {u"锕", u"a"}, {u"安", u"an"}, {u"昂", u"ang"},
                               {u"办", u"ban"}, {u"虺", u"chai"}, {u"焯", u"chao"},
                               {u"铛", u"cheng"}, {u"窗", u"chuang"}, {u"铛", u"dang"},
                               {u"丁", u"ding"}, {u"二", u"er"}});
    t.pinyin[1] = pinyinTable({{u"丰", u"feng"}, {u"峰", u"feng"}, {u"虺", u"hui"},
                               {u"蚶", u"han"}, {u"刿", u"gui"}});
    t.pinyin[2] = pinyinTable({{u"峁", u"mao"}});
    t.pinyin[3] = pinyinTable({{u"三", u"san"}, {u"十", u"shi"}, {u"瓦", u"wa"}});
    t.pinyin[4] = pinyinTable({{u"一", u"yi"}, {u"乙", u"yi"}, {u"扎", u"zha"},
                               {u"占", u"zhan"}, {u"丈", u"zhang"},
                               {u"张", u"zhang"}, {u"章", u"zhang"}, {u"焯", u"zhuo"},
                               {u"字", u"zi"}});
    return t;
}

} // namespace fixturetables
