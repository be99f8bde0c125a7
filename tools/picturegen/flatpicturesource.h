#pragma once

#include <QByteArray>
#include <QImage>

// The window background is drawn by the program from the solid rectangles
// it is made of (lookup/flatpicture.h): this lists them as C++ source.
namespace picturegen {

// Source that defines `FlatPicture <functionName>()` for an opaque picture
// of a few flat colours: every run of one colour in a row, grown downwards
// while the rows below repeat it at the same place. Empty when the
// rectangles do not draw the picture back exactly.
QByteArray flatPictureSource(const QImage &picture, const char *functionName);

} // namespace picturegen
