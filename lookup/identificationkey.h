#pragma once

#include <QChar>
#include <QImage>

#include <array>

// The sixteen identification-key pictures, one per key letter, in the order
// g f d h j k t r e y u i n b v l (index 0 to 15).
inline constexpr int kIdentificationKeyCount = 16;

// The picture index of a key letter: exact lower-case match only; -1 for any
// other character (an upper-case letter, a blank, a letter not in the list).
int identificationKeyIndex(QChar letter);

// The embedded picture of one key (null for an index out of range).
QImage identificationKeyPicture(int index);

// All sixteen, in index order.
std::array<QImage, kIdentificationKeyCount> identificationKeyPictures();
