#pragma once

#include <QStringView>
#include <QtGlobal>

// The one rule by which the program reads a number out of text (the run
// counter, the fill points, the clock's last character): blanks, tabs and
// line feeds are ignored wherever they stand; the number is the longest
// leading part that forms one (sign, digits, decimal point, exponent); text
// without one counts as 0.
double leadingNumber(QStringView text);

// Nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4), clamped to the
// range of qint64 so that no caller meets an overflow.
qint64 roundHalfEven(double value);

// leadingNumber, rounded halves to even and clamped to [low, high].
qint64 leadingWholeNumber(QStringView text, qint64 low, qint64 high);
