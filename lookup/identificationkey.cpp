/*
 * Maps the sixteen key letters to picture indexes and loads each key's bitmap from the embedded
 * resources, where files are named by a two-digit index.
 */
#include "lookup/identificationkey.h"

#include "platform/picturereader.h"

#include <QString>

namespace {

// Gives the letters in picture index order. The loop reads only the first sixteen, so the closing
// null never matches.
constexpr char16_t kKeyLetters[] = u"gfdhjktreyuinbvl";

} // namespace

int identificationKeyIndex(QChar letter)
{
    for (int i = 0; i < kIdentificationKeyCount; ++i) {
        if (letter.unicode() == kKeyLetters[i])
            return i;
    }
    return -1;
}

QImage identificationKeyPicture(int index)
{
    if (index < 0 || index >= kIdentificationKeyCount)
        return {};
    // For example, index 3 reads ":/pictures/idkey-03.bmp".
    return readBmp(QStringLiteral(":/pictures/idkey-%1.bmp").arg(index, 2, 10, QLatin1Char('0')));
}

std::array<QImage, kIdentificationKeyCount> identificationKeyPictures()
{
    std::array<QImage, kIdentificationKeyCount> pictures;
    for (int i = 0; i < kIdentificationKeyCount; ++i)
        pictures[i] = identificationKeyPicture(i);
    return pictures;
}
