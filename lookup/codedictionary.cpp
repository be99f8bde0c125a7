#include "lookup/codedictionary.h"

#include "platform/codepage936.h"

#include <QFileInfo>

void CodeDictionary::open(const QString &path)
{
    close();
    m_file.setFileName(path);
    if (!QFileInfo::exists(path)) {
        // Create the empty dictionary; a folder we cannot write leaves it
        // missing, and the open below then fails quietly.
        QFile created(path);
        if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            created.close();
    }
    // Unbuffered: a search reads a few scattered records, and a buffered
    // device would refill its whole buffer after every seek.
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        m_file.setFileName(QString());
        return;
    }
    const qint64 size = m_file.size();
    m_recordCount = static_cast<int>(std::min<qint64>(size / CodeRecord::kSize, kMaxRecords));
    // Mapped, not loaded: a search touches a few records, and only their
    // pages are ever read from disk. Without a mapping, records are read
    // from the file one by one.
    if (m_recordCount > 0)
        m_mapped = m_file.map(0, qint64(m_recordCount) * CodeRecord::kSize);
}

void CodeDictionary::close()
{
    if (m_mapped)
        m_file.unmap(const_cast<uchar *>(m_mapped));
    m_mapped = nullptr;
    m_recordCount = 0;
    if (m_file.isOpen())
        m_file.close();
}

void CodeDictionary::readRecord(int n)
{
    m_buffer.clear();
    if (n < 1 || n > m_recordCount)
        return;
    ++m_recordsRead;
    if (m_mapped) {
        m_buffer = QByteArray(reinterpret_cast<const char *>(m_mapped) + qint64(n - 1) * CodeRecord::kSize,
                              CodeRecord::kSize);
        return;
    }
    if (!m_file.seek(qint64(n - 1) * CodeRecord::kSize))
        return;
    m_buffer = m_file.read(CodeRecord::kSize);
    if (m_buffer.size() != CodeRecord::kSize)
        m_buffer.clear(); // the file shrank under us: treat as no record
}

QString CodeDictionary::bufferCharacter() const
{
    return codepage936::decode(QByteArrayView(m_buffer).first(
        std::min<qsizetype>(CodeRecord::kCharacterWidth, m_buffer.size())));
}

qint16 CodeDictionary::bufferKey() const
{
    if (m_buffer.size() < CodeRecord::kCharacterWidth)
        return 0;
    return codepage936::recordKeyOfBytes(static_cast<unsigned char>(m_buffer[0]),
                                         static_cast<unsigned char>(m_buffer[1]));
}

CodeDictionary::SearchResult CodeDictionary::search(qint16 q, const ScratchWriter &writeScratch)
{
    QByteArray lastLow;
    QByteArray lastHigh;
    const auto readEnd = [&](int n, QByteArray &last) {
        readRecord(n);
        last = m_buffer.left(CodeRecord::kCharacterWidth);
        return bufferKey();
    };
    const auto finish = [&](SearchResult result) {
        if (writeScratch) {
            writeScratch(ScratchBox::Low, codepage936::decode(lastLow));
            writeScratch(ScratchBox::High, codepage936::decode(lastHigh));
        }
        return result;
    };

    qint16 lo = 1;
    qint16 hi = static_cast<qint16>(m_recordCount);
    if (hi < 1)
        return {}; // nothing read, the scratch boxes keep their text
    for (;;) {
        const qint16 kl = readEnd(lo, lastLow);
        const qint16 kh = readEnd(hi, lastHigh);
        if (q > kh || q < kl)
            return finish({});
        if (kl < q && q < kh) {
            const auto mid = static_cast<qint16>(lo + (hi - lo) / 2);
            const qint16 km = readEnd(mid, lastLow);
            if (q > km)
                lo = mid;
            else if (q < km)
                hi = mid;
            else
                return finish({true, mid});
            // The bounds only meet when the file changed between two reads
            // of the same record; ending then keeps the search finite.
            if (hi - lo <= 1)
                return finish({});
            continue;
        }
        return finish({true, q == kl ? lo : hi});
    }
}
