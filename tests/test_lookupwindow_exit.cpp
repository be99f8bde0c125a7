// Closing the main window: the dictionary closes, the run counter advances,
// the exit page opens when the count calls for it, and the process ends.
#include "common/siteaddresses.h"
#include "platform/terminationsignals.h"
#include "support/lookupwindowfixture.h"

#include <QFile>
#include <QLabel>

#include <csignal>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class LookupWindowExitTest : public QObject
{
    Q_OBJECT
private slots:
    void closing_data()
    {
        QTest::addColumn<QByteArray>("counter"); // empty: no ji.txt
        QTest::addColumn<QString>("time");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QList<QString>>("opened");
        const QString home = siteaddresses::homePage();
        const QString dh = siteaddresses::dhPage();
        QTest::newRow("first exit") << QByteArray() << "14:03:27" << QByteArray("31\r\n") << QList<QString>{};
        QTest::newRow("fifth exit, seconds 7") << QByteArray("34\r\n") << "14:03:27" << QByteArray("35\r\n")
                                              << QList<QString>{home};
        QTest::newRow("fifth exit, seconds 5") << QByteArray("34\r\n") << "14:03:25" << QByteArray("35\r\n")
                                              << QList<QString>{dh};
        QTest::newRow("day-half marker") << QByteArray("44\r\n") << "2:03:27 PM" << QByteArray("45\r\n")
                                        << QList<QString>{dh};
        QTest::newRow("no page") << QByteArray("35\r\n") << "14:03:27" << QByteArray("36\r\n") << QList<QString>{};
    }
    void closing()
    {
        QFETCH(QByteArray, counter);
        QFETCH(QString, time);
        QFETCH(QByteArray, written);
        QFETCH(QList<QString>, opened);
        LookupWindowFixture f(smallDictionary());
        const QString path = f.folder() + QStringLiteral("/ji.txt");
        if (!counter.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(counter);
        }
        f.setTimeOfDay(time);

        QVERIFY(f.window().close());

        QVERIFY(!f.window().dictionary().isOpen());
        QCOMPARE(readAll(path), written);
        QCOMPARE(f.links().addresses, opened);
        for (QWidget *owner : f.links().owners)
            QCOMPARE(owner, &f.window());
        QCOMPARE(f.processEndings(), 1);
    }

    // SIGTERM, wired as the program wires it, runs the exit of the close
    // button: the count moves on and the page rule applies. (The program's
    // own process is ended by signals in the start-up tests.)
    void terminationSignalClosesTheWindow()
    {
        LookupWindowFixture f(smallDictionary());
        QFile counter(f.folder() + QStringLiteral("/ji.txt"));
        QVERIFY(counter.open(QIODevice::WriteOnly));
        counter.write("34\r\n");
        counter.close();
        f.setTimeOfDay(QStringLiteral("14:03:27"));
        const TerminationSignals endRequests;
        QObject::connect(&endRequests, &TerminationSignals::received, &f.window(), &QWidget::close);

        QCOMPARE(::raise(SIGTERM), 0);

        QTRY_COMPARE(f.processEndings(), 1);
        QVERIFY(!f.window().isVisible());
        QCOMPARE(readAll(counter.fileName()), QByteArray("35\r\n"));
        QCOMPARE(f.links().addresses, QList<QString>{siteaddresses::homePage()});
    }

    // The hidden link carries the "/dh" page and opens it when clicked.
    void hiddenLink()
    {
        LookupWindowFixture f(smallDictionary());
        auto *label = f.child<QLabel>("Label29");
        QCOMPARE(label->text(), siteaddresses::dhPage());
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(f.links().addresses, QList<QString>{siteaddresses::dhPage()});
    }
};

QTEST_MAIN(LookupWindowExitTest)
#include "test_lookupwindow_exit.moc"
