#pragma once

#include "characterrecord.h"
#include "lookup/coderecord.h"

#include <QImage>
#include <QList>
#include <QStringList>

// Faults of one record with its bitmap that show without the stroke data:
// the bitmap's size and depth, a code line that the window can build, and a
// replay of the window's picture step in which every picture ends showing
// the bitmap with its fills, a key's picture or nothing (never the previous
// character's), and no fill reaches the background.
QStringList checkRecord(const CodeRecord &record, const QImage &bitmap);

// How one root's fills in the replayed picture compare with its strokes.
struct RootFillMeasure
{
    int element = 0;
    int inside = 0;     // white pixels inside the root's strokes
    int covered = 0;    // ... of them blackened
    int outside = 0;    // blackened pixels of other strokes
    int background = 0; // blackened background pixels
};

// The same replay measured against the strokes the character was drawn
// from: each root must blacken at least 90% of the inside of its own
// strokes, at most 5% of what it blackens may lie outside them, and never
// the background. bitmap is the file as read back.
QStringList checkAgainstStrokes(const CharacterData &data, const QImage &bitmap, QList<RootFillMeasure> *measures);
