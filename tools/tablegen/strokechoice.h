#pragma once

#include "tools/common/strokeshape.h"

#include <QList>
#include <QString>
#include <QStringList>

// The stroke classes of one character, one digit 1 to 5 per stroke of its
// outline data, chosen among the dictionary's stroke sequences by the
// shapes of the strokes.
struct StrokeChoice {
    QString digits;             // the sequence taken, in its own stroke order
    QString outlineDigits;      // aligned with the outline's strokes: where a
                                // stroke's shape does not admit its class, the
                                // class the shape suggests
    int variant = -1;           // the sequence taken; -1 when none had as many strokes
    bool crossChecked = false;  // taken because the second source gives it too
    QList<int> disagreements;   // 1-based strokes whose shape does not admit their class
};

// variants: sequences of the letters h s p n z, in the dictionary's order,
// those of the mainland standard last. crossCheck: the class digits that an
// independent second source gives, or empty. A sequence that the second
// source confirms is taken; otherwise the one that fits the stroke shapes
// best.
StrokeChoice chooseStrokes(const QStringList &variants, const QList<strokeshape::Reading> &shapes,
                           const QString &crossCheck = QString());

// A sequence settled by hand, aligned with the outline as chooseStrokes
// aligns the sequences it takes. digits has one class per outline stroke.
StrokeChoice settledStrokes(const QString &digits, const QList<strokeshape::Reading> &shapes);

// The five-digit stroke code: the first four strokes and the last, 0 for
// each stroke that a short character lacks.
QString strokeCode(const QString &digits);
