#pragma once

#include "lookup/coderecord.h"

#include <QImage>
#include <QString>

#include <array>

// What the window's four root pictures show after it looks a record up,
// replayed off-screen with the program's fill-point reading and flood fill.
struct ReplayedPicture
{
    enum class Content {
        Stale,      // nothing assigned: the picture of the previous lookup stays
        Cleared,    // no picture assigned
        Bitmap,     // the character's bitmap
        KeyPicture, // an identification key's picture
    };
    Content content = Content::Stale;
    QImage image;    // the box's retained image (white box, bitmap, fills)
    QChar keyLetter; // for KeyPicture
    bool filled = false;         // fill points were drawn into it
    bool filledUnassigned = false; // ... into a picture without the bitmap
};

// The box of a root picture in pixels (1680 x 1695 twips).
constexpr int kRootPictureWidth = 112;
constexpr int kRootPictureHeight = 113;

// Whether the window has a picture for this identification-key letter.
bool hasKeyPicture(QChar letter);

std::array<ReplayedPicture, 4> replayPictureStep(const CodeRecord &record, const QImage &bitmap);

// The fills of one list drawn on a copy of the bitmap in a root-picture box.
QImage filledBitmap(const QImage &bitmap, const QString &fillPoints);
