#include "platform/filerewrite.h"

#include "platform/regularfile.h"

#include <QFile>
#include <QSaveFile>

#include <unistd.h>

namespace {

enum class Outcome { Written, WriteFailed, FolderRefused };

// The temporary file is always a new one, created exclusively under a name
// nobody else holds, so it can be neither a FIFO nor anything else that
// would block.
Outcome replaceThroughTemporaryFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Outcome::FolderRefused;
    // commit() does not notice a buffered write that fails while it closes
    // the file, and would rename a short file over the old one: flush first
    // and give up on any failure.
    if (file.write(content) != content.size() || !file.flush()) {
        file.cancelWriting();
        file.commit();
        return Outcome::WriteFailed;
    }
    if (file.commit())
        return Outcome::Written;
    return file.error() == QFileDevice::RenameError ? Outcome::FolderRefused : Outcome::WriteFailed;
}

bool rewriteInPlace(const QString &path, const QByteArray &content)
{
    QFile file;
    if (!openRegularFile(file, path, QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size() || !file.flush())
        return false;
    return file.resize(content.size()) && ::fsync(file.handle()) == 0;
}

} // namespace

bool rewriteFile(const QString &path, const QByteArray &content)
{
    switch (replaceThroughTemporaryFile(path, content)) {
    case Outcome::Written:
        return true;
    case Outcome::WriteFailed:
        // The disk took no new content; writing over the old one could only
        // cut it.
        return false;
    case Outcome::FolderRefused:
        break;
    }
    return rewriteInPlace(path, content);
}
