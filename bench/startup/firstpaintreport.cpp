// Linked into the start-up benchmark's builds only (never into the shipped
// program): when the first window has finished its first paint, writes the
// monotonic clock in nanoseconds to the standard output. The program then
// runs on for a short while, so that what it does just after its first
// paint counts in its peak memory, and quits through its event loop.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <ctime>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kRunOnMs = 300;

class FirstPaintReport : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_seen || !watched->isWidgetType()
            || !static_cast<QWidget *>(watched)->isWindow())
            return false;
        m_seen = true;
        // Queued: runs once the paint of the whole window and its flush to
        // the screen are done.
        QMetaObject::invokeMethod(this, &FirstPaintReport::report, Qt::QueuedConnection);
        return false;
    }

private:
    void report()
    {
        // On X, a round trip: the server has taken the painted picture.
        QGuiApplication::sync();
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        char line[32];
        const int length = std::snprintf(line, sizeof line, "%lld\n",
                                         static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        if (write(STDOUT_FILENO, line, size_t(length)) != length)
            _exit(1);
        QTimer::singleShot(kRunOnMs, qApp, [] { QCoreApplication::exit(0); });
    }

    bool m_seen = false;
};

void watchForTheFirstPaint()
{
    qApp->installEventFilter(new FirstPaintReport); // lives as long as the process
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheFirstPaint)
