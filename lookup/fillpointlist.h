#pragma once

#include <QList>
#include <QPoint>
#include <QStringView>

// A fill point list: a 72-character record field, blank-padded at the end,
// of up to nine points of 8 characters each: x in the first four, y in the
// last four, in twips of the root picture.
//
// The trailing blanks are removed; the number of points is the remaining
// length divided by 8, rounded halves to even. Each 4-character field, with
// its leading blanks removed (characters past the end are simply missing),
// is read by the leading-number rule and rounded halves to even. A value
// beyond a signed 16-bit number is clamped to that range.
QList<QPoint> readFillPoints(QStringView field);
