#pragma once

#include <QByteArray>
#include <QString>

// Makes content the whole of the file at path, the way a small file that
// must never be lost is kept.
//
// Where the folder takes new files, the content goes to a new temporary file
// beside it, named path, a full stop and six random letters, that is then
// renamed over the old one: a crash or a full disk leaves either the old
// content or the new one, never a cut file. The new file keeps the old one's
// permissions. Where the folder takes no new file or refuses the rename (a
// read-only folder, one that belongs to someone else) but the file itself
// can be written, it is rewritten in place instead: the new content goes over
// the old before the file is cut to length, so it is never empty, and a write
// that fails is noticed before anything is cut. Only an existing regular file
// is rewritten in place; nothing else in its place is opened. A symbolic
// link at path is never followed: what it names is neither written nor
// created.
//
// Returns whether the content reached the file.
bool rewriteFile(const QString &path, const QByteArray &content);

// Removes what a rewrite of path that was cut short (the process killed
// between the temporary file's creation and its rename) left beside it:
// regular files of this user named as the rewrite names its temporary files.
// Nothing else is touched.
void removeLeftoverTemporaryFiles(const QString &path);
