#include "lookup/runcounter.h"
#include "platform/timeofday.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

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

QTEST_GUILESS_MAIN(RunCounterTest)
#include "test_runcounter.moc"
