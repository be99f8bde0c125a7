#include "platform/singleinstance.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray absoluteFolderFromEnvironment(const char *name)
{
    const char *value = std::getenv(name);
    return value && value[0] == '/' ? QByteArray(value) : QByteArray();
}

} // namespace

// Paths are kept as bytes: a folder whose name is not UTF-8 serves as well
// as any.
QByteArrayList SingleInstance::lockPathsFromEnvironment()
{
    QByteArrayList paths;
    const QByteArray runtime = absoluteFolderFromEnvironment("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        paths.append(runtime + "/lorvane.lock");
    QByteArray temporary = absoluteFolderFromEnvironment("TMPDIR");
    if (temporary.isEmpty())
        temporary = "/tmp";
    paths.append(temporary + "/lorvane-" + QByteArray::number(quint64(::geteuid())) + ".lock");
    return paths;
}

SingleInstance::SingleInstance(QByteArrayList lockPaths)
    : m_lockPaths(std::move(lockPaths))
{
}

SingleInstance::~SingleInstance()
{
    releaseAll();
}

void SingleInstance::releaseAll()
{
    for (const HeldLock &lock : m_held)
        ::close(lock.fd);
    m_held.clear();
}

QByteArrayList SingleInstance::heldLocks() const
{
    QByteArrayList paths;
    for (const HeldLock &lock : m_held)
        paths.append(lock.path);
    return paths;
}

bool SingleInstance::acquire()
{
    releaseAll();
    for (const QByteArray &path : std::as_const(m_lockPaths)) {
        if (tryLock(path) == Outcome::HeldByAnother) {
            releaseAll();
            return false;
        }
    }
    return true;
}

SingleInstance::Outcome SingleInstance::tryLock(const QByteArray &path)
{
    // Read-only is enough for flock, so a lock file left read-only still
    // serves. O_NONBLOCK: a FIFO in its place must not hold the start up;
    // O_NOFOLLOW: a link is not followed to create a file elsewhere;
    // O_CLOEXEC: a browser started from the program must not inherit the
    // lock and keep it after the program has ended.
    const int fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                          S_IRUSR | S_IWUSR);
    if (fd < 0)
        return Outcome::Unusable;
    // Only a regular file of this user with no other name is trusted: in a
    // shared folder another user could otherwise hold the lock and keep the
    // program from starting, either on a file of their own or, through a
    // hard link they made, on one of this user's files under another name.
    struct stat status{};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()
        || status.st_nlink != 1) {
        ::close(fd);
        return Outcome::Unusable;
    }
    int locked;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        m_held.push_back({path, fd});
        return Outcome::Held;
    }
    const bool heldByAnother = errno == EWOULDBLOCK;
    ::close(fd);
    return heldByAnother ? Outcome::HeldByAnother : Outcome::Unusable;
}
