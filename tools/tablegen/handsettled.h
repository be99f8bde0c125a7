#pragma once

#include <QChar>
#include <QString>

// Characters whose stroke classes were settled by hand against the mainland
// standard stroke order and the outline: where no sequence of the stroke
// dictionary fits the outline data, and where the stroke dictionary and the
// cross-check source disagree.
struct HandSettlement {
    QString digits; // one class per outline stroke, in the standard order
    QString why;
};

// The settlement for c, or nullptr.
const HandSettlement *handSettlement(QChar c);

// Component forms that the cross-check source lacks, whose stroke
// dictionary sequences were checked by hand instead.
bool checkedWithoutCrossCheck(QChar c);
