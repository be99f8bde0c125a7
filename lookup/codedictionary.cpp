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
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        m_file.setFileName(QString());
}

void CodeDictionary::close()
{
    if (m_file.isOpen())
        m_file.close();
}

int CodeDictionary::recordCount() const
{
    if (!m_file.isOpen())
        return 0;
    const qint64 whole = m_file.size() / CodeRecord::kSize;
    return static_cast<int>(std::min<qint64>(whole, kMaxRecords));
}

void CodeDictionary::readRecord(int n)
{
    m_buffer.clear();
    if (n < 1 || n > recordCount())
        return;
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
    const auto readEnd = [&](int n, ScratchBox box) {
        readRecord(n);
        if (writeScratch)
            writeScratch(box, bufferCharacter());
        return bufferKey();
    };

    qint16 lo = 1;
    qint16 hi = static_cast<qint16>(recordCount());
    if (hi < 1)
        return {};
    for (;;) {
        const qint16 kl = readEnd(lo, ScratchBox::Low);
        const qint16 kh = readEnd(hi, ScratchBox::High);
        if (q > kh || q < kl)
            return {};
        if (kl < q && q < kh) {
            const auto mid = static_cast<qint16>(lo + (hi - lo) / 2);
            const qint16 km = readEnd(mid, ScratchBox::Low);
            if (q > km)
                lo = mid;
            else if (q < km)
                hi = mid;
            else
                return {true, mid};
            // The bounds only meet when the file changed between two reads
            // of the same record; ending then keeps the search finite.
            if (hi - lo <= 1)
                return {};
            continue;
        }
        return {true, q == kl ? lo : hi};
    }
}
