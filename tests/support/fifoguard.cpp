/*
 * Creates a FIFO at the path and, only if that works, a watcher thread that waits on the condition
 * variable for the destructor's stop flag. After five quiet seconds it opens each end of the FIFO
 * without blocking and closes it again, every 20 ms until stopped, so an open stuck on the other
 * end returns.
 */
#include "support/fifoguard.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr auto kPatience = std::chrono::seconds(5);
constexpr auto kRetry = std::chrono::milliseconds(20);
} // namespace

FifoGuard::FifoGuard(const QString &path)
    : m_path(QFile::encodeName(path))
{
    m_made = ::mkfifo(m_path.constData(), 0600) == 0;
    if (m_made)
        m_watcher = std::thread([this] { watch(); });
}

FifoGuard::~FifoGuard()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stop.notify_all();
    if (m_watcher.joinable())
        m_watcher.join();
}

void FifoGuard::watch()
{
    std::unique_lock lock(m_mutex);
    if (m_stop.wait_for(lock, kPatience, [this] { return m_stopping; }))
        return;
    // From now on, keep freeing whoever waits: a reader's open returns once
    // a writer opens, and a writer's once a reader does.
    while (!m_stop.wait_for(lock, kRetry, [this] { return m_stopping; })) {
        for (const int mode : {O_WRONLY, O_RDONLY}) {
            const int fd = ::open(m_path.constData(), mode | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                // A non-blocking write open succeeds only while some reader holds the FIFO open,
                // so this success is what marks a freed reader.
                if (mode == O_WRONLY)
                    m_freed = true;
                ::close(fd);
            }
        }
    }
}
