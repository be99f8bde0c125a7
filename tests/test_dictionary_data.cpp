// The dictionary data that ships beside the program: wwbb11.dat and the
// character bitmaps in bmp/, as committed in data/.

#include "codechoice.h"
#include "selfcheck.h"
#include "lookup/codedictionary.h"
#include "lookup/coderecord.h"
#include "lookup/fillpointlist.h"
#include "platform/codepage936.h"
#include "tools/common/gb2312.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString kData = QStringLiteral(LORVANE_SOURCE_DIR "/data");

} // namespace

class DictionaryDataTest : public QObject
{
    Q_OBJECT
private:
    QByteArray m_file;
    QList<CodeRecord> m_records;

private slots:
    void initTestCase()
    {
        QFile file(kData + QStringLiteral("/wwbb11.dat"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        m_file = file.readAll();
        for (qsizetype at = 0; at + CodeRecord::kSize <= m_file.size(); at += CodeRecord::kSize)
            m_records.append(CodeRecord::fromBytes(QByteArrayView(m_file).sliced(at, CodeRecord::kSize)));
    }

    void oneRecordPerCharacterInKeyOrder()
    {
        QCOMPARE(m_file.size(), qsizetype(gb2312::kCharacterCount) * CodeRecord::kSize);
        const QList<QChar> &characters = gb2312::characters();
        CodeDictionary dictionary;
        dictionary.open(kData + QStringLiteral("/wwbb11.dat"));
        QCOMPARE(dictionary.recordCount(), gb2312::kCharacterCount);
        for (int i = 0; i < gb2312::kCharacterCount; ++i) {
            // GB 2312 order is RecordKey order; the window's search finds
            // each character at its own record.
            const QString character(characters[i]);
            QCOMPARE(m_records[i].character, character);
            const CodeDictionary::SearchResult found = dictionary.search(codepage936::recordKey(character));
            QVERIFY2(found.hit && found.record == i + 1, qPrintable(character));
        }
        QVERIFY(!dictionary.search(codepage936::recordKey(u"a")).hit);
    }

    void fieldsWellFormed()
    {
        static const QRegularExpression code(QStringLiteral("^[a-y]{1,4} *$"));
        static const QRegularExpression codeOrBlank(QStringLiteral("^([a-y]{1,4})? *$"));
        static const QRegularExpression points(QStringLiteral("^([ \\d]{3}\\d[ \\d]{3}\\d){1,9} *$"));
        static const QRegularExpression keyOrBlank(QStringLiteral("^(0)? *$"));
        for (const CodeRecord &r : std::as_const(m_records)) {
            const QString where = r.character + u' ' + r.code1;
            QVERIFY2(code.match(r.code1).hasMatch() && r.code1.trimmed().size() >= 3, qPrintable(where));
            QVERIFY2(codeOrBlank.match(r.code2).hasMatch() && codeOrBlank.match(r.code3).hasMatch(), qPrintable(where));
            const std::optional<QString> line = codeLineShown(r.code1, r.code2, r.code3);
            QVERIFY2(line && !line->isEmpty(), qPrintable(where));
            for (int k = 0; k < 4; ++k) {
                QCOMPARE(r.fill[k].size(), CodeRecord::kFillWidth);
                QVERIFY2(points.match(r.fill[k]).hasMatch() || (k >= 2 && keyOrBlank.match(r.fill[k]).hasMatch()),
                         qPrintable(where + QStringLiteral(" fill %1: \"%2\"").arg(k + 1).arg(r.fill[k])));
                for (const QPoint &p : readFillPoints(r.fill[k])) {
                    QVERIFY2(p.x() % 15 == 0 && p.y() % 15 == 0 && p.x() < 108 * 15 && p.y() < 109 * 15, qPrintable(where));
                }
            }
        }
    }

    void everyBitmapPresent()
    {
        const QDir bitmaps(kData + QStringLiteral("/bmp"));
        QCOMPARE(bitmaps.entryList(QDir::Files | QDir::Hidden).size(), gb2312::kCharacterCount);
        for (const CodeRecord &r : std::as_const(m_records)) {
            const QString path = bitmaps.filePath(r.character + QStringLiteral(".bmp"));
            QCOMPARE(QFileInfo(path).size(), 1806); // 108 x 109 at one bit per pixel
            const QImage image(path);
            QVERIFY2(image.size() == QSize(108, 109) && image.depth() == 1, qPrintable(path));
        }
    }

    // 今 is 人 丶 乛 where the code decides, so the characters built on it
    // show four roots where the larger roots first would take 讠 and a key.
    void familyReadingShipped()
    {
        for (const QChar c : QStringLiteral("吟岑芩钤妗")) {
            const auto record = std::find_if(m_records.cbegin(), m_records.cend(),
                                             [&](const CodeRecord &r) { return r.character == QString(c); });
            QVERIFY(record != m_records.cend());
            QCOMPARE(record->code1.trimmed().size(), 4);
            for (int k = 0; k < 4; ++k)
                QVERIFY2(readFillPoints(record->fill[k]).size() >= 1, qPrintable(QString(c)));
        }
    }

    // Every 50th record as the window would show it: each picture ends with
    // the bitmap and its fills, a key's picture or nothing, and no fill
    // reaches the background.
    void sampleShowsAsMeant()
    {
        PictureStepReplay replay;
        for (qsizetype i = 0; i < m_records.size(); i += 50) {
            const CodeRecord &r = m_records[i];
            const QStringList faults = checkRecord(showRecord(replay, r, kData));
            QVERIFY2(faults.isEmpty(), qPrintable(r.character + u' ' + faults.join(QStringLiteral("; "))));
        }
    }
};

QTEST_MAIN(DictionaryDataTest)
#include "test_dictionary_data.moc"
