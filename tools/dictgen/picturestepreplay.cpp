/*
 * Replays the window's picture step off-screen and classifies what each of the four root pictures
 * ends up showing. Before each run, every root is given one shared gray image, so a root still
 * holding it afterwards was assigned nothing. Other results are told apart by comparing QImage
 * cache keys with a null image and with the identification key pictures.
 */
#include "picturestepreplay.h"

#include "lookup/identificationkey.h"

#include <QPainter>

QImage barePicture(const QImage &picture)
{
    // The box has the root picture's size and is white. The picture is drawn at its top-left
    // corner, and a null picture leaves the box all white.
    QImage image(RootPicture::kPixelSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!picture.isNull()) {
        QPainter painter(&image);
        painter.drawImage(0, 0, picture);
    }
    return image;
}

PictureStepReplay::PictureStepReplay() : m_keys(identificationKeyPictures())
{
    for (auto &root : m_roots)
        root = std::make_unique<RootPicture>();
    // No character bitmap or key picture can share this image's cache key, so a match after the
    // run means nothing was assigned.
    m_previous = QImage(RootPicture::kPixelSize, QImage::Format_RGB32);
    m_previous.fill(Qt::gray);
}

std::array<ReplayedPicture, 4> PictureStepReplay::run(const CodeRecord &record, const QString &programFolder)
{
    // The fields as the window holds them: read from the record's bytes.
    const PictureStepFields fields = PictureStepFields::of(CodeRecord::fromBytes(record.toBytes()));

    RootPictures roots;
    for (int k = 0; k < 4; ++k) {
        m_roots[k]->assignPicture(m_previous);
        roots[k] = m_roots[k].get();
    }
    runPictureStep(fields, programFolder, roots, m_keys);

    std::array<ReplayedPicture, 4> pictures;
    QImage lastAssigned, lastBare; // the pictures mostly share one bitmap
    for (int k = 0; k < 4; ++k) {
        const QImage &assigned = m_roots[k]->assignedPicture();
        ReplayedPicture &picture = pictures[k];
        picture.image = m_roots[k]->image();
        if (assigned.cacheKey() == m_previous.cacheKey())
            picture.content = ReplayedPicture::Content::Stale;
        else if (assigned.isNull())
            picture.content = ReplayedPicture::Content::Cleared;
        else
            picture.content = ReplayedPicture::Content::Bitmap;
        // A key picture is matched by cache key. Its letter is found by asking
        // identificationKeyIndex about each of a to z, so if several letters give index i, the one
        // nearest z is kept.
        for (int i = 0; i < kIdentificationKeyCount; ++i) {
            if (!assigned.isNull() && assigned.cacheKey() == m_keys[i].cacheKey()) {
                picture.content = ReplayedPicture::Content::KeyPicture;
                for (char letter = 'a'; letter <= 'z'; ++letter) {
                    if (identificationKeyIndex(QLatin1Char(letter)) == i)
                        picture.keyLetter = QLatin1Char(letter);
                }
            }
        }
        // barePicture is rebuilt only when this root's assigned image differs from the previous
        // root's. For example, three roots showing one bitmap build it once.
        if (lastBare.isNull() || assigned.cacheKey() != lastAssigned.cacheKey()) {
            lastAssigned = assigned;
            lastBare = barePicture(assigned);
        }
        picture.filled = picture.image != lastBare;
    }
    return pictures;
}
