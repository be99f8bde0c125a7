// The program as a process: one copy per user, its end by a signal, its
// start without a display, and what it says on standard error.
#include "platform/toolkitmessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>
#include <vector>

namespace {

// A copy of the built program in its own folder, so that what a run writes
// beside it can be seen.
QString copyProgram(const QTemporaryDir &folder)
{
    const QString built = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../lorvane"));
    const QString copy = folder.filePath(QStringLiteral("lorvane"));
    if (!QFile::copy(built, copy))
        return QString();
    return copy;
}

// The program's environment: headless, its lock in runtime's folder (or,
// where the program will not use that folder, in the same folder as its
// temporary folder), so nothing is written outside the test's own folders.
QProcessEnvironment environmentFor(const QTemporaryDir &runtime)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("TMPDIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// Whether an X server listens for display :number on this machine.
bool displayIsServed(int number)
{
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
    if (QFileInfo::exists(socket))
        return true;
    QFile sockets(QStringLiteral("/proc/net/unix"));
    return sockets.open(QIODevice::ReadOnly) && sockets.readAll().contains(QFile::encodeName(socket) + '\n');
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT
private slots:
    void secondCopyEndsWithoutTouchingFiles()
    {
        QTemporaryDir runtime, first, second;
        const QString firstProgram = copyProgram(first);
        const QString secondProgram = copyProgram(second);
        if (firstProgram.isEmpty() || secondProgram.isEmpty())
            QSKIP("the program is not built");
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        const QProcessEnvironment environment = environmentFor(runtime);

        QProcess running;
        running.setProcessEnvironment(environment);
        running.start(firstProgram, {});
        QVERIFY(running.waitForStarted());
        // The first copy has loaded its window once it created the dictionary.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(first.filePath(QStringLiteral("wwbb11.dat"))), 10000);

        QProcess again;
        again.setProcessEnvironment(environment);
        again.start(secondProgram, {});
        QVERIFY(again.waitForFinished(10000));
        QCOMPARE(again.exitStatus(), QProcess::NormalExit);
        QCOMPARE(again.exitCode(), 0);
        QCOMPARE(QDir(second.path()).entryList(QDir::Files), QStringList({QStringLiteral("lorvane")}));
        QCOMPARE(running.state(), QProcess::Running);

        running.kill();
        running.waitForFinished();
    }

    // Many copies started at once: exactly one stays, the others end at
    // once with code 0.
    void simultaneousStartsLeaveOne()
    {
        QTemporaryDir runtime, folder;
        const QString program = copyProgram(folder);
        if (program.isEmpty())
            QSKIP("the program is not built");
        const QProcessEnvironment environment = environmentFor(runtime);

        constexpr int kStarts = 50;
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int i = 0; i < kStarts; ++i) {
            runs.push_back(std::make_unique<QProcess>());
            runs.back()->setProcessEnvironment(environment);
        }
        for (const auto &run : runs)
            run->start(program, {});
        const auto ended = [&] {
            return std::count_if(runs.begin(), runs.end(),
                                 [](const auto &run) { return run->state() == QProcess::NotRunning; });
        };
        QTRY_COMPARE_WITH_TIMEOUT(ended(), kStarts - 1, 30000);
        QTest::qWait(300);
        QCOMPARE(ended(), kStarts - 1);
        for (const auto &run : runs) {
            if (run->state() == QProcess::NotRunning) {
                QCOMPARE(run->exitStatus(), QProcess::NormalExit);
                QCOMPARE(run->exitCode(), 0);
            } else {
                run->kill();
                run->waitForFinished();
            }
        }
    }

    // The lock goes with the process, however it ends: after a copy is
    // killed the next start runs. A missing runtime folder keeps neither the
    // program from starting nor the next copy from being refused.
    void lockEndsWithTheProcess_data()
    {
        QTest::addColumn<bool>("runtimeFolderMissing");
        QTest::newRow("runtime folder") << false;
        QTest::newRow("runtime folder missing") << true;
    }
    void lockEndsWithTheProcess()
    {
        QFETCH(bool, runtimeFolderMissing);
        QTemporaryDir runtime, folder;
        const QString program = copyProgram(folder);
        if (program.isEmpty())
            QSKIP("the program is not built");
        QProcessEnvironment environment = environmentFor(runtime);
        if (runtimeFolderMissing)
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.filePath(QStringLiteral("gone")));
        const QString dictionary = folder.filePath(QStringLiteral("wwbb11.dat"));

        for (int round = 0; round < 2; ++round) {
            QFile::remove(dictionary);
            QProcess run;
            run.setProcessEnvironment(environment);
            run.start(program, {});
            QVERIFY(run.waitForStarted());
            // Up once it has created its dictionary.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dictionary), 10000);

            QProcess again;
            again.setProcessEnvironment(environment);
            again.start(program, {});
            QVERIFY(again.waitForFinished(10000));
            QCOMPARE(again.exitCode(), 0);

            run.kill(); // SIGKILL: nothing of the program runs at its end
            run.waitForFinished();
        }
    }

    // A program folder named in GBK bytes, as an unconverted Chinese archive
    // unpacks: the program finds it and creates its dictionary there, not at
    // the file system's root nor in the current folder.
    void programFolderNamedInGbk()
    {
        QTemporaryDir runtime, root, current;
        const QString built = copyProgram(root);
        if (built.isEmpty())
            QSKIP("the program is not built");
        const QByteArray folder = QFile::encodeName(root.path()) + "/\xce\xe5\xb1\xca"; // 五笔
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        const QByteArray program = folder + "/lorvane";
        QCOMPARE(::rename(QFile::encodeName(built).constData(), program.constData()), 0);
        // Started through a link with a name the toolkit can pass on; the
        // program sees its own path, in the GBK folder.
        const QString link = root.filePath(QStringLiteral("start"));
        QCOMPARE(::symlink(program.constData(), QFile::encodeName(link).constData()), 0);
        const QByteArray dictionary = folder + "/wwbb11.dat";

        QProcess run;
        run.setProcessEnvironment(environmentFor(runtime));
        run.setWorkingDirectory(current.path());
        run.start(link, {});
        QVERIFY(run.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(::access(dictionary.constData(), F_OK) == 0, 10000);
        run.kill();
        run.waitForFinished();
        QVERIFY(QDir(current.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        for (const QByteArray &path : {dictionary, program})
            ::unlink(path.constData());
        ::rmdir(folder.constData());
    }

    // A logout or a shutdown (SIGTERM) or a lost session (SIGHUP) ends the
    // program through its usual exit: the count moves on, in the folder
    // where the program now is, and the process ends normally.
    void endedBySignal_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("folderRenamed");
        QTest::newRow("SIGTERM") << int(SIGTERM) << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false;
        QTest::newRow("SIGTERM, folder renamed while running") << int(SIGTERM) << true;
    }
    void endedBySignal()
    {
        QFETCH(int, signal);
        QFETCH(bool, folderRenamed);
        QTemporaryDir runtime, root;
        const QString folder = root.filePath(QStringLiteral("program"));
        const QString moved = root.filePath(QStringLiteral("moved"));
        QVERIFY(QDir().mkdir(folder));
        const QString built = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../lorvane"));
        if (!QFile::copy(built, folder + QStringLiteral("/lorvane")))
            QSKIP("the program is not built");
        QFile counter(folder + QStringLiteral("/ji.txt"));
        QVERIFY(counter.open(QIODevice::WriteOnly));
        counter.write("30\r\n");
        counter.close();

        QProcess run;
        run.setProcessEnvironment(environmentFor(runtime));
        run.start(folder + QStringLiteral("/lorvane"), {});
        QVERIFY(run.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder + QStringLiteral("/wwbb11.dat")), 10000);
        if (folderRenamed)
            QVERIFY(QDir().rename(folder, moved));
        ::kill(pid_t(run.processId()), signal);
        QVERIFY(run.waitForFinished(10000));

        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        QFile kept((folderRenamed ? moved : folder) + QStringLiteral("/ji.txt"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("31\r\n"));
        QCOMPARE(run.readAllStandardError(), QByteArray());
    }

    // Without a display to show the window on, the program ends at once with
    // status 1 and one line on standard error that says why; nothing of the
    // program folder is touched.
    void withoutADisplay_data()
    {
        QTest::addColumn<QString>("display"); // empty: not set
        QTest::newRow("DISPLAY not set") << QString();
        int free = 90;
        while (free < 1000 && displayIsServed(free))
            ++free;
        QTest::newRow("display nobody serves") << QStringLiteral(":%1").arg(free);
    }
    void withoutADisplay()
    {
        QFETCH(QString, display);
        QTemporaryDir runtime, folder;
        const QString program = copyProgram(folder);
        if (program.isEmpty())
            QSKIP("the program is not built");
        QProcessEnvironment environment = environmentFor(runtime);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("DISPLAY"));
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);

        QProcess run;
        run.setProcessEnvironment(environment);
        run.start(program, {});
        QVERIFY(run.waitForFinished(10000));

        const QByteArray errors = run.readAllStandardError();
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 1);
        const QList<QByteArray> lines = errors.trimmed().split('\n');
        QVERIFY2(lines.last().startsWith("lorvane: cannot start: no display could be opened ("), errors.constData());
        QCOMPARE(errors.count("lorvane:"), 1);
        QCOMPARE(run.readAllStandardOutput(), QByteArray());
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"lorvane"});
    }

    // The toolkit's critical messages reach standard error; its debug, info
    // and warning messages stay silent.
    void toolkitMessages()
    {
        QTemporaryFile captured;
        QVERIFY(captured.open());
        std::fflush(stderr);
        const int savedError = ::dup(STDERR_FILENO);
        QVERIFY(savedError >= 0);
        ::dup2(captured.handle(), STDERR_FILENO);
        const QtMessageHandler previous = toolkitmessages::install();
        toolkitmessages::started();
        qDebug("a debug message");
        qInfo("an info message");
        qWarning("a warning");
        qCWarning(QLoggingCategory("qt.qpa.xcb")) << "a platform warning";
        qCritical("a critical message");
        qInstallMessageHandler(previous);
        std::fflush(stderr);
        ::dup2(savedError, STDERR_FILENO);
        ::close(savedError);
        QFile written(captured.fileName());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("a critical message\n"));
    }

    // Even when the folder for the single-instance lock is open to others,
    // which the toolkit would warn about, the program prints nothing.
    void printsNothing()
    {
        QTemporaryDir runtime, folder;
        const QString program = copyProgram(folder);
        if (program.isEmpty())
            QSKIP("the program is not built");
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                  | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                  | QFile::ExeOther);

        const QProcessEnvironment environment = environmentFor(runtime);
        QProcess run;
        run.setProcessEnvironment(environment);
        run.start(program, {});
        QVERIFY(run.waitForStarted());
        // Up once it has created its dictionary.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.filePath(QStringLiteral("wwbb11.dat"))), 10000);
        run.kill();
        run.waitForFinished();
        QCOMPARE(run.readAllStandardError(), QByteArray());
        QCOMPARE(run.readAllStandardOutput(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "test_startup.moc"
