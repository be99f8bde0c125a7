#pragma once

#include "characterrecord.h"
#include "picturestepreplay.h"
#include "lookup/coderecord.h"

#include <QImage>
#include <QList>
#include <QStringList>

#include <array>

// A record as the window shows it right after finding it.
struct RecordOnScreen
{
    CodeRecord record;
    QImage bitmap; // as the window loads it; null when missing
    std::array<ReplayedPicture, 4> pictures;
};

RecordOnScreen showRecord(PictureStepReplay &replay, const CodeRecord &record, const QString &programFolder);

// Faults that show without the stroke data: the bitmap's size and depth, a
// code line that the window can build, and pictures that each end showing
// the bitmap with its fills, a key's picture or nothing (never the previous
// character's), with no fill on the background.
QStringList checkRecord(const RecordOnScreen &shown);

// How one root's fills compare with its strokes.
struct RootFillMeasure
{
    int element = 0;
    int inside = 0;     // white pixels inside the root's strokes
    int covered = 0;    // ... of them blackened
    int outside = 0;    // blackened pixels of other strokes
    int background = 0; // blackened background pixels
};

// The same pictures measured against the strokes the character was drawn
// from: each root must blacken at least 90% of the inside of its own
// strokes, at most 5% of what it blackens may lie outside them, and never
// the background.
QStringList checkAgainstStrokes(const CharacterData &data, const RecordOnScreen &shown, QList<RootFillMeasure> *measures);
