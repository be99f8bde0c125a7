#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// A FIFO made at a path for a test that must not hang on it. Should the code
// under test still be waiting to open it after a few seconds, the guard
// opens its other end, so the test ends and fails instead of hanging.
class FifoGuard
{
public:
    explicit FifoGuard(const QString &path);
    ~FifoGuard();
    FifoGuard(const FifoGuard &) = delete;
    FifoGuard &operator=(const FifoGuard &) = delete;

    bool isMade() const { return m_made; }
    // Whether something was blocked on the FIFO until the guard freed it.
    bool hadToFree() const { return m_freed; }

private:
    void watch();

    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_freed{false};
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_stopping = false;
    std::thread m_watcher;
};
