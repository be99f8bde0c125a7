#pragma once

#include "lookup/coderecord.h"
#include "lookup/picturestep.h"
#include "lookup/rootpicture.h"

#include <QImage>
#include <QString>

#include <array>
#include <memory>

// What the window's four root pictures show after it looks a record up:
// the program's own picture step run on four off-screen root pictures.
struct ReplayedPicture
{
    enum class Content {
        Stale,      // nothing assigned: the previous character's picture stays
        Cleared,    // no picture
        Bitmap,     // the character's bitmap
        KeyPicture, // an identification key's picture
    };
    Content content = Content::Stale;
    QImage image;    // the box's retained image: picture and fills
    QChar keyLetter; // for KeyPicture
    bool filled = false; // the image differs from the bare picture: fills were drawn
};

// A root picture's image with nothing but this picture assigned.
QImage barePicture(const QImage &picture);

// Needs a QApplication, and runs on its thread only.
class PictureStepReplay
{
public:
    PictureStepReplay();

    // Runs the picture step for the record, with the bitmaps of
    // programFolder/bmp, as the window does right after finding it.
    std::array<ReplayedPicture, 4> run(const CodeRecord &record, const QString &programFolder);

private:
    std::array<std::unique_ptr<RootPicture>, 4> m_roots;
    IdentificationKeyPictures m_keys;
    QImage m_previous; // stands for whatever the last lookup left
};
