/*
 * Draws a found character's four root pictures. It loads the character's bitmap from the bmp
 * folder under the program folder, copies it into the roots that the record's code and fill fields
 * call for, and floods black at each root's fill points. A fill field of "0" marks an
 * identification key: that root shows the key's picture from the given array, and the step stops
 * there. Each fill is drawn into a RootPicture's retained image. eraseFourthRootForJue later
 * removes the fourth root's fills for one character.
 */
#include "lookup/picturestep.h"

#include "lookup/fillpointlist.h"
#include "lookup/floodfill.h"
#include "lookup/rootpicture.h"
#include "lookup/textpositions.h"
#include "platform/regularfile.h"

#include <QFile>
#include <QImageReader>

namespace {

// The one character whose fourth root is never filled.
constexpr QStringView kJue = u"倔";

constexpr QRgb kBlack = 0x000000;

// Separators and dots are refused, so the name cannot leave the bmp folder or be "." or "..".
// Blanks and non-printing characters are refused too.
bool isSafeInFileName(char32_t c)
{
    if (c == U'/' || c == U'\\' || c == U'.')
        return false;
    return QChar::isPrint(c) && !QChar::isSpace(c);
}

// Read by content, a BMP expected. Only a regular file is read: a FIFO in
// its place would otherwise freeze the window until someone wrote to it.
QImage loadBitmap(const QString &path)
{
    QFile file;
    if (path.isEmpty() || !openRegularFile(file, path, QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file, "bmp");
    return reader.read();
}

void fillPoints(RootPicture &picture, QStringView list)
{
    // Each point is flood-filled black in turn, in the order the list gives.
    for (const QPoint &point : readFillPoints(list))
        FloodFillAt(picture, point.x(), point.y(), kBlack);
}

bool isKeyMark(QStringView fill)
{
    return trimBlanks(fill) == u"0";
}

bool holdsPoints(QStringView fill)
{
    const QString trimmed = trimBlanks(fill);
    return !trimmed.isEmpty() && trimmed != u"0";
}

// The key letter at a 1-based character position of the blank-padded code;
// empty where the code is shorter.
QString keyLetter(const QString &code1, qsizetype position)
{
    return characterAt(code1, position);
}

void showKeyPicture(RootPicture &picture, const QString &letter,
                    const IdentificationKeyPictures &keys)
{
    // Only a single code unit can be a key letter. An empty letter, where the code is shorter than
    // the position, shows nothing.
    if (letter.size() != 1)
        return;
    const int index = identificationKeyIndex(letter[0]);
    if (index >= 0)
        picture.assignPicture(keys[index]);
}

} // namespace

QString characterBitmapPath(const QString &programFolder, QStringView character)
{
    const QString first = firstCharacter(character);
    // A lone surrogate is half a character and gives no path.
    if (programFolder.isEmpty() || first.isEmpty() || (first.size() == 1 && first[0].isSurrogate()))
        return {};
    // A character outside the Basic Multilingual Plane arrives as two code units and is joined
    // into one code point before the check.
    const char32_t c = first.size() == 2 ? QChar::surrogateToUcs4(first[0], first[1])
                                         : first[0].unicode();
    if (!isSafeInFileName(c))
        return {};
    return programFolder + QStringLiteral("/bmp/") + first + QStringLiteral(".bmp");
}

PictureStepFields PictureStepFields::of(const CodeRecord &record)
{
    PictureStepFields fields;
    fields.character = record.character;
    fields.code1 = record.code1;
    fields.code3 = record.code3;
    fields.fill3 = record.fill[2];
    fields.fill4 = record.fill[3];
    fields.fillPoints = record.fill;
    return fields;
}

bool runPictureStep(const PictureStepFields &fields, const QString &programFolder,
                    const RootPictures &roots, const IdentificationKeyPictures &keyPictures)
{
    RootPicture &first = *roots[0];
    RootPicture &second = *roots[1];
    RootPicture &third = *roots[2];
    RootPicture &fourth = *roots[3];

    const QImage bitmap = loadBitmap(characterBitmapPath(programFolder, fields.character));
    if (bitmap.isNull()) {
        for (RootPicture *root : roots)
            root->clearPicture();
        return false;
    }

    first.assignPicture(bitmap);
    // The second root always gets the picture. The third and fourth get it only when their fill
    // fields hold points, meaning neither blank nor "0".
    second.copyPictureFrom(first);
    if (holdsPoints(fields.fill3))
        third.copyPictureFrom(first);
    if (holdsPoints(fields.fill4))
        fourth.copyPictureFrom(first);

    // For example, a code3 of two characters clears roots three and four, and one of three
    // characters clears only the fourth, undoing copies made above.
    const qsizetype code3Length = characterCount(trimBlanks(fields.code3));
    if (code3Length == 2) {
        third.clearPicture();
        fourth.clearPicture();
    } else if (code3Length == 3) {
        fourth.clearPicture();
    }

    fillPoints(first, fields.fillPoints[0]);
    fillPoints(second, fields.fillPoints[1]);

    // Returning here skips the later fills, so after a "0" in Fill3 the fourth root stays as the
    // copies and clears above left it.
    if (isKeyMark(fields.fill3)) {
        showKeyPicture(third, keyLetter(fields.code1, 3), keyPictures);
        return true;
    }
    fillPoints(third, fields.fillPoints[2]);

    if (isKeyMark(fields.fill4)) {
        showKeyPicture(fourth, keyLetter(fields.code1, 4), keyPictures);
        return true;
    }

    // 倔 keeps the unfilled copy made above: only its fill is left out.
    const bool isJue = trimBlanks(fields.character) == kJue;
    if (!isJue)
        fillPoints(fourth, fields.fillPoints[3]);
    return false;
}

void eraseFourthRootForJue(QStringView queryCaption, RootPicture &fourth)
{
    // Erasing keeps the assigned picture, so the fourth root falls back to its unfilled copy of
    // the bitmap.
    if (trimBlanks(queryCaption) == kJue)
        fourth.eraseDrawing();
}
