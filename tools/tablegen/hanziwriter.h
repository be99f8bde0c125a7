#pragma once

#include <QList>
#include <QPointF>
#include <QString>

// The medians of one character of hanzi-writer-data: one point list per
// stroke, in writing order, in a 1024-unit box with y pointing up.
// Reads <folder>/<character>.json; throws InputError when the file is
// missing or malformed.
QList<QList<QPointF>> readMedians(const QString &folder, const QString &character);
