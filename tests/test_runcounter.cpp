#include "lookup/runcounter.h"
#include "platform/timeofday.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <QCoreApplication>
#include <QProcess>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <future>
#include <optional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Makes every write that would grow a file of this process fail, as a full
// disk does, for as long as it lives.
class FileSizeLimit
{
public:
    FileSizeLimit()
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = m_saved;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved {};
    void (*m_savedHandler)(int) = nullptr;
};

// A program folder that an unprivileged user can reach: the temporary
// folder itself is open to all, the program folder inside it takes the mode
// a case gives it.
class ProgramFolder
{
public:
    ProgramFolder()
    {
        ::chmod(QFile::encodeName(m_root.path()).constData(), 0755);
        QDir(m_root.path()).mkdir(QStringLiteral("program"));
    }
    ~ProgramFolder()
    {
        // Let the temporary folder be removed whatever a case left.
        ::chmod(QFile::encodeName(path()).constData(), 0755);
    }
    ProgramFolder(const ProgramFolder &) = delete;
    ProgramFolder &operator=(const ProgramFolder &) = delete;

    QString path() const { return m_root.filePath(QStringLiteral("program")); }
    QString counter() const { return m_root.filePath(QStringLiteral("program/ji.txt")); }
    QStringList entries() const
    {
        return QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir m_root;
};

mode_t modeOf(const QString &path)
{
    struct stat status{};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

void setMode(const QString &path, mode_t mode)
{
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

const QStringList kAsNobody{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                            QStringLiteral("--clear-groups")};

// One exit of the counter run by this program started again as nobody.
QString advanceAsNobody(const QString &folder, bool diskFull, QString *failure = nullptr)
{
    QProcess process;
    QStringList arguments = kAsNobody;
    arguments << QCoreApplication::applicationFilePath() << QStringLiteral("--advance") << folder;
    if (diskFull)
        arguments << QStringLiteral("--disk-full");
    process.start(QStringLiteral("setpriv"), arguments);
    const bool finished = process.waitForFinished(20000);
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return QString::fromLatin1(process.readAllStandardOutput());
    if (!finished)
        process.kill();
    const QString why = process.error() == QProcess::FailedToStart
                            ? QStringLiteral("setpriv cannot be started")
                            : QStringLiteral("exit code %1: %2").arg(process.exitCode())
                                  .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    if (failure)
        *failure = why;
    return QStringLiteral("<no count: %1>").arg(why);
}

// Why permission cases cannot run here, or an empty text when they can.
// Root passes every permission check, so as root the counter runs as nobody
// through setpriv; that needs setpriv, the right to change user, and a
// program and temporary folder that nobody can reach.
QString unprivilegedRunUnavailable()
{
    if (::geteuid() != 0)
        return QString();
    static const QString reason = [] {
        const ProgramFolder probe;
        setMode(probe.path(), 0777);
        QString failure;
        const QString count = advanceAsNobody(probe.path(), false, &failure);
        if (count == QLatin1String("31") && readAll(probe.counter()) == "31\r\n")
            return QString();
        return QStringLiteral("running as root, and this program cannot run as nobody through setpriv (%1)")
            .arg(failure.isEmpty() ? count : failure);
    }();
    return reason;
}

// One exit as a user without privileges: in this process when it already
// runs as one, otherwise as nobody.
QString advanceUnprivileged(const QString &folder, bool diskFull)
{
    if (::geteuid() == 0)
        return advanceAsNobody(folder, diskFull);
    std::optional<FileSizeLimit> limit;
    if (diskFull)
        limit.emplace();
    return runcounter::advance(folder);
}

} // namespace

Q_DECLARE_METATYPE(runcounter::ExitPage)

class RunCounterTest : public QObject
{
    Q_OBJECT
private slots:
    void advance_data()
    {
        using runcounter::ExitPage;
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("page");
        QTest::newRow("missing") << false << QByteArray() << "31" << false;
        QTest::newRow("34") << true << QByteArray("34\r\n") << "35" << true;
        QTest::newRow("30") << true << QByteArray("30\r\n") << "31" << false;
        QTest::newRow("24 gives 25, too small") << true << QByteArray("24\r\n") << "25" << false;
        QTest::newRow("negative") << true << QByteArray("-3\r\n") << "101" << false;
        QTest::newRow("letters") << true << QByteArray("abc\r\n") << "1" << false;
        QTest::newRow("fraction") << true << QByteArray("2.5\r\n") << "3.5" << false;
        QTest::newRow("fraction ending in 5") << true << QByteArray("39.5\r\n") << "40.5" << true;
        QTest::newRow("comma and more") << true << QByteArray("44,text\r\nsecond line\r\n") << "45" << true;
        QTest::newRow("empty file") << true << QByteArray() << "1" << false;
        QTest::newRow("quoted, blanks before") << true << QByteArray("  \"1,4\"\r\n") << "2" << false;
        QTest::newRow("no line end") << true << QByteArray("104") << "105" << true;
        QTest::newRow("only the first line") << true << QByteArray("7\n34\r\n") << "8" << false;
        QTest::newRow("blanks inside") << true << QByteArray(" 1 4\r\n") << "15" << false;
        QTest::newRow("huge") << true << QByteArray("123456789012344\r\n") << "123456789012345" << true;
    }
    void advance()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(QString, count);
        QFETCH(bool, page);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("ji.txt"));
        if (present)
            writeAll(path, content);

        const QString result = runcounter::advance(folder.path());

        QCOMPARE(result, count);
        QCOMPARE(readAll(path), count.toLatin1() + "\r\n");
        QCOMPARE(runcounter::exitPage(result, QStringLiteral("12:00:00")) != runcounter::ExitPage::None,
                 page);
        // Nothing is left beside the counter.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ji.txt"});
    }

    // The text written back is plain decimal digits for every count, up to
    // the largest one a double counts exactly; beyond it the count stops.
    void nextCount_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("count");
        QTest::newRow("15 digits reach 1e15") << "999999999999999" << "1000000000000000";
        QTest::newRow("1e+15 as an earlier version wrote it") << "1e+15" << "1000000000000001";
        QTest::newRow("16 digits go on counting") << "1234567890123455" << "1234567890123456";
        QTest::newRow("last exact step") << "9007199254740991" << "9007199254740992";
        QTest::newRow("stopped") << "9007199254740992" << "9007199254740992";
        QTest::newRow("20 digits stop") << "12345678901234567890" << "9007199254740992";
        QTest::newRow("too large for a double") << "1e400" << "9007199254740992";
        QTest::newRow("too small for a double") << "-1e400" << "101";
        QTest::newRow("fraction rounded into 1e15") << "999999999999998.6" << "1000000000000000";
        QTest::newRow("15 significant digits") << "1.23456789012345678" << "2.23456789012346";
        QTest::newRow("fraction without noise") << "0.1" << "1.1";
        QTest::newRow("fraction that rounds to whole") << "98.99999999999999" << "100";
    }
    void nextCount()
    {
        QFETCH(QString, item);
        QFETCH(QString, count);
        QCOMPARE(runcounter::nextCount(item), count);
    }

    // Exit after exit from large or hand-edited counts: every file is plain
    // digits, and pages open no more often than once in ten exits.
    void largeCountsStaySound_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("near the stop") << QByteArray("9007199254740980\r\n");
        QTest::newRow("20 digits") << QByteArray("12345678901234567895\r\n");
        QTest::newRow("1e400") << QByteArray("1e400\r\n");
        QTest::newRow("1e+15") << QByteArray("1e+15\r\n");
        QTest::newRow("fraction near 1e15") << QByteArray("999999999999994.5\r\n");
    }
    void largeCountsStaySound()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("ji.txt"));
        writeAll(path, content);
        const QRegularExpression plainCount(QStringLiteral("^[0-9]+(\\.[0-9]+)?\r\n$"));
        int pages = 0;
        for (int exit = 0; exit < 30; ++exit) {
            const QString count = runcounter::advance(folder.path());
            const QByteArray written = readAll(path);
            QVERIFY2(plainCount.match(QString::fromLatin1(written)).hasMatch(), written.constData());
            QCOMPARE(written, count.toLatin1() + "\r\n");
            if (runcounter::exitPage(count, QStringLiteral("12:00:00")) != runcounter::ExitPage::None)
                ++pages;
        }
        QVERIFY2(pages <= 3, qPrintable(QString::number(pages)));
    }

    void exitPage_data()
    {
        using runcounter::ExitPage;
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("time");
        QTest::addColumn<ExitPage>("page");
        QTest::newRow("seconds 7: home") << "35" << "14:03:27" << ExitPage::HomePage;
        QTest::newRow("seconds 6: home") << "45" << "14:03:26" << ExitPage::HomePage;
        QTest::newRow("seconds 5: dh, strictly greater") << "35" << "14:03:25" << ExitPage::DhPage;
        QTest::newRow("seconds 0: dh") << "105" << "14:03:20" << ExitPage::DhPage;
        QTest::newRow("day-half marker: dh") << "35" << "2:03:27 PM" << ExitPage::DhPage;
        QTest::newRow("empty time: dh") << "35" << "" << ExitPage::DhPage;
        QTest::newRow("25 is not above 30") << "25" << "14:03:27" << ExitPage::None;
        QTest::newRow("5 is not above 30") << "5" << "14:03:27" << ExitPage::None;
        QTest::newRow("not ending in 5") << "36" << "14:03:27" << ExitPage::None;
        QTest::newRow("fraction ending in 5") << "40.5" << "14:03:27" << ExitPage::HomePage;
    }
    void exitPage()
    {
        QFETCH(QString, count);
        QFETCH(QString, time);
        QFETCH(runcounter::ExitPage, page);
        QCOMPARE(runcounter::exitPage(count, time), page);
    }

    // A write that fails half-way (a full disk) keeps the old count whole,
    // and the count formed in memory still decides the page.
    void failedWriteKeepsOldCount()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("ji.txt"));
        writeAll(path, "34\r\n");
        QString result;
        {
            const FileSizeLimit diskFull;
            result = runcounter::advance(folder.path());
        }
        QCOMPARE(readAll(path), QByteArray("34\r\n"));
        QCOMPARE(result, QStringLiteral("35"));
        QCOMPARE(runcounter::exitPage(result, QStringLiteral("14:03:27")), runcounter::ExitPage::HomePage);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ji.txt"});
    }

    // A program folder that cannot exist (its parent is a file): nothing is
    // written, and the count still comes back.
    void folderThatCannotBeWritten()
    {
        QTemporaryDir folder;
        const QString notAFolder = folder.filePath(QStringLiteral("file"));
        writeAll(notAFolder, "x");
        QCOMPARE(runcounter::advance(notAFolder + QStringLiteral("/program")), QStringLiteral("31"));
        QCOMPARE(readAll(notAFolder), QByteArray("x"));
    }

    // Folders and counters a user may meet, run without privileges: the
    // count moves on wherever ji.txt can be written at all, and a counter
    // that cannot be read is left exactly as it was.
    void permissions_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("counterMode"); // -1: no ji.txt
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QByteArray>("written"); // empty: ji.txt missing
        const QByteArray longLine("44,a note\r\nsecond line\r\n");
        QTest::newRow("folder takes no file, counter writable")
            << 0555 << 0666 << QByteArray("34\r\n") << false << "35" << QByteArray("35\r\n");
        QTest::newRow("in place, shorter than before")
            << 0555 << 0666 << longLine << false << "45" << QByteArray("45\r\n");
        QTest::newRow("in place, longer than before")
            << 0555 << 0666 << QByteArray("99\r\n") << false << "100" << QByteArray("100\r\n");
        QTest::newRow("in place, disk full")
            << 0555 << 0666 << longLine << true << "45" << longLine;
        QTest::newRow("neither folder nor counter writable")
            << 0555 << 0444 << QByteArray("34\r\n") << false << "35" << QByteArray("34\r\n");
        QTest::newRow("missing, folder takes no file")
            << 0555 << -1 << QByteArray() << false << "31" << QByteArray();
        QTest::newRow("unreadable counter, open folder")
            << 0777 << 0222 << QByteArray("34\r\n") << false << "1" << QByteArray("34\r\n");
        QTest::newRow("unreadable counter, closed folder")
            << 0555 << 0222 << QByteArray("34\r\n") << false << "1" << QByteArray("34\r\n");
        // Run as nobody, the counter is root's: the folder takes the temporary
        // file but refuses its rename over a file of another user. (Run by
        // the counter's own user, the rename is allowed.)
        QTest::newRow("sticky folder, counter of another user")
            << 01777 << 0666 << QByteArray("34\r\n") << false << "35" << QByteArray("35\r\n");
    }
    void permissions()
    {
        QFETCH(int, folderMode);
        QFETCH(int, counterMode);
        QFETCH(QByteArray, content);
        QFETCH(bool, diskFull);
        QFETCH(QString, count);
        QFETCH(QByteArray, written);
        const QString unavailable = unprivilegedRunUnavailable();
        if (!unavailable.isEmpty())
            QSKIP(qPrintable(unavailable));

        const ProgramFolder folder;
        if (counterMode >= 0) {
            writeAll(folder.counter(), content);
            setMode(folder.counter(), mode_t(counterMode));
        }
        setMode(folder.path(), mode_t(folderMode));

        QCOMPARE(advanceUnprivileged(folder.path(), diskFull), count);

        setMode(folder.path(), 0755);
        if (counterMode < 0) {
            QVERIFY(folder.entries().isEmpty());
            return;
        }
        QCOMPARE(folder.entries(), QStringList{"ji.txt"});
        QCOMPARE(modeOf(folder.counter()) & 07777, mode_t(counterMode));
        setMode(folder.counter(), 0644);
        QCOMPARE(readAll(folder.counter()), written);
    }

    // The case as users met it: a counter holding 34 in a folder that takes
    // no new file opened a page at every exit and never moved on.
    void readOnlyFolderKeepsCounting()
    {
        const QString unavailable = unprivilegedRunUnavailable();
        if (!unavailable.isEmpty())
            QSKIP(qPrintable(unavailable));
        const ProgramFolder folder;
        writeAll(folder.counter(), "34\r\n");
        setMode(folder.counter(), 0666);
        setMode(folder.path(), 0555);
        QStringList counts;
        for (int exit = 0; exit < 3; ++exit)
            counts << advanceUnprivileged(folder.path(), false);
        QCOMPARE(counts, (QStringList{"35", "36", "37"}));
        QCOMPARE(readAll(folder.counter()), QByteArray("37\r\n"));
    }

    // A FIFO or a folder named ji.txt counts as a counter that cannot be
    // read: the exit neither waits on it nor replaces it.
    void notARegularFile_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("FIFO") << true;
        QTest::newRow("folder") << false;
    }
    void notARegularFile()
    {
        QFETCH(bool, fifo);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("ji.txt"));
        const QByteArray nativePath = QFile::encodeName(path);
        QCOMPARE(fifo ? ::mkfifo(nativePath.constData(), 0666) : ::mkdir(nativePath.constData(), 0755), 0);

        std::future<QString> exit = std::async(std::launch::async, [&] { return runcounter::advance(folder.path()); });
        const bool hung = exit.wait_for(std::chrono::seconds(10)) != std::future_status::ready;
        if (hung && fifo) {
            // Open both ends once, so that a waiting open returns and the
            // test ends instead of hanging.
            const int release = ::open(nativePath.constData(), O_RDWR | O_NONBLOCK);
            ::close(release);
        }
        const QString count = exit.get();
        QVERIFY2(!hung, "the exit waited on ji.txt");
        QCOMPARE(count, QStringLiteral("1"));
        QVERIFY(fifo ? S_ISFIFO(modeOf(path)) : S_ISDIR(modeOf(path)));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"ji.txt"});
        if (!fifo)
            QVERIFY(QDir(path).isEmpty());
    }

    // A ji.txt that is a symbolic link is left as it is, whatever it names,
    // as a counter that cannot be read is: the file it names is neither
    // written, replaced nor created, whoever it belongs to.
    void linkLeftAlone_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("link to a file") << false;
        QTest::newRow("dangling link") << true;
    }
    void linkLeftAlone()
    {
        QFETCH(bool, dangling);
        QTemporaryDir folder, elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("file"));
        struct stat before{};
        if (!dangling) {
            writeAll(target, "34\r\n");
            QCOMPARE(::stat(QFile::encodeName(target).constData(), &before), 0);
        }
        const QString path = folder.filePath(QStringLiteral("ji.txt"));
        QVERIFY(QFile::link(target, path));

        const QString count = runcounter::advance(folder.path());

        QVERIFY(S_ISLNK(modeOf(path)));
        QCOMPARE(QFileInfo(path).symLinkTarget(), target);
        const auto entries = [](const QTemporaryDir &dir) {
            return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        QCOMPARE(entries(folder), QStringList{"ji.txt"});
        QCOMPARE(entries(elsewhere), dangling ? QStringList() : QStringList{"file"});
        if (!dangling) {
            struct stat after{};
            QCOMPARE(::stat(QFile::encodeName(target).constData(), &after), 0);
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(readAll(target), QByteArray("34\r\n"));
        }
        QCOMPARE(count, QStringLiteral("1"));
    }

    // A run killed between the temporary file's creation and its rename
    // leaves it beside the counter; the next exit removes it. Only what the
    // rewrite itself makes goes: a regular file of this user, named ji.txt,
    // a full stop and six letters.
    void leftoversRemoved()
    {
        QTemporaryDir folder, elsewhere;
        const QString counter = folder.filePath(QStringLiteral("ji.txt"));
        writeAll(counter, "34\r\n");
        for (const char *name : {"ji.txt.AbCdEf", "ji.txt.zzzzzz"})
            writeAll(folder.filePath(QLatin1String(name)), "35\r\n");
        QStringList kept{"ji.txt", "ji.txt.AbCdE1", "ji.txt.AbCdEfg", "ji.txt.AbCdE", "ji.txt-AbCdEf",
                         "wwbb11.dat.AbCdEf", "ji.txt.Folder", "ji.txt.Linked", "ji.txt.Fifoxx"};
        for (const QString &name : kept.mid(1, 5))
            writeAll(folder.filePath(name), "35\r\n");
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("ji.txt.Folder")));
        const QString linked = elsewhere.filePath(QStringLiteral("file"));
        writeAll(linked, "7\r\n");
        QVERIFY(QFile::link(linked, folder.filePath(QStringLiteral("ji.txt.Linked"))));
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("ji.txt.Fifoxx"))).constData(), 0600), 0);
        if (::geteuid() == 0) {
            kept << QStringLiteral("ji.txt.Nobody");
            writeAll(folder.filePath(QStringLiteral("ji.txt.Nobody")), "35\r\n");
            QCOMPARE(::chown(QFile::encodeName(folder.filePath(QStringLiteral("ji.txt.Nobody"))).constData(), 65534,
                             65534),
                     0);
        }

        QCOMPARE(runcounter::advance(folder.path()), QStringLiteral("35"));

        QStringList entries
            = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        entries.sort();
        kept.sort();
        QCOMPARE(entries, kept);
        QCOMPARE(readAll(counter), QByteArray("35\r\n"));
        QCOMPARE(readAll(linked), QByteArray("7\r\n"));
    }

    void timeFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("zone last") << "HH:mm:ss t" << "HH:mm:ss";
        QTest::newRow("zone first") << "t HH:mm:ss" << "HH:mm:ss";
        QTest::newRow("day half kept") << "h:mm:ss AP t" << "h:mm:ss AP";
        QTest::newRow("quoted t kept") << "H'time'mm t" << "H'time'mm";
        QTest::newRow("no zone") << "HH:mm:ss" << "HH:mm:ss";
    }
    void timeFormat()
    {
        QFETCH(QString, format);
        QFETCH(QString, stripped);
        QCOMPARE(timeofday::withoutTimeZone(format), stripped);
    }

    void timeTextEndsInSeconds()
    {
        const QTime time(14, 3, 27);
        for (const auto &name : {"zh_CN", "en_US", "de_DE", "C"}) {
            const QString text = timeofday::text(time, QLocale(QString::fromLatin1(name)));
            QVERIFY2(text.contains(QLatin1String("03")), qPrintable(text));
            QVERIFY2(!text.contains(QLatin1String("UTC")) && !text.contains(QLatin1String("GMT")),
                     qPrintable(text));
            if (QString::fromLatin1(name) != QLatin1String("en_US"))
                QVERIFY2(text.endsWith(QLatin1Char('7')), qPrintable(text));
        }
    }
};

// Started as "--advance FOLDER [--disk-full]", the program makes one exit of
// the counter in FOLDER and prints the count: the permission cases run it so
// as an unprivileged user.
int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], "--advance") == 0) {
        std::optional<FileSizeLimit> limit;
        if (argc >= 4 && qstrcmp(argv[3], "--disk-full") == 0)
            limit.emplace();
        const QString count = runcounter::advance(QFile::decodeName(argv[2]));
        limit.reset();
        std::fputs(count.toLatin1().constData(), stdout);
        return 0;
    }
    QCoreApplication app(argc, argv);
    RunCounterTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_runcounter.moc"
