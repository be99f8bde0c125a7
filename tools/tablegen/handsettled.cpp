#include "tools/tablegen/handsettled.h"

#include <QHash>

const HandSettlement *handSettlement(QChar c)
{
    static const QHash<QChar, HandSettlement> settled{
        // The dictionary writes the 母 of 毒 with four strokes, as 毋; the
        // outline has five (乚 𠃌 丶 一 丶). The rest is the dictionary's.
        {QChar(u'纛'), {QStringLiteral("1121554142511112343554234"),
                        QStringLiteral("母 in five strokes, as the outline writes it")}},
    };
    const auto it = settled.constFind(c);
    return it == settled.constEnd() ? nullptr : &it.value();
}
