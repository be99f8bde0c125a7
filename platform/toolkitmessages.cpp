#include "platform/toolkitmessages.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace toolkitmessages {

namespace {

std::atomic<bool> g_starting{false};

// The last warning of the toolkit's platform layer while the program starts.
std::mutex g_warningMutex;
QString g_platformWarning;

void writeToStandardError(const QByteArray &text)
{
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    std::fflush(stderr);
}

// The line that says why the program cannot start.
QByteArray cannotStartLine(const QString &platformWarning, const QString &fatalMessage)
{
    QString reason = platformWarning.trimmed();
    if (reason.isEmpty())
        reason = fatalMessage.trimmed().section(QLatin1Char('\n'), 0, 0);
    return QByteArrayLiteral("lorvane: cannot start: no display could be opened (") + reason.toLocal8Bit()
           + QByteArrayLiteral(")\n");
}

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
        return;
    case QtWarningMsg:
        if (g_starting && context.category && qstrncmp(context.category, "qt.qpa", 6) == 0) {
            const std::lock_guard lock(g_warningMutex);
            g_platformWarning = message;
        }
        return;
    case QtCriticalMsg:
    case QtFatalMsg:
        break;
    }
    QByteArray text = message.toLocal8Bit();
    if (!text.endsWith('\n'))
        text += '\n';
    writeToStandardError(text);
    if (type == QtFatalMsg && g_starting) {
        QString warning;
        {
            const std::lock_guard lock(g_warningMutex);
            warning = g_platformWarning;
        }
        writeToStandardError(cannotStartLine(warning, message));
        // Nothing of the program has run yet, nothing is to be kept: end
        // here, without running the destructors of a toolkit half made.
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

QtMessageHandler install()
{
    g_starting = true;
    return qInstallMessageHandler(handle);
}

void started()
{
    g_starting = false;
}

} // namespace toolkitmessages
