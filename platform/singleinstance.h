#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <vector>

// One running copy per user. The check is an advisory lock (flock) on a file
// in the user's runtime folder and one in the temporary folder, taken before
// any window is shown or any file of the program folder is touched. The
// kernel drops the locks when the process ends, however it ends, so nothing
// an earlier copy left on disk (a stale, empty or garbage file) stops the
// next start: the files' content is never read nor written, and deciding
// flushes nothing to disk.
//
// Every lock file that can be used is locked, so two copies meet at the
// temporary folder's lock even when one of them found no runtime folder (the
// toolkit may create it later) or another one. A lock file that cannot be
// used (a missing or read-only folder, a folder, a link, another user's file
// or a file with a second name in its place) is passed over; when none can
// be used the program starts anyway: better a second copy than no program at
// all.
class SingleInstance
{
public:
    // The lock files: in the user's runtime folder ($XDG_RUNTIME_DIR), and in
    // the temporary folder, where the file's name carries the user id.
    static QByteArrayList lockPathsFromEnvironment();

    explicit SingleInstance(QByteArrayList lockPaths = lockPathsFromEnvironment());
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when this process may run: it now holds every lock it could use,
    // maybe none. False when another process holds one of them; this one
    // then holds none.
    bool acquire();

    // The lock files this process holds.
    QByteArrayList heldLocks() const;

private:
    enum class Outcome { Held, HeldByAnother, Unusable };
    Outcome tryLock(const QByteArray &path);
    void releaseAll();

    struct HeldLock
    {
        QByteArray path;
        int fd;
    };

    QByteArrayList m_lockPaths;
    std::vector<HeldLock> m_held;
};
