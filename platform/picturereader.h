#pragma once

#include <QImage>
#include <QString>

// Reading the program's pictures without asking the image plugins which of
// them reads a file: the format is known.

// Reads a BMP picture (a file or an embedded resource). Uncompressed
// pictures of 24 bits or 1 bit a pixel, the kinds the program embeds, are
// copied straight into the image, several times faster than the toolkit's
// general reader, which reads every other BMP. The image is the one the
// toolkit's reader gives: RGB32 for 24 bits, Mono with the picture's colour
// table for 1 bit. A missing file, or anything in its place that is not a
// regular file, gives a null image.
QImage readBmp(const QString &path);
