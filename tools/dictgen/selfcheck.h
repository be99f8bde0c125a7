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

// How one root's fills compare with its strokes, as drawn from the outlines
// that the bitmap's own outlines are aligned to.
struct RootFillMeasure
{
    int element = 0;
    int inside = 0;     // white pixels inside the root's strokes
    int covered = 0;    // ... of them blackened
    int outside = 0;    // blackened pixels of other strokes
    int background = 0; // blackened background pixels

    // The share of the root's strokes that its fills reach: 1 for a root
    // without white inside.
    double share() const { return inside > 0 ? double(covered) / inside : 1.0; }
    // Every white pixel of the root's strokes blackened and nothing else.
    // Anything less is meant: a white area left is three pixels or more
    // (one or two are drawn black), a hole that shows in a black root, as
    // the stretch of 丨 between the last two strokes of 睡 would; and one
    // pixel outside means an outline let the fill through.
    bool whole() const { return covered == inside && outside == 0 && background == 0; }
};

// The same pictures measured against the strokes the character was drawn
// from: each root must be whole (RootFillMeasure::whole).
QStringList checkAgainstStrokes(const CharacterData &data, const RecordOnScreen &shown, QList<RootFillMeasure> *measures);
