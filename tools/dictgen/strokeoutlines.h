#pragma once

#include <QByteArray>
#include <QList>
#include <QPainterPath>
#include <QString>

// The stroke outlines of one character, in writing order, from an outline
// data file: JSON with "strokes", each an SVG path (M, L, Q, C, Z) in a
// 1024-unit box with y up. The paths returned have y down (y' = 900 - y),
// still in those units. Throws InputError naming the file.
QList<QPainterPath> readStrokeOutlines(const QString &path);
QList<QPainterPath> parseStrokeOutlines(const QByteArray &json, const QString &name);
