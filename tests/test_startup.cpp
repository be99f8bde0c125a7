// The program as a process: one copy per user.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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
