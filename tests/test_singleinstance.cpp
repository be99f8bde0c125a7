// One running copy per user: the lock, and what earlier runs or other users
// may have left where it lives.
#include "platform/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray bytesOf(const QString &path)
{
    return QFile::encodeName(path);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Which lock ends up held when something is already in the first one's place.
enum class Held { ThisPath, NextPath };

} // namespace

Q_DECLARE_METATYPE(Held)

class SingleInstanceTest : public QObject
{
    Q_OBJECT
private slots:
    void secondCopyRefusedUntilTheFirstEnds()
    {
        QTemporaryDir dir;
        const QByteArrayList paths{bytesOf(dir.filePath(QStringLiteral("lorvane.lock")))};
        auto first = std::make_unique<SingleInstance>(paths);
        QVERIFY(first->acquire());
        QCOMPARE(first->heldLocks(), paths);
        SingleInstance second(paths);
        QVERIFY(!second.acquire());
        QVERIFY(second.heldLocks().isEmpty());
        first.reset();
        SingleInstance third(paths);
        QVERIFY(third.acquire());
    }

    // A program started from this one (a browser opened at exit) must not
    // inherit the lock and keep it after this one has ended.
    void lockNotInheritedByStartedPrograms()
    {
        QTemporaryDir dir;
        const QByteArrayList paths{bytesOf(dir.filePath(QStringLiteral("lorvane.lock")))};
        auto first = std::make_unique<SingleInstance>(paths);
        QVERIFY(first->acquire());
        QProcess child;
        child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        if (!child.waitForStarted())
            QSKIP("no sleep program to start");
        first.reset();
        const bool next = SingleInstance(paths).acquire();
        child.kill();
        child.waitForFinished();
        QVERIFY(next);
    }

    // Whatever is left at the lock's place, the program starts, and one copy
    // still keeps the next out. A file is locked whatever it holds, and its
    // content stays as it was; anything else is passed over.
    void leftoversNeverBlock_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Held>("held");
        QTest::newRow("lock of a process that is gone") << "stale" << Held::ThisPath;
        QTest::newRow("empty file (killed while writing)") << "empty" << Held::ThisPath;
        QTest::newRow("garbage") << "garbage" << Held::ThisPath;
        QTest::newRow("read-only file") << "read-only" << Held::ThisPath;
        QTest::newRow("folder") << "folder" << Held::NextPath;
        QTest::newRow("FIFO") << "fifo" << Held::NextPath;
        QTest::newRow("link to elsewhere") << "link" << Held::NextPath;
        QTest::newRow("another user's file") << "foreign" << Held::NextPath;
    }
    void leftoversNeverBlock()
    {
        QFETCH(QString, kind);
        QFETCH(Held, held);
        QTemporaryDir runtime, temporary, elsewhere;
        const QString lockPath = runtime.filePath(QStringLiteral("lorvane.lock"));
        const QString linkTarget = elsewhere.filePath(QStringLiteral("target"));
        const auto writeLock = [&](const QByteArray &bytes) {
            QFile file(lockPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        if (kind == u"stale") {
            writeLock("2147483600\nlorvane\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        } else if (kind == u"empty") {
            writeLock(QByteArray());
        } else if (kind == u"garbage") {
            writeLock(QByteArray("\xff\x00\x81garbage\n\x00", 13));
        } else if (kind == u"read-only") {
            writeLock("1\n");
            QVERIFY(QFile::setPermissions(lockPath, QFile::ReadOwner));
        } else if (kind == u"folder") {
            QVERIFY(QDir(runtime.path()).mkdir(QStringLiteral("lorvane.lock")));
        } else if (kind == u"fifo") {
            QCOMPARE(::mkfifo(bytesOf(lockPath).constData(), 0600), 0);
        } else if (kind == u"link") {
            QVERIFY(QFile::link(linkTarget, lockPath));
        } else if (kind == u"foreign") {
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user");
            writeLock("1\n");
            QCOMPARE(::chown(bytesOf(lockPath).constData(), 65534, 65534), 0);
        }
        const QByteArray before = QFileInfo(lockPath).isFile() ? contentOf(lockPath) : QByteArray();

        const QByteArrayList paths{bytesOf(lockPath), bytesOf(temporary.filePath(QStringLiteral("lorvane-0.lock")))};
        SingleInstance first(paths);
        QVERIFY(first.acquire());
        QCOMPARE(first.heldLocks(), held == Held::ThisPath ? paths : paths.mid(1));
        SingleInstance second(paths);
        QVERIFY(!second.acquire());

        if (QFileInfo(lockPath).isFile() && !QFileInfo(lockPath).isSymLink())
            QCOMPARE(contentOf(lockPath), before);
        QVERIFY(!QFileInfo::exists(linkTarget));
    }

    // A lock file that is another name of a file (a hard link another user
    // made to a file of this user's) is passed over: whoever holds the file
    // under its other name cannot keep the program from starting. The lock in
    // the runtime folder still keeps a second copy out.
    void hardLinkedLockPassedOver_data()
    {
        QTest::addColumn<bool>("byAnotherUser");
        QTest::newRow("held under its other name") << false;
        QTest::newRow("linked and held by another user") << true;
    }
    void hardLinkedLockPassedOver()
    {
        QFETCH(bool, byAnotherUser);
        if (byAnotherUser && ::geteuid() != 0)
            QSKIP("only root can run a process as another user here");
        QTemporaryDir runtime, shared, elsewhere;
        // A shared temporary folder, and a file of this user's that others may
        // write, as the link rules require of a link made by another user.
        QCOMPARE(::chmod(bytesOf(shared.path()).constData(), 01777), 0);
        QCOMPARE(::chmod(bytesOf(elsewhere.path()).constData(), 0755), 0);
        const QByteArray target = bytesOf(elsewhere.filePath(QStringLiteral("file")));
        const int made = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        QVERIFY(made >= 0);
        ::fchmod(made, 0666);
        ::close(made);
        const QByteArrayList paths{bytesOf(runtime.filePath(QStringLiteral("lorvane.lock"))),
                                   bytesOf(shared.filePath(QStringLiteral("lorvane-0.lock")))};

        // The holder links the file to the shared lock's name and holds a lock
        // on it through its other name until the pipe is closed.
        int ready[2], release[2];
        QCOMPARE(::pipe2(ready, O_CLOEXEC), 0);
        QCOMPARE(::pipe2(release, O_CLOEXEC), 0);
        const pid_t holder = ::fork();
        QVERIFY(holder >= 0);
        if (holder == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            if (byAnotherUser) {
                const gid_t none[1] = {65534};
                if (::setgroups(1, none) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(2);
            }
            const int fd = ::open(target.constData(), O_RDONLY | O_CLOEXEC);
            if (::link(target.constData(), paths[1].constData()) != 0 || fd < 0
                || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
                ::_exit(3);
            char byte = 'r';
            if (::write(ready[1], &byte, 1) != 1)
                ::_exit(4);
            ::read(release[0], &byte, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        char byte = 0;
        const bool holding = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);

        std::optional<bool> started;
        QByteArrayList held;
        bool secondRefused = false;
        if (holding) {
            SingleInstance first(paths);
            started = first.acquire();
            held = first.heldLocks();
            secondRefused = !SingleInstance(paths).acquire();
        }
        ::close(release[1]);
        int status = 0;
        ::waitpid(holder, &status, 0);
        if (!holding && byAnotherUser && WIFEXITED(status) && WEXITSTATUS(status) == 2)
            QSKIP("this process cannot run a child as nobody");
        QVERIFY2(holding, qPrintable(QStringLiteral("the holder failed with status %1").arg(status)));
        QVERIFY(*started);
        QCOMPARE(held, paths.mid(0, 1));
        QVERIFY(secondRefused);
        // The file behind the link is left as it was.
        struct stat targetStatus{};
        QCOMPARE(::stat(target.constData(), &targetStatus), 0);
        QCOMPARE(targetStatus.st_size, off_t(0));
    }

    // Without a usable place for any lock the program starts all the same.
    void noUsableLockStillStarts()
    {
        QTemporaryDir dir;
        SingleInstance nowhere({bytesOf(dir.filePath(QStringLiteral("no/such/folder/lorvane.lock")))});
        QVERIFY(nowhere.acquire());
        QVERIFY(nowhere.heldLocks().isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("no"))));
    }

    // A copy that found no runtime folder holds the temporary folder's lock;
    // one started after the folder appeared still meets it there.
    void copiesMeetAtTheTemporaryLock()
    {
        QTemporaryDir dir, temporary;
        const QString runtime = dir.filePath(QStringLiteral("runtime"));
        const QByteArrayList paths{bytesOf(runtime + QStringLiteral("/lorvane.lock")),
                                   bytesOf(temporary.filePath(QStringLiteral("lorvane-0.lock")))};
        SingleInstance first(paths);
        QVERIFY(first.acquire());
        QCOMPARE(first.heldLocks(), paths.mid(1));
        QVERIFY(QDir().mkdir(runtime));
        SingleInstance second(paths);
        QVERIFY(!second.acquire());
        QVERIFY(second.heldLocks().isEmpty());
        // Refused, it let go of the runtime folder's lock it had taken.
        QVERIFY(SingleInstance({paths[0]}).acquire());
    }

    void readOnlyRuntimeFolderPassedOver()
    {
        if (::geteuid() == 0)
            QSKIP("root writes into any folder, so a read-only folder cannot be made here");
        QTemporaryDir runtime, temporary;
        QVERIFY(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::ExeOwner));
        const QByteArrayList paths{bytesOf(runtime.filePath(QStringLiteral("lorvane.lock"))),
                                   bytesOf(temporary.filePath(QStringLiteral("lorvane.lock")))};
        SingleInstance first(paths);
        QVERIFY(first.acquire());
        QCOMPARE(first.heldLocks(), paths.mid(1));
        QVERIFY(!SingleInstance(paths).acquire());
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void lockPathsFromEnvironment_data()
    {
        QTest::addColumn<QByteArray>("runtime"); // "-": unset
        QTest::addColumn<QByteArray>("temporary");
        QTest::addColumn<QByteArrayList>("paths");
        const QByteArray user = QByteArray::number(quint64(::geteuid()));
        QTest::newRow("runtime folder first") << QByteArray("/run/user/7") << QByteArray("/var/tmp")
                                              << QByteArrayList{"/run/user/7/lorvane.lock",
                                                                "/var/tmp/lorvane-" + user + ".lock"};
        QTest::newRow("name not UTF-8") << QByteArray("/run/\xce\xe5\xb1\xca") << QByteArray("-")
                                        << QByteArrayList{"/run/\xce\xe5\xb1\xca/lorvane.lock",
                                                          "/tmp/lorvane-" + user + ".lock"};
        QTest::newRow("no runtime folder") << QByteArray("-") << QByteArray("-")
                                           << QByteArrayList{"/tmp/lorvane-" + user + ".lock"};
        QTest::newRow("relative folders ignored") << QByteArray("run") << QByteArray("tmp")
                                                  << QByteArrayList{"/tmp/lorvane-" + user + ".lock"};
    }
    void lockPathsFromEnvironment()
    {
        QFETCH(QByteArray, runtime);
        QFETCH(QByteArray, temporary);
        QFETCH(QByteArrayList, paths);
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray savedTemporary = qgetenv("TMPDIR");
        const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        const bool hadTemporary = qEnvironmentVariableIsSet("TMPDIR");
        const auto set = [](const char *name, const QByteArray &value) {
            if (value == "-")
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        set("XDG_RUNTIME_DIR", runtime);
        set("TMPDIR", temporary);
        const QByteArrayList found = SingleInstance::lockPathsFromEnvironment();
        set("XDG_RUNTIME_DIR", hadRuntime ? savedRuntime : QByteArray("-"));
        set("TMPDIR", hadTemporary ? savedTemporary : QByteArray("-"));
        QCOMPARE(found, paths);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "test_singleinstance.moc"
