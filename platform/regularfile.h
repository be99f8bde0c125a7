#pragma once

#include <QFile>
#include <QString>

// Whether a symbolic link in place of the file is followed to what it names.
enum class FinalLink { Followed, Refused };

// Opens path into file only when it names a regular file. Anything else in
// its place (a FIFO, a device, a folder, a socket) counts as missing: the
// open fails at once instead of blocking on a pipe nobody writes to; so does
// a symbolic link when links are refused.
// mode is ReadOnly or WriteOnly (never creating nor truncating); the file
// is closed on failure.
bool openRegularFile(QFile &file, const QString &path, QIODevice::OpenMode mode,
                     FinalLink link = FinalLink::Followed);
