#include "tools/tablegen/handsettled.h"

#include <QHash>

const HandSettlement *handSettlement(QChar c)
{
    static const QHash<QChar, HandSettlement> settled{
        // Both sequences fit the outline; the later one writes the second 丶
        // of 宀 as 竖, unlike every other character with 宀. The earlier one,
        // with its 竖钩 as 2.
        {QChar(u'字'), {QStringLiteral("445521"), QStringLiteral("宀 as 丶丶乛, as in every other character with 宀")}},
        // Both fit; the later one starts the 月 with 竖, unlike 腾, 滕, 螣
        // and every other character with 月 on the left.
        {QChar(u'塍'), {QStringLiteral("3511431134121"), QStringLiteral("月 begins with 丿, as in 腾 and 滕")}},
        // The dictionary writes the 母 of 毒 with four strokes, as 毋; the
        // outline has five (乚 𠃌 丶 一 丶). The rest is the dictionary's.
        {QChar(u'纛'), {QStringLiteral("1121554142511112343554234"),
                        QStringLiteral("母 in five strokes, as the outline writes it")}},
    };
    const auto it = settled.constFind(c);
    return it == settled.constEnd() ? nullptr : &it.value();
}
