// Fuzz target: a hostile code dictionary and query. The first two bytes are
// the key searched for, the rest is the dictionary file. Every search must
// end, and a hit must name a record that holds the key.
#include "lookup/codedictionary.h"
#include "lookup/codeline.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("wwbb11.dat"));
    if (size < 2)
        return 0;
    const auto key = static_cast<qint16>((data[0] << 8) | data[1]);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data + 2), qint64(size - 2));
    }

    CodeDictionary dictionary;
    dictionary.open(path);
    const CodeDictionary::SearchResult found = dictionary.search(key, [](CodeDictionary::ScratchBox, const QString &) {});
    if (found.hit) {
        if (found.record < 1 || found.record > dictionary.recordCount())
            std::abort();
        dictionary.readRecord(found.record);
        if (dictionary.bufferKey() != key)
            std::abort();
        const CodeRecord record = dictionary.bufferRecord();
        buildCodeLine(record.code1, record.code2, record.code3, QString());
    }
    dictionary.readRecord(1);
    dictionary.readRecord(dictionary.recordCount());
    dictionary.close();
    return 0;
}
