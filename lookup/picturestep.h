#pragma once

#include "lookup/coderecord.h"
#include "lookup/identificationkey.h"

#include <QImage>
#include <QString>
#include <QStringView>

#include <array>

class RootPicture;

// What the picture step reads of the current record.
struct PictureStepFields
{
    // As the record fields hold them, padding included.
    QString character;
    QString code1; // the full code, blank-padded to 4
    QString code3;
    QString fill3; // tested for "0" and emptiness
    QString fill4;
    std::array<QString, 4> fillPoints; // Fill1..Fill4 from the record buffer

    // The fields of a record as read from the dictionary.
    static PictureStepFields of(const CodeRecord &record);
};

// The four root pictures in code order.
using RootPictures = std::array<RootPicture *, 4>;
using IdentificationKeyPictures = std::array<QImage, kIdentificationKeyCount>;

// The path of a character's bitmap: <programFolder>/bmp/<character>.bmp,
// for the first character of `character`. Empty without a program folder,
// and when that character is not
// safe in a file name (a path separator, a dot, a blank or control character,
// nothing at all): its bitmap then counts as missing.
QString characterBitmapPath(const QString &programFolder, QStringView character);

// Loads the character's bitmap into the first root picture, copies it to
// the others as the record asks, fills each root black at the record's fill
// points, or shows an identification key's picture where the third or fourth
// code element is the key. Returns true when it ends the lookup at such a
// key (the query field then keeps the character).
//
// A bitmap that is missing or unreadable clears all four pictures and ends
// the step there, as a completed step (returns false).
bool runPictureStep(const PictureStepFields &fields, const QString &programFolder,
                    const RootPictures &roots, const IdentificationKeyPictures &keyPictures);

// The query label's change and click handlers: for 倔 (blanks around it
// allowed) the fourth root picture loses its fills and keeps its picture.
void eraseFourthRootForJue(QStringView queryCaption, RootPicture &fourth);
