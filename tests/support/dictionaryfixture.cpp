/*
 * Builds dictionary files for tests by writing the records' byte forms back to back, with nothing
 * before or between them. gb2312Characters collects the characters by decoding every two-byte code
 * of rows B0 to F7 and keeping those that encode back to the same code. sortedRecords spreads
 * these ordered characters over the records it is asked for.
 */
#include "support/dictionaryfixture.h"

#include "platform/codepage936.h"

#include <QFile>

namespace fixture {

CodeRecord record(const QString &character, const QString &code1, const QString &code2, const QString &code3)
{
    CodeRecord r;
    r.character = character;
    r.code1 = code1;
    r.code2 = code2;
    r.code3 = code3;
    return r;
}

void writeDictionaryBytes(const QString &folder, const QByteArray &bytes)
{
    QFile file(folder + QStringLiteral("/wwbb11.dat"));
    // A short write counts as a failure too, and qFatal ends the test run.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture dictionary in %s", qPrintable(folder));
}

void writeDictionary(const QString &folder, const QList<CodeRecord> &records)
{
    QByteArray bytes;
    bytes.reserve(records.size() * CodeRecord::kSize);
    for (const CodeRecord &r : records)
        bytes += r.toBytes();
    writeDictionaryBytes(folder, bytes);
}

QList<QString> gb2312Characters()
{
    QList<QString> characters;
    for (int lead = 0xB0; lead <= 0xF7; ++lead) {
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            const char bytes[] = {char(lead), char(trail)};
            const QString character = codepage936::decode(QByteArrayView(bytes, 2));
            // Row D7 ends early: its last five codes hold no character.
            if (character.size() == 1 && character != QChar(QChar::ReplacementCharacter)
                && codepage936::encode(character) == QByteArray(bytes, 2))
                characters.append(character);
        }
    }
    return characters;
}

QList<CodeRecord> sortedRecords(int count)
{
    const QList<QString> characters = gb2312Characters();
    QList<CodeRecord> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i) {
        // qsizetype keeps i × size from overflowing. With 6763 characters and a count of 3, the
        // indices are 0, 2254 and 4508: they rise with i, so the records stay sorted.
        const qsizetype index = qsizetype(i) * characters.size() / count;
        // The code is i + 1, so the codes count the records from 1.
        records.append(record(characters[index], QString::number(i + 1)));
    }
    return records;
}

} // namespace fixture
