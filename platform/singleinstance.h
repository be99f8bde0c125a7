#pragma once

#include <QString>

#include <memory>

class QLockFile;

// One running copy per user. The lock is taken before any window is shown or
// any file of the program folder is touched; a lock left behind by a copy
// that crashed is stale and does not stop the next start.
class SingleInstance
{
public:
    // lockFolder: where the lock lives; empty means the user's runtime folder.
    explicit SingleInstance(const QString &lockFolder = QString());
    ~SingleInstance();

    // True when this process is the only copy; false when another runs.
    bool acquire();

private:
    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
};
