#include "platform/filerewrite.h"

#include "platform/regularfile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Outcome { Written, WriteFailed, FolderRefused };

constexpr int kRandomLetters = 6;

// A descriptor closed when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    // Closes now, telling whether the close, the last point where a write
    // can fail, went well.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

struct FolderAndName
{
    QByteArray folder;
    QByteArray name;
};

FolderAndName split(const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    const qsizetype slash = bytes.lastIndexOf('/');
    if (slash < 0)
        return {QByteArray("."), bytes};
    return {slash == 0 ? QByteArray("/") : bytes.left(slash), bytes.mid(slash + 1)};
}

// The names the temporary files take: the file's name, a full stop and six
// letters (the toolkit's own save file named them so too).
QByteArray temporaryName(const QByteArray &name)
{
    QByteArray temporary = name + '.';
    for (int i = 0; i < kRandomLetters; ++i) {
        const int letter = int(QRandomGenerator::global()->bounded(52));
        temporary += char(letter < 26 ? 'A' + letter : 'a' + letter - 26);
    }
    return temporary;
}

bool isTemporaryName(const char *entry, const QByteArray &name)
{
    const QByteArray candidate(entry);
    if (candidate.size() != name.size() + 1 + kRandomLetters || !candidate.startsWith(name)
        || candidate.at(name.size()) != '.')
        return false;
    for (qsizetype i = name.size() + 1; i < candidate.size(); ++i) {
        const char c = candidate.at(i);
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

bool writeAll(int fd, const QByteArray &content)
{
    const char *next = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        next += written;
        left -= written;
    }
    return true;
}

// Every step goes through the folder's descriptor and by name in it, so the
// file and its temporary file stay in one folder, and no link is followed:
// the temporary file is created exclusively under a name nobody else holds
// (so it can be neither a FIFO nor anything else that would block), and the
// rename replaces whatever holds the name, a link included, not what a link
// names.
Outcome replaceThroughTemporaryFile(const QString &path, const QByteArray &content)
{
    const FolderAndName where = split(path);
    const Descriptor folder(::open(where.folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        return Outcome::FolderRefused;

    // A file that exists but may not be written is kept as it is; a new one
    // takes the permissions of the old.
    struct stat old{};
    const bool exists = ::fstatat(folder.get(), where.name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && S_ISREG(old.st_mode)
        && ::faccessat(folder.get(), where.name.constData(), W_OK, AT_EACCESS) != 0)
        return Outcome::FolderRefused;

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(where.name);
        fd = ::openat(folder.get(), temporary.constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                      exists && S_ISREG(old.st_mode) ? S_IRUSR | S_IWUSR : 0666);
        if (fd < 0 && errno != EEXIST)
            return Outcome::FolderRefused;
    }
    Descriptor file(fd);
    if (!file.isOpen())
        return Outcome::FolderRefused;
    const auto discard = [&](Outcome outcome) {
        ::unlinkat(folder.get(), temporary.constData(), 0);
        return outcome;
    };
    if (exists && S_ISREG(old.st_mode))
        ::fchmod(file.get(), old.st_mode & 0777);
    // A write that fails (a full disk) is noticed before the rename, which
    // would otherwise put a cut file in the old one's place.
    if (!writeAll(file.get(), content) || (::fsync(file.get()) != 0 && errno != EINVAL) || !file.close())
        return discard(Outcome::WriteFailed);
    if (::renameat(folder.get(), temporary.constData(), folder.get(), where.name.constData()) != 0)
        return discard(Outcome::FolderRefused);
    return Outcome::Written;
}

bool rewriteInPlace(const QString &path, const QByteArray &content)
{
    QFile file;
    if (!openRegularFile(file, path, QIODevice::WriteOnly, FinalLink::Refused))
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

void removeLeftoverTemporaryFiles(const QString &path)
{
    const FolderAndName where = split(path);
    DIR *folder = ::opendir(where.folder.constData());
    if (!folder)
        return;
    const int folderFd = ::dirfd(folder);
    while (const dirent *entry = ::readdir(folder)) {
        if (!isTemporaryName(entry->d_name, where.name))
            continue;
        struct stat status{};
        if (::fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)
            && status.st_uid == ::geteuid())
            ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(folder);
}
