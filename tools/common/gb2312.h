#pragma once

#include <QChar>
#include <QList>

// The 6763 characters of GB 2312 levels 1 and 2: GBK rows 0xB0 to 0xF7,
// cells 0xA1 to 0xFE, less the five unassigned cells that end row 0xD7.
namespace gb2312 {

constexpr int kCharacterCount = 6763;
// Level 1 (rows 0xB0 to 0xD7) comes first in code order: the 3755 most
// common characters.
constexpr int kLevel1Count = 3755;

// Whether the two GBK bytes are the code of a level 1 or level 2 character.
bool isLevel12Code(unsigned char lead, unsigned char trail);

// Every character in ascending code order, converted by the program's own
// GBK conversion.
const QList<QChar> &characters();

// The position of c in characters(), or -1 for a character outside the set.
int indexOf(QChar c);

} // namespace gb2312
