#include "tools/tablegen/handsettled.h"

#include <QHash>

const HandSettlement *handSettlement(QChar c)
{
    static const QHash<QChar, HandSettlement> settled{
        // Both sequences fit; the later one writes the second 丶 of 宀 as
        // 竖, unlike every other character with 宀. The earlier one, with
        // its 竖钩 as 2.
        {QChar(u'字'), {QStringLiteral("445521"), QStringLiteral("宀 as 丶丶乛, as in every other character with 宀")}},
        // Both fit; the later one starts the 月 with 竖, unlike 腾, 滕, 螣
        // and every other character with 月 on the left.
        {QChar(u'塍'), {QStringLiteral("3511431134121"), QStringLiteral("月 begins with 丿, as in 腾 and 滕")}},
        // The dictionary writes the 母 of 毒 with four strokes, as 毋; the
        // outline has five (乚 𠃌 丶 一 丶). The rest is the dictionary's.
        {QChar(u'纛'), {QStringLiteral("1121554142511112343554234"),
                        QStringLiteral("母 in five strokes, as the outline writes it")}},

        // The stroke dictionary is right; the cross-check source is not.
        {QChar(u'炽'), {QStringLiteral("433425134"), QStringLiteral("八 begins with 丿, not 丶")}},
        {QChar(u'德'), {QStringLiteral("332122522114544"), QStringLiteral("十 is 一 丨, not 一 丿")}},
        {QChar(u'撅'), {QStringLiteral("121134315233534"), QStringLiteral("the long middle stroke of 屰 is 丨, not 一")}},
        {QChar(u'膝'), {QStringLiteral("351112343424134"), QStringLiteral("氺 is 丨 丶 提 丿 丶, its fourth a 丿")}},
        {QChar(u'黏'), {QStringLiteral("31234342413421251"), QStringLiteral("氺 is 丨 丶 提 丿 丶, its fourth a 丿")}},
        {QChar(u'邶'), {QStringLiteral("2113552"), QStringLiteral("北 is 丨 一 提 丿 乚, its fourth a 丿")}},
        {QChar(u'搿'), {QStringLiteral("31123412513112"), QStringLiteral("the first 手 ends with 竖钩, as the outline draws it")}},
        {QChar(u'皙'), {QStringLiteral("1234331232511"), QStringLiteral("白 in five strokes; the cross-check source has one stroke too few")}},
        {QChar(u'麟'), {QStringLiteral("41352211535431234354152"), QStringLiteral("鹿 ends 乚 丿 乚, its tenth stroke a 丿")}},

        // The cross-check source is right, and neither sequence of the
        // stroke dictionary is.
        {QChar(u'剿'), {QStringLiteral("5552511123422"), QStringLiteral("果 is 日 木, and 刂 ends with 竖钩 (2)")}},
        {QChar(u'凝'), {QStringLiteral("4135311345452134"), QStringLiteral("矢 is 丿 一 一 丿 丶")}},
        {QChar(u'酆'), {QStringLiteral("21112111252125143152"), QStringLiteral("each 丰 of the top written 丨 then 三, as the outline draws it")}},
        {QChar(u'萏'), {QStringLiteral("12235321511"), QStringLiteral("臼 is 丿 丨 一 𠃌 一 一")}},
        {QChar(u'蓐'), {QStringLiteral("1221311534124"), QStringLiteral("辰 is 一 丿 一 一 𠄌 丿 ㇏, then 寸")}},
        {QChar(u'廨'), {QStringLiteral("4133535112533112"), QStringLiteral("角 is 丿 𠃌 丿 𠃌 一 一 丨")}},
        {QChar(u'彘'), {QStringLiteral("551153113435"), QStringLiteral("彑, the left 匕 (一 乚), 矢, then the right 匕 (丿 乚)")}},
        {QChar(u'镧'), {QStringLiteral("31115425125431234"), QStringLiteral("门 first, then 柬 (一 丨 𠃌 丶 丿 一 丨 丿 丶)")}},
        {QChar(u'舢'), {QStringLiteral("335414252"), QStringLiteral("山 ends with 丨")}},
        {QChar(u'霈'), {QStringLiteral("145244444411252"), QStringLiteral("雨 on top is 一 丶 乛 丨 and four 丶, as in 霜")}},
        {QChar(u'鼷'), {QStringLiteral("32151154454453443554134"), QStringLiteral("爫 is 丿 丶 丶 丿")}},
    };
    const auto it = settled.constFind(c);
    return it == settled.constEnd() ? nullptr : &it.value();
}

bool checkedWithoutCrossCheck(QChar c)
{
    // Each has the strokes of the standard: 匚 一 乚, 亠 丶 一, 丬 丶 提 丨,
    // 屮 𠃊 丨 丨, 礻 丶 𠃌 丨 丶, 疒 丶 一 丿 丶 提, 衤 丶 𠃌 丨 丿 丶...
    static const QString checked = QStringLiteral("丨丿丶匚刂亠冫冖讠卩阝廴艹扌彳彡犭夂饣忄丬氵宀辶彐屮纟灬礻疒衤");
    return checked.contains(c);
}
