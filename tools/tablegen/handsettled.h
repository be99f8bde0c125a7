#pragma once

#include <QChar>
#include <QString>

// Characters whose stroke classes were settled by hand, where no sequence
// of the stroke dictionary fits the outline data.
struct HandSettlement {
    QString digits; // one class per outline stroke, in the outline's order
    QString why;
};

// The settlement for c, or nullptr.
const HandSettlement *handSettlement(QChar c);
