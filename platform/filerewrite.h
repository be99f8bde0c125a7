#pragma once

#include <QByteArray>
#include <QString>

// Makes content the whole of the file at path, the way a small file that
// must never be lost is kept.
//
// Where the folder takes new files, the content goes to a new temporary file
// beside it that is then renamed over the old one: a crash or a full disk
// leaves either the old content or the new one, never a cut file. Where the
// folder takes no new file or refuses the rename (a read-only folder, one
// that belongs to someone else) but the file itself can be written, it is
// rewritten in place instead: the new content goes over the old before the
// file is cut to length, so it is never empty, and a write that fails is
// noticed before anything is cut. Only an existing regular file is rewritten
// in place; nothing else in its place is opened.
//
// Returns whether the content reached the file.
bool rewriteFile(const QString &path, const QByteArray &content);
