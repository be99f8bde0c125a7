#include "platform/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool openRegularFile(QFile &file, const QString &path, QIODevice::OpenMode mode, FinalLink link)
{
    if (file.isOpen())
        file.close();
    const bool writing = mode.testFlag(QIODevice::WriteOnly);
    // O_NONBLOCK keeps the open itself from waiting for a FIFO's other end;
    // it is cleared again once the file is known to be regular.
    const int flags = (writing ? (mode.testFlag(QIODevice::ReadOnly) ? O_RDWR : O_WRONLY) : O_RDONLY)
                      | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (link == FinalLink::Refused ? O_NOFOLLOW : 0);
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0)
        return false;
    struct stat status{};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}
