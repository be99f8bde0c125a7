// The program folder, found from the executable's path as bytes, and the
// files beside the program reached through it whatever the folder's name.
#include "lookup/codedictionary.h"
#include "lookup/picturestep.h"
#include "lookup/rootpicture.h"
#include "lookup/runcounter.h"
#include "platform/codepage936.h"
#include "platform/picturereader.h"
#include "platform/programfolder.h"
#include "lookup/window/lookupwindow.h"
#include "support/recordinglinkopener.h"
#include "support/cellbitmap.h"
#include "support/dictionaryfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool existsAt(const QByteArray &path)
{
    struct stat status{};
    return ::lstat(path.constData(), &status) == 0;
}

bool sameFile(const QByteArray &one, const QByteArray &other)
{
    struct stat first{}, second{};
    return ::stat(one.constData(), &first) == 0 && ::stat(other.constData(), &second) == 0
           && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

QByteArray contentOf(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Removes a folder and all it holds by bytes: the toolkit cannot name what
// lies in a folder whose name is not UTF-8.
class RemovedAtEnd
{
public:
    explicit RemovedAtEnd(QByteArray path) : m_path(std::move(path)) {}
    ~RemovedAtEnd()
    {
        ::nftw(
            m_path.constData(), [](const char *path, const struct stat *, int, FTW *) { return ::remove(path); }, 16,
            FTW_DEPTH | FTW_PHYS);
    }
    RemovedAtEnd(const RemovedAtEnd &) = delete;
    RemovedAtEnd &operator=(const RemovedAtEnd &) = delete;

private:
    QByteArray m_path;
};

} // namespace

class ProgramFolderTest : public QObject
{
    Q_OBJECT
private slots:
    void foundUnderAnyName_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("plain") << QByteArray("lorvane");
        QTest::newRow("UTF-8") << QByteArray("\xe4\xba\x94\xe7\xac\x94");  // 五笔
        QTest::newRow("GBK") << QByteArray("\xce\xe5\xb1\xca");            // 五笔 unconverted
        QTest::newRow("Latin-1") << QByteArray("caf\xe9");
    }
    // A lookup hits, the bitmap is read and the counter is kept in the
    // folder itself.
    void foundUnderAnyName()
    {
        QFETCH(QByteArray, name);
        QTemporaryDir root;
        const QByteArray folder = QFile::encodeName(root.path()) + '/' + name;
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        const RemovedAtEnd removed(folder);

        const ProgramFolder programFolder = ProgramFolder::ofExecutable(folder + "/lorvane");
        QVERIFY(programFolder.isFound());
        const QString path = programFolder.path();
        QVERIFY(!path.isEmpty());
        QVERIFY(sameFile(QFile::encodeName(path), folder));

        fixture::writeDictionary(path, {fixture::record(QStringLiteral("啊")), fixture::record(QStringLiteral("字"))});
        QVERIFY(QDir(path).mkdir(QStringLiteral("bmp")));
        QVERIFY(cellbitmap::image().save(path + QStringLiteral("/bmp/字.bmp"), "BMP"));
        QVERIFY(existsAt(folder + "/wwbb11.dat"));

        CodeDictionary dictionary;
        dictionary.open(path + QStringLiteral("/wwbb11.dat"));
        const CodeDictionary::SearchResult found = dictionary.search(codepage936::recordKey(QStringLiteral("字")));
        QVERIFY(found.hit);
        QCOMPARE(int(found.record), 2);
        QVERIFY(!readBmp(characterBitmapPath(path, QStringLiteral("字"))).isNull());

        QCOMPARE(runcounter::advance(path), QStringLiteral("31"));
        QCOMPARE(runcounter::advance(path), QStringLiteral("32"));
        QVERIFY(existsAt(folder + "/ji.txt"));
    }

    // No folder: no dictionary, no bitmap and no counter, and nothing is
    // made at the file system's root or in the current folder.
    void notFound_data()
    {
        QTest::addColumn<QByteArray>("executable");
        QTest::newRow("no path") << QByteArray();
        QTest::newRow("relative") << QByteArray("lorvane");
        QTest::newRow("folder gone") << QByteArray("/no/such/folder/lorvane");
    }
    void notFound()
    {
        QFETCH(QByteArray, executable);
        const ProgramFolder programFolder = ProgramFolder::ofExecutable(executable);
        QVERIFY(!programFolder.isFound());
        QVERIFY(programFolder.path().isEmpty());
        QVERIFY(characterBitmapPath(programFolder.path(), QStringLiteral("字")).isEmpty());
    }

    // Without a program folder the window runs with no dictionary, no
    // bitmap and no counter, and touches neither the current folder nor the
    // file system's root.
    void windowWithoutAFolder()
    {
        QTemporaryDir current;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current.path()));
        RecordingLinkOpener links;
        LookupWindowServices services;
        services.linkOpener = &links;
        services.timeOfDay = [] { return QStringLiteral("12:00:07"); };
        services.endProcess = [] {};
        {
            LookupWindow window(services);
            window.show();
            QVERIFY(!window.dictionary().isOpen());
            window.findChild<QLineEdit *>(QStringLiteral("Text23"))->insert(QStringLiteral("字"));
            QVERIFY(window.findChild<QWidget *>(QStringLiteral("Picture2"))->isVisible());
            QVERIFY(window.close());
        }
        QDir::setCurrent(before);
        QVERIFY(QDir(current.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        QVERIFY(links.addresses.isEmpty());
        QVERIFY(!QFileInfo::exists(QStringLiteral("/wwbb11.dat")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/ji.txt")));
    }

    void ofThisProcess()
    {
        const ProgramFolder programFolder = ProgramFolder::ofThisProcess();
        QVERIFY(programFolder.isFound());
        QVERIFY(sameFile(QFile::encodeName(programFolder.path()),
                         QFile::encodeName(QCoreApplication::applicationDirPath())));
    }

    // The folder moved or renamed while the program runs: lookups still show
    // their pictures, and the exit keeps the count in the folder where it
    // now is.
    void renamedDuringTheRun()
    {
        QTemporaryDir root;
        const QByteArray before = QFile::encodeName(root.path()) + "/\xe4\xba\x94\xe7\xac\x94"; // 五笔
        const QByteArray after = QFile::encodeName(root.path()) + "/moved";
        QCOMPARE(::mkdir(before.constData(), 0700), 0);
        const ProgramFolder programFolder = ProgramFolder::ofExecutable(before + "/lorvane");
        const QString path = programFolder.path();
        fixture::writeDictionary(path, {fixture::record(QStringLiteral("字"), "pbf", "pb", "p")});
        QVERIFY(QDir(path).mkdir(QStringLiteral("bmp")));
        QVERIFY(cellbitmap::image().save(path + QStringLiteral("/bmp/字.bmp"), "BMP"));

        RecordingLinkOpener links;
        LookupWindowServices services;
        services.programFolder = path;
        services.linkOpener = &links;
        services.timeOfDay = [] { return QStringLiteral("12:00:07"); };
        services.endProcess = [] {};
        LookupWindow window(services);
        window.show();
        QCOMPARE(::rename(before.constData(), after.constData()), 0);

        auto *queryField = window.findChild<QLineEdit *>(QStringLiteral("Text23"));
        queryField->selectAll();
        queryField->insert(QStringLiteral("字"));
        const auto *first = window.findChild<RootPicture *>(QStringLiteral("Picture1_0"));
        QVERIFY(!first->assignedPicture().isNull());
        QVERIFY(window.close());

        QCOMPARE(contentOf(after + "/ji.txt"), QByteArray("31\r\n"));
        QVERIFY(!existsAt(before));
    }
};

QTEST_MAIN(ProgramFolderTest)
#include "test_programfolder.moc"
