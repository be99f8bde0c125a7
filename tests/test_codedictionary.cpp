#include "lookup/codedictionary.h"
#include "lookup/codeline.h"
#include "platform/codepage936.h"
#include "support/dictionaryfixture.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads the search made, so a test can tell which records it touched.
struct ReadLog
{
    QStringList low;
    QStringList high;
    CodeDictionary::ScratchWriter writer()
    {
        return [this](CodeDictionary::ScratchBox box, const QString &character) {
            (box == CodeDictionary::ScratchBox::Low ? low : high).append(character);
        };
    }
};

qint16 key(const QString &text)
{
    return codepage936::recordKey(text);
}

} // namespace

class CodeDictionaryTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path() const { return m_dir.path() + QStringLiteral("/wwbb11.dat"); }

private slots:
    void init() { QFile::remove(path()); }

    void search_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("record"); // 0: a miss
        QTest::newRow("first record") << "啊" << 1;
        QTest::newRow("last record") << "座" << 7;
        QTest::newRow("middle") << "字" << 5;
        QTest::newRow("second") << "爸" << 2;
        QTest::newRow("sixth") << "左" << 6;
        QTest::newRow("between two records") << "的" << 0;
        QTest::newRow("below the first") << "丨" << 0;
        QTest::newRow("above the last") << "做" << 0;
        QTest::newRow("a letter") << "a" << 0;
    }
    void search()
    {
        QFETCH(QString, query);
        QFETCH(int, record);
        // 啊 B0A1, 爸 B0D6, 词 B4CA, 王 CDF5, 字 D7D6, 左 D7F3, 座 D7F9
        fixture::writeDictionary(m_dir.path(), {fixture::record("啊"), fixture::record("爸"), fixture::record("词"),
                                                fixture::record("王"), fixture::record("字"), fixture::record("左"),
                                                fixture::record("座")});
        CodeDictionary dictionary;
        dictionary.open(path());
        QCOMPARE(dictionary.recordCount(), 7);
        const CodeDictionary::SearchResult found = dictionary.search(key(query));
        QCOMPARE(found.hit, record != 0);
        if (record != 0) {
            QCOMPARE(int(found.record), record);
            dictionary.readRecord(found.record);
            QCOMPARE(dictionary.bufferRecord().character, query);
        }
    }

    // Both ends are read in every pass, and the middle between them; a key
    // outside the ends misses after the first two reads.
    void passesReadBothEnds()
    {
        fixture::writeDictionary(m_dir.path(), fixture::sortedRecords(100));
        CodeDictionary dictionary;
        dictionary.open(path());
        ReadLog outside;
        QVERIFY(!dictionary.search(key("a"), outside.writer()).hit);
        QCOMPARE(dictionary.recordsRead(), 2);
        dictionary.readRecord(1);
        const QString first = dictionary.bufferCharacter();
        dictionary.readRecord(100);
        QCOMPARE(outside.low, QStringList({first}));
        QCOMPARE(outside.high, QStringList({dictionary.bufferCharacter()}));

        // Record 37 of 1..100: mids 50, 25, 37; three reads a pass.
        const qint64 before = dictionary.recordsRead();
        dictionary.readRecord(37);
        const QString character = dictionary.bufferRecord().character;
        ReadLog inside;
        const CodeDictionary::SearchResult found = dictionary.search(key(character), inside.writer());
        QVERIFY(found.hit);
        QCOMPARE(int(found.record), 37);
        QCOMPARE(dictionary.recordsRead() - before - 1, 9);
        QCOMPARE(inside.low, QStringList({character}));
        QCOMPARE(inside.high.size(), 1);
        QCOMPARE(dictionary.bufferCharacter(), character);
    }

    void smallFiles()
    {
        CodeDictionary dictionary;

        fixture::writeDictionary(m_dir.path(), {fixture::record("字", "pb")});
        dictionary.open(path());
        QCOMPARE(int(dictionary.search(key("字")).record), 1);
        QVERIFY(!dictionary.search(key("啊")).hit);
        QVERIFY(!dictionary.search(key("座")).hit);
        dictionary.close();

        // Two records and a key between them: one middle read, of record 1.
        fixture::writeDictionary(m_dir.path(), {fixture::record("啊"), fixture::record("字")});
        dictionary.open(path());
        ReadLog log;
        const qint64 before = dictionary.recordsRead();
        QVERIFY(!dictionary.search(key("王"), log.writer()).hit);
        QCOMPARE(dictionary.recordsRead() - before, 3);
        QCOMPARE(log.low, QStringList({"啊"}));
        QCOMPARE(log.high, QStringList({"字"}));
        QCOMPARE(int(dictionary.search(key("字")).record), 2);
        QCOMPARE(int(dictionary.search(key("啊")).record), 1);
    }

    // Both ends holding the key: the low end wins.
    void equalEndsGiveTheLowEnd()
    {
        fixture::writeDictionary(m_dir.path(), {fixture::record("字"), fixture::record("字"), fixture::record("字")});
        CodeDictionary dictionary;
        dictionary.open(path());
        QCOMPARE(int(dictionary.search(key("字")).record), 1);
    }

    void emptyAndMissingFiles()
    {
        CodeDictionary dictionary;
        dictionary.open(path()); // missing: created empty
        QVERIFY(QFileInfo::exists(path()));
        QCOMPARE(QFileInfo(path()).size(), 0);
        ReadLog log;
        QVERIFY(!dictionary.search(key("字"), log.writer()).hit);
        QVERIFY(log.low.isEmpty() && log.high.isEmpty());
        QCOMPARE(dictionary.recordsRead(), 0);
        dictionary.readRecord(1);
        QVERIFY(dictionary.buffer().isEmpty());
        QVERIFY(dictionary.bufferRecord().character.isEmpty());

        // A folder that does not exist: neither opened nor created.
        CodeDictionary nowhere;
        nowhere.open(m_dir.path() + QStringLiteral("/no/such/folder/wwbb11.dat"));
        QVERIFY(!nowhere.isOpen());
        QCOMPARE(nowhere.recordCount(), 0);
        QVERIFY(!nowhere.search(key("字")).hit);
    }

    void partialRecordIgnored()
    {
        QByteArray bytes = fixture::record("啊").toBytes() + fixture::record("字").toBytes();
        bytes += fixture::record("座").toBytes().left(301);
        fixture::writeDictionaryBytes(m_dir.path(), bytes);
        CodeDictionary dictionary;
        dictionary.open(path());
        QCOMPARE(dictionary.recordCount(), 2);
        QCOMPARE(int(dictionary.search(key("字")).record), 2);
        QVERIFY(!dictionary.search(key("座")).hit);
    }

    // Record numbers are signed 16-bit: 32767 records are searched, and a
    // longer file is searched over its first 32767.
    void fullSizeFile()
    {
        QList<CodeRecord> records = fixture::sortedRecords(32767);
        records.last() = fixture::record("z", "last");
        fixture::writeDictionary(m_dir.path(), records);
        CodeDictionary dictionary;
        dictionary.open(path());
        QCOMPARE(dictionary.recordCount(), 32767);
        const CodeDictionary::SearchResult last = dictionary.search(key("z"));
        QVERIFY(last.hit);
        QCOMPARE(int(last.record), 32767);
        for (int n : {1, 2, 16384, 32766}) {
            const CodeDictionary::SearchResult found = dictionary.search(key(records[n - 1].character));
            QVERIFY(found.hit);
            dictionary.readRecord(found.record);
            QCOMPARE(dictionary.bufferRecord().character, records[n - 1].character);
        }
        dictionary.close();

        records.append(fixture::record("~"));
        fixture::writeDictionary(m_dir.path(), records);
        dictionary.open(path());
        QCOMPARE(dictionary.recordCount(), 32767);
        QVERIFY(!dictionary.search(key("~")).hit);
    }

    // Damaged files: every search ends, none crashes.
    void damagedFilesEnd()
    {
        QRandomGenerator random(20261214);
        CodeDictionary dictionary;
        QByteArray zeros(CodeRecord::kSize * 3, '\0');
        fixture::writeDictionaryBytes(m_dir.path(), zeros);
        dictionary.open(path());
        QVERIFY(!dictionary.search(key("字")).hit);
        QCOMPARE(int(dictionary.search(0).record), 1); // no character: key 0
        dictionary.close();

        for (int round = 0; round < 200; ++round) {
            QByteArray bytes(random.bounded(0, 40 * CodeRecord::kSize), Qt::Uninitialized);
            for (char &b : bytes)
                b = char(random.bounded(256));
            fixture::writeDictionaryBytes(m_dir.path(), bytes);
            dictionary.open(path());
            for (int k = 0; k < 50; ++k) {
                const auto q = qint16(random.bounded(-32768, 32768));
                const CodeDictionary::SearchResult found = dictionary.search(q);
                if (found.hit) {
                    dictionary.readRecord(found.record);
                    QCOMPARE(dictionary.bufferKey(), q);
                }
            }
            dictionary.close();
        }
    }

    void codeLine_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("line");
        QTest::newRow("4 2 1") << "wqvb" << "wq  " << "w   " << "w  wq  wqvb";
        QTest::newRow("4 1 2") << "wqvb" << "w   " << "wq  " << "w  wq  wqvb";
        QTest::newRow("4 0 4") << "pbfg" << "    " << "pbfg" << "pbfg";
        QTest::newRow("4 2 4") << "aaaa" << "bb" << "cccc" << "bb  cccc";
        QTest::newRow("4 0 2") << "aaaa" << "" << "cc" << "cc  aaaa";
        QTest::newRow("3 2 1") << "aaa" << "bb" << "c" << "c  bb  aaa";
        QTest::newRow("none empty") << "" << "" << "" << "";
        QTest::newRow("none holds: previous kept") << "aaaa" << "bb" << "cc" << "previous";
        QTest::newRow("c longer than a: previous kept") << "aa" << "" << "cccc" << "previous";
    }
    void codeLine()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, line);
        QCOMPARE(buildCodeLine(a, b, c, QStringLiteral("previous")), line);
    }
};

QTEST_GUILESS_MAIN(CodeDictionaryTest)
#include "test_codedictionary.moc"
