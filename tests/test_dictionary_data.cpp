// The dictionary data that ships beside the program: wwbb11.dat and the
// character bitmaps in bmp/, as committed in data/.

#include "codeline.h"
#include "picturestepstandin.h"
#include "selfcheck.h"
#include "lookup/coderecord.h"
#include "platform/codepage936.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

namespace {

constexpr int kCharacters = 6763;
const QString kData = QStringLiteral(LORVANE_SOURCE_DIR "/data");

// Every character of GB 2312 levels 1 and 2, in code order.
QStringList gb2312Characters()
{
    QStringList characters;
    for (int lead = 0xB0; lead <= 0xF7; ++lead) {
        for (int trail = 0xA1; trail <= (lead == 0xD7 ? 0xF9 : 0xFE); ++trail) {
            const char bytes[] = {char(lead), char(trail)};
            characters.append(codepage936::decode(QByteArray(bytes, 2)));
        }
    }
    return characters;
}

// The window's binary search over the records: the number of the record
// holding key, or 0.
int findRecord(const QByteArray &file, qint16 key)
{
    const auto keyAt = [&](int n) {
        const qsizetype at = qsizetype(n - 1) * CodeRecord::kSize;
        return codepage936::recordKeyOfBytes(uchar(file[at]), uchar(file[at + 1]));
    };
    int lo = 1, hi = int(file.size() / CodeRecord::kSize);
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (keyAt(mid) == key)
            return mid;
        if (keyAt(mid) < key)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return 0;
}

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
        QCOMPARE(m_file.size(), qsizetype(kCharacters) * CodeRecord::kSize);
        const QStringList characters = gb2312Characters();
        QCOMPARE(characters.size(), kCharacters);
        for (int i = 0; i < kCharacters; ++i) {
            // GB 2312 order is RecordKey order; each character is found by
            // the window's search at its own record.
            QCOMPARE(m_records[i].character, characters[i]);
            QCOMPARE(findRecord(m_file, codepage936::recordKey(characters[i])), i + 1);
        }
        QCOMPARE(findRecord(m_file, codepage936::recordKey(u"a")), 0);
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
            const std::optional<QString> line = standin::codeLine(r.code1, r.code2, r.code3);
            QVERIFY2(line && !line->isEmpty(), qPrintable(where));
            for (int k = 0; k < 4; ++k) {
                QCOMPARE(r.fill[k].size(), CodeRecord::kFillWidth);
                QVERIFY2(points.match(r.fill[k]).hasMatch() || (k >= 2 && keyOrBlank.match(r.fill[k]).hasMatch()),
                         qPrintable(where + QStringLiteral(" fill %1: \"%2\"").arg(k + 1).arg(r.fill[k])));
                for (const QPoint &p : standin::readFillPointList(r.fill[k])) {
                    QVERIFY2(p.x() % 15 == 0 && p.y() % 15 == 0 && p.x() < 108 * 15 && p.y() < 109 * 15, qPrintable(where));
                }
            }
        }
    }

    void everyBitmapPresent()
    {
        const QDir bitmaps(kData + QStringLiteral("/bmp"));
        QCOMPARE(bitmaps.entryList(QDir::Files | QDir::Hidden).size(), kCharacters);
        for (const CodeRecord &r : std::as_const(m_records)) {
            const QString path = bitmaps.filePath(r.character + QStringLiteral(".bmp"));
            QCOMPARE(QFileInfo(path).size(), 1806); // 108 x 109 at one bit per pixel
            const QImage image(path);
            QVERIFY2(image.size() == QSize(108, 109) && image.depth() == 1, qPrintable(path));
        }
    }

    // Every 50th record as the window would show it: each picture ends with
    // the bitmap and its fills, a key's picture or nothing, and no fill
    // reaches the background.
    void sampleShowsAsMeant()
    {
        for (qsizetype i = 0; i < m_records.size(); i += 50) {
            const CodeRecord &r = m_records[i];
            const QImage bitmap(kData + QStringLiteral("/bmp/") + r.character + QStringLiteral(".bmp"));
            const QStringList faults = checkRecord(r, bitmap);
            QVERIFY2(faults.isEmpty(), qPrintable(r.character + u' ' + faults.join(QStringLiteral("; "))));
        }
    }
};

QTEST_GUILESS_MAIN(DictionaryDataTest)
#include "test_dictionary_data.moc"
