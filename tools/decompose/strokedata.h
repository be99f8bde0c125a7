#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include "strokecontacts.h"

// Stroke classes ('1' to '5', one per stroke of the stroke data) by
// character, from "character<TAB>digits" lines. Throws InputError on a
// malformed line.
QHash<QString, QByteArray> parseStrokeClasses(const QByteArray &text, const QString &fileName);
QHash<QString, QByteArray> loadStrokeClasses(const QString &path);

// The stroke medians of a character's stroke data file (the "medians" list
// of <folder>/<character>.json), one per stroke in writing order. Throws
// InputError when the file is missing, malformed or holds no strokes.
std::vector<StrokeMedian> loadStrokeMedians(const QString &folder, const QString &character);
