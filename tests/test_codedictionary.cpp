/*
 * Tests CodeDictionary's search over a file of records ordered by a 16-bit key. It covers hits and
 * misses, and the reads a search makes, seen through a scratch writer. It covers tiny, empty,
 * missing, partial, full-size, damaged and non-regular files, and files rewritten while open. It
 * also covers the KnownCharacters cache's rules on file status and buildCodeLine's joining of
 * three codes. Each test writes its dictionary under one name in a shared temporary folder, and
 * init deletes that file first.
 */
#include "lookup/codedictionary.h"
#include "lookup/codeline.h"
#include "lookup/knowncharacters.h"
#include "platform/codepage936.h"
#include "support/dictionaryfixture.h"
#include "support/fifoguard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

// Reads the search made, so a test can tell which records it touched.
struct ReadLog
{
    // Characters the search wrote to the low scratch box, in the order they were written.
    QStringList low;
    // Characters the search wrote to the high scratch box, in the order they were written.
    QStringList high;
    CodeDictionary::ScratchWriter writer()
    {
        // The writer captures this, so the log must outlive every search it is handed to.
        return [this](CodeDictionary::ScratchBox box, const QString &character) {
            (box == CodeDictionary::ScratchBox::Low ? low : high).append(character);
        };
    }
};

qint16 key(const QString &text)
{
    // The key the dictionary orders and compares records by. Letters get one too, which the miss
    // rows rely on.
    return codepage936::recordKey(text);
}

} // namespace

class CodeDictionaryTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path() const { return m_dir.path() + QStringLiteral("/wwbb11.dat"); }

private slots:
    // Removing the file means each test starts from a missing dictionary unless it writes its own.
    void init() { QFile::remove(path()); }

    void search_data()
    {
        QTest::addColumn<QString>("query");
        // record is the 1-based record number the query must hit.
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
            // Reading the hit record back confirms the number points at a record holding the query
            // character.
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
        // recordsRead is cumulative, so this count is taken before the two readRecord calls below
        // add to it.
        QCOMPARE(dictionary.recordsRead(), 2);
        // These reads only fetch the two ends' characters, to compare against what the search
        // logged.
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
        // Across all nine reads, only one character lands in each scratch box, and the low one is
        // the hit's.
        QCOMPARE(inside.low, QStringList({character}));
        QCOMPARE(inside.high.size(), 1);
        // The search leaves the hit record in the buffer.
        QCOMPARE(dictionary.bufferCharacter(), character);
    }

    void smallFiles()
    {
        CodeDictionary dictionary;

        fixture::writeDictionary(m_dir.path(), {fixture::record("字", "pb")});
        dictionary.open(path());
        // With a single record, both ends are record 1, so keys below and above it miss.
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
        // The same open dictionary still finds both ends after a miss.
        QCOMPARE(int(dictionary.search(key("字")).record), 2);
        QCOMPARE(int(dictionary.search(key("啊")).record), 1);
    }

    // Both ends holding the key: the low end wins.
    void equalEndsGiveTheLowEnd()
    {
        fixture::writeDictionary(m_dir.path(), {fixture::record("字"), fixture::record("字"), fixture::record("字")});
        CodeDictionary dictionary;
        dictionary.open(path());
        // With three equal keys the search returns 1, not the middle record 2 or the high end 3.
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
        // An empty file means no record is read at all and the scratch writer is never called.
        QCOMPARE(dictionary.recordsRead(), 0);
        dictionary.readRecord(1);
        // Reading past the end leaves both the buffer and its parsed record empty.
        QVERIFY(dictionary.buffer().isEmpty());
        QVERIFY(dictionary.bufferRecord().character.isEmpty());

        // A folder that does not exist: neither opened nor created.
        CodeDictionary nowhere;
        nowhere.open(m_dir.path() + QStringLiteral("/no/such/folder/wwbb11.dat"));
        // The open fails quietly: not open, zero records, and every search misses.
        QVERIFY(!nowhere.isOpen());
        QCOMPARE(nowhere.recordCount(), 0);
        QVERIFY(!nowhere.search(key("字")).hit);
    }

    void partialRecordIgnored()
    {
        QByteArray bytes = fixture::record("啊").toBytes() + fixture::record("字").toBytes();
        // Only the first 301 bytes of a third record follow, and the count of 2 shows this is not
        // a whole record.
        bytes += fixture::record("座").toBytes().left(301);
        fixture::writeDictionaryBytes(m_dir.path(), bytes);
        CodeDictionary dictionary;
        dictionary.open(path());
        QCOMPARE(dictionary.recordCount(), 2);
        QCOMPARE(int(dictionary.search(key("字")).record), 2);
        // The cut record is never searched, so its key misses.
        QVERIFY(!dictionary.search(key("座")).hit);
    }

    // Record numbers are signed 16-bit: 32767 records are searched, and a
    // longer file is searched over its first 32767.
    void fullSizeFile()
    {
        QList<CodeRecord> records = fixture::sortedRecords(32767);
        // Replacing the last record puts a known character at record 32767, the highest value a
        // signed 16-bit record number can reach.
        records.last() = fixture::record("z", "last");
        fixture::writeDictionary(m_dir.path(), records);
        CodeDictionary dictionary;
        dictionary.open(path());
        QCOMPARE(dictionary.recordCount(), 32767);
        const CodeDictionary::SearchResult last = dictionary.search(key("z"));
        QVERIFY(last.hit);
        QCOMPARE(int(last.record), 32767);
        // Spot checks: 1 and 2 at the low end, 16384 near the middle, and 32766 just below the
        // top.
        for (int n : {1, 2, 16384, 32766}) {
            const CodeDictionary::SearchResult found = dictionary.search(key(records[n - 1].character));
            QVERIFY(found.hit);
            dictionary.readRecord(found.record);
            QCOMPARE(dictionary.bufferRecord().character, records[n - 1].character);
        }
        dictionary.close();

        // After a 32768th record is appended, the count stays at 32767 and the new key misses.
        records.append(fixture::record("~"));
        fixture::writeDictionary(m_dir.path(), records);
        dictionary.open(path());
        QCOMPARE(dictionary.recordCount(), 32767);
        QVERIFY(!dictionary.search(key("~")).hit);
    }

    // A dictionary copied over in place while the program runs: the
    // search follows the new length, never reading past the end.
    void fileRewrittenWhileOpen()
    {
        fixture::writeDictionary(m_dir.path(), fixture::sortedRecords(100));
        CodeDictionary dictionary;
        dictionary.open(path());
        QVERIFY(dictionary.search(key("啊")).hit);

        // The dictionary is not reopened, yet its next search sees the one-record file.
        fixture::writeDictionary(m_dir.path(), {fixture::record("字")});
        QCOMPARE(int(dictionary.search(key("字")).record), 1);
        QCOMPARE(dictionary.recordCount(), 1);

        // Once the file is emptied, the search misses and record 1 reads as nothing instead of
        // stale bytes from the longer file.
        fixture::writeDictionaryBytes(m_dir.path(), QByteArray());
        QVERIFY(!dictionary.search(key("字")).hit);
        dictionary.readRecord(1);
        QVERIFY(dictionary.buffer().isEmpty());
    }

    // Characters of records already read are kept only while the file's
    // status is unchanged, and only once the file has stood unchanged long
    // enough that a write would show in its change time.
    void knownCharactersFollowTheFile()
    {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        // A made-up status with a fixed device, inode and size, last changed a minute ago, so it
        // counts as settled.
        struct stat settled{};
        settled.st_dev = 1;
        settled.st_ino = 2;
        settled.st_size = 302 * 10;
        settled.st_ctim = {now.tv_sec - 60, 5};
        // Some non-empty bytes to store for record 3 and compare against.
        const QByteArray zi("\xD7\xD6");

        KnownCharacters known;
        known.follow(settled);
        known.learn(3, zi);
        QCOMPARE(known.find(3), zi);
        QVERIFY(known.find(4).isEmpty());
        // Following an identical status again keeps what was learned.
        known.follow(settled);
        QCOMPARE(known.find(3), zi);

        // Returns whether a cache that learned under settled drops record 3 after following
        // changed.
        const auto forgotten = [&](struct stat changed) {
            KnownCharacters k;
            k.follow(settled);
            k.learn(3, zi);
            k.follow(changed);
            return k.find(3).isEmpty();
        };
        struct stat other = settled;
        // A change time that differs by one nanosecond is enough to forget.
        other.st_ctim.tv_nsec += 1;
        QVERIFY(forgotten(other));
        other = settled;
        // So is a change of size or of inode.
        other.st_size += 302;
        QVERIFY(forgotten(other));
        other = settled;
        other.st_ino += 1;
        QVERIFY(forgotten(other));

        // Changed just now, or at a time still to come: nothing is kept.
        for (const time_t changedAt : {now.tv_sec, now.tv_sec + 3600}) {
            struct stat fresh = settled;
            fresh.st_ctim = {changedAt, 0};
            KnownCharacters k;
            k.follow(fresh);
            k.learn(3, zi);
            QVERIFY(k.find(3).isEmpty());
        }
    }

    // A dictionary that stood unchanged long enough for its characters to be
    // kept, then copied over in place by one of the same length: the next
    // search reads the new records.
    void sameLengthRewriteAfterCharactersWereKept()
    {
        const QList<CodeRecord> records = fixture::sortedRecords(500);
        fixture::writeDictionary(m_dir.path(), records);
        CodeDictionary dictionary;
        dictionary.open(path());
        // Waiting 4.2 seconds lets the file stand unchanged before these searches, so they run
        // while characters are being kept.
        QTest::qWait(4200);
        for (const CodeRecord &record : records)
            QVERIFY(dictionary.search(key(record.character)).hit);

        // Records 251 to 750 of a 1000-record set: the same count, but different characters at
        // every place, so a kept old character would give a wrong answer.
        QList<CodeRecord> shifted = fixture::sortedRecords(1000).mid(250, 500);
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadWrite)); // in place: no truncation, same length
        for (const CodeRecord &record : shifted)
            file.write(record.toBytes());
        file.close();
        // The length is unchanged, so the record count alone cannot reveal the rewrite.
        QCOMPARE(dictionary.recordCount(), 500);
        for (int n : {1, 137, 250, 499, 500}) {
            const CodeDictionary::SearchResult found = dictionary.search(key(shifted[n - 1].character));
            QVERIFY(found.hit);
            QCOMPARE(int(found.record), n);
            dictionary.readRecord(n);
            QCOMPARE(dictionary.bufferCharacter(), shifted[n - 1].character);
        }
    }

    // Anything in the dictionary's place that is not a regular file counts
    // as unreadable: the open neither waits nor creates a file over it, and
    // every search misses.
    void notARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("dangling link") << "link";
    }
    void notARegularFile()
    {
        QFETCH(QString, kind);
        // The guard frees an open stuck on the FIFO after five seconds, so a blocking open makes
        // the test fail instead of hang.
        std::unique_ptr<FifoGuard> fifo;
        const QString target = m_dir.filePath(QStringLiteral("elsewhere.dat"));
        if (kind == u"fifo") {
            fifo = std::make_unique<FifoGuard>(path());
            QVERIFY(fifo->isMade());
        } else if (kind == u"folder") {
            QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("wwbb11.dat")));
        } else {
            // A link to a target that does not exist. The open must not create the target through
            // the link.
            QVERIFY(QFile::link(target, path()));
        }
        const QFileInfo before(path());

        CodeDictionary dictionary;
        dictionary.open(path());
        QVERIFY(!dictionary.isOpen());
        QVERIFY(!dictionary.search(key("字")).hit);
        dictionary.readRecord(1);
        QVERIFY(dictionary.buffer().isEmpty());
        // hadToFree being false shows that the open never blocked on the FIFO.
        if (fifo)
            QVERIFY(!fifo->hadToFree());
        const QFileInfo after(path());
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isFile(), false);
        QVERIFY(!QFileInfo::exists(target));
        // Both removals run for every row; the one that does not match the kind simply fails and
        // is ignored.
        QFile::remove(path());
        QDir(m_dir.path()).rmdir(QStringLiteral("wwbb11.dat"));
    }

    // The dictionary copied over in place again and again while lookups run,
    // as a cp over it does: it is cut to nothing, then written anew. No read
    // may crash, and a hit is always a record that holds the key.
    void rewrittenInALoopWhileSearching()
    {
        const QList<CodeRecord> records = fixture::sortedRecords(6763);
        QByteArray bytes;
        for (const CodeRecord &record : records)
            bytes += record.toBytes();
        fixture::writeDictionaryBytes(m_dir.path(), bytes);
        CodeDictionary dictionary;
        dictionary.open(path());
        QVERIFY(dictionary.isOpen());

        std::atomic<bool> stop{false};
        std::atomic<int> rewrites{0};
        std::thread copier([&] {
            const QByteArray target = QFile::encodeName(path());
            while (!stop) {
                // O_TRUNC cuts the file to nothing at the start of each copy, before the pieces
                // are written back in.
                const int fd = ::open(target.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
                // If the open fails the copier quits, and the search loop then ends at its
                // 20-second cap.
                if (fd < 0)
                    return;
                // In pieces, as a copy goes: the file grows while it is read.
                for (qsizetype at = 0; at < bytes.size(); at += 16384) {
                    const auto piece = std::min<qsizetype>(16384, bytes.size() - at);
                    // A short write abandons the rest of this copy, leaving a shorter file for the
                    // searches to meet.
                    if (::write(fd, bytes.constData() + at, size_t(piece)) != piece)
                        break;
                }
                ::close(fd);
                ++rewrites;
            }
        });
        // A fixed seed makes the sequence of queried characters the same on every run.
        QRandomGenerator random(14);
        int hits = 0;
        QElapsedTimer elapsed;
        elapsed.start();
        // Runs for at least 1.5 seconds and at least 20 rewrites, with a cap of 20 seconds below.
        while (elapsed.elapsed() < 1500 || rewrites < 20) {
            const QString character = records[random.bounded(int(records.size()))].character;
            const CodeDictionary::SearchResult found = dictionary.search(key(character));
            if (found.hit) {
                ++hits;
                dictionary.readRecord(found.record);
                // A hit read back while the file is cut may find nothing. Only a non-empty buffer
                // must hold the key that was searched.
                if (!dictionary.buffer().isEmpty())
                    QCOMPARE(dictionary.bufferKey(), key(character));
            }
            if (elapsed.elapsed() > 20000)
                break;
        }
        stop = true;
        copier.join();
        // Twenty rewrites make sure the searches overlapped many truncations.
        QVERIFY(rewrites >= 20);
        QVERIFY(hits > 0);
    }

    // Damaged files: every search ends, none crashes.
    void damagedFilesEnd()
    {
        // A fixed seed makes the damaged contents and queries the same on every run.
        QRandomGenerator random(20261214);
        CodeDictionary dictionary;
        QByteArray zeros(CodeRecord::kSize * 3, '\0');
        fixture::writeDictionaryBytes(m_dir.path(), zeros);
        dictionary.open(path());
        QVERIFY(!dictionary.search(key("字")).hit);
        QCOMPARE(int(dictionary.search(0).record), 1); // no character: key 0
        dictionary.close();

        for (int round = 0; round < 200; ++round) {
            // A random length of up to 40 records' worth of bytes, which need not be a whole
            // number of records, filled with random bytes.
            QByteArray bytes(random.bounded(0, 40 * CodeRecord::kSize), Qt::Uninitialized);
            for (char &b : bytes)
                b = char(random.bounded(256));
            fixture::writeDictionaryBytes(m_dir.path(), bytes);
            dictionary.open(path());
            for (int k = 0; k < 50; ++k) {
                // Any 16-bit key, negative ones included.
                const auto q = qint16(random.bounded(-32768, 32768));
                const CodeDictionary::SearchResult found = dictionary.search(q);
                if (found.hit) {
                    dictionary.readRecord(found.record);
                    // A hit counts only if the record read back carries the key that was searched.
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
        // Each row traces one case. For example, a "wqvb", b "wq  " and c "w   " give "w  wq
        // wqvb": trailing spaces are dropped, shorter codes come first and two spaces separate
        // them. Swapping b and c gives the same line.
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
        // previous is the line returned when the inputs give no new line, as the last two rows
        // show.
        QCOMPARE(buildCodeLine(a, b, c, QStringLiteral("previous")), line);
    }
};

QTEST_GUILESS_MAIN(CodeDictionaryTest)
#include "test_codedictionary.moc"
