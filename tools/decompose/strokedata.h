#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Stroke classes ('1' to '5', one per stroke of the stroke data) by
// character, from "character<TAB>digits" lines. Throws InputError on a
// malformed line.
QHash<QString, QByteArray> parseStrokeClasses(const QByteArray &text, const QString &fileName);
QHash<QString, QByteArray> loadStrokeClasses(const QString &path);

// The number of strokes in a character's stroke data file (the "medians"
// list of <folder>/<character>.json). Throws InputError when the file is
// missing or holds no strokes.
int strokeDataCount(const QString &folder, const QString &character);
