/*
 * Finds the executable's folder from the /proc/self/exe link and holds it open with an O_PATH
 * descriptor that this object owns: the destructor closes it, and a move hands it over and leaves
 * -1 behind. The path names the folder through /proc/self/fd, so it leads there only while the
 * descriptor stays open.
 */
#include "platform/programfolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace {

QByteArray readLink(const char *link)
{
    QByteArray target(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t length = ::readlink(link, target.data(), size_t(target.size()));
        if (length < 0)
            return {};
        // readlink adds no terminator and silently cuts a long target, so a result that fills the
        // buffer may be cut; the buffer doubles (256, 512, ...) until it fits, giving up at 1 MiB.
        if (length < target.size()) {
            target.truncate(length);
            return target;
        }
        if (target.size() >= (1 << 20))
            return {};
        target.resize(target.size() * 2);
    }
}

} // namespace

ProgramFolder ProgramFolder::ofThisProcess()
{
    return ofExecutable(readLink("/proc/self/exe"));
}

ProgramFolder ProgramFolder::ofExecutable(const QByteArray &executablePath)
{
    const qsizetype slash = executablePath.lastIndexOf('/');
    // A relative path or one without a slash gives a folder not found.
    if (!executablePath.startsWith('/') || slash < 0)
        return {};
    // "/prog" gives "/", "/usr/bin/x" gives "/usr/bin".
    const QByteArray folder = slash == 0 ? QByteArray("/") : executablePath.left(slash);
    // O_PATH: the descriptor only names the folder; it reads nothing, and
    // needs no right to read the folder.
    const int fd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {};
    return ProgramFolder(fd, QStringLiteral("/proc/self/fd/%1").arg(fd));
}

ProgramFolder::ProgramFolder(int fd, const QString &path)
    : m_fd(fd)
    , m_path(path)
{
}

ProgramFolder::~ProgramFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// The source keeps -1, so its destructor closes nothing.
ProgramFolder::ProgramFolder(ProgramFolder &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_path(std::move(other.m_path))
{
}

ProgramFolder &ProgramFolder::operator=(ProgramFolder &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
    }
    return *this;
}

QString ProgramFolder::path() const
{
    return isFound() ? m_path : QString();
}
