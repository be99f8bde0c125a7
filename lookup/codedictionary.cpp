#include "lookup/codedictionary.h"

#include "platform/codepage936.h"
#include "platform/regularfile.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

void CodeDictionary::open(const QString &path)
{
    close();
    // Unbuffered: records are read straight from the descriptor.
    constexpr QIODevice::OpenMode kMode = QIODevice::ReadOnly | QIODevice::Unbuffered;
    if (openRegularFile(m_file, path, kMode)) {
        followFileSize();
        return;
    }
    // Create the empty dictionary only where nothing is (an exclusive
    // create): never over a folder, a FIFO or a dangling link. A folder we
    // cannot write leaves it missing, and the open below then fails quietly.
    QFile created(path);
    if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        created.close();
    if (openRegularFile(m_file, path, kMode))
        followFileSize();
}

void CodeDictionary::followFileSize()
{
    struct stat status{};
    if (::fstat(m_file.handle(), &status) != 0) {
        m_knownCharacters.forget();
        m_recordCount = 0;
        return;
    }
    m_knownCharacters.follow(status);
    m_recordCount = static_cast<int>(std::min<qint64>(status.st_size / CodeRecord::kSize, kMaxRecords));
}

void CodeDictionary::close()
{
    m_recordCount = 0;
    m_knownCharacters.forget();
    if (m_file.isOpen())
        m_file.close();
}

void CodeDictionary::readRecord(int n)
{
    if (m_file.isOpen())
        followFileSize();
    readNumbered(n);
}

void CodeDictionary::readNumbered(int n)
{
    if (n >= 1 && n <= m_recordCount)
        ++m_recordsRead;
    fillBuffer(n);
}

void CodeDictionary::fillBuffer(int n)
{
    m_bufferRecord = n;
    if (n < 1 || n > m_recordCount) {
        m_buffer.clear();
        return;
    }
    m_buffer.resize(CodeRecord::kSize);
    const off_t at = off_t(n - 1) * CodeRecord::kSize;
    qsizetype got = 0;
    while (got < CodeRecord::kSize) {
        const ssize_t step = ::pread(m_file.handle(), m_buffer.data() + got, size_t(CodeRecord::kSize - got), at + got);
        if (step > 0)
            got += step;
        else if (step == 0 || errno != EINTR)
            break;
    }
    if (got != CodeRecord::kSize) {
        m_buffer.clear(); // the file shrank under us: treat as no record
        return;
    }
    m_knownCharacters.learn(n, QByteArrayView(m_buffer).first(CodeRecord::kCharacterWidth));
}

QByteArray CodeDictionary::characterOf(int n)
{
    QByteArray character = m_knownCharacters.find(n);
    if (!character.isEmpty()) {
        ++m_recordsRead;
        return character;
    }
    readNumbered(n);
    return m_buffer.left(CodeRecord::kCharacterWidth);
}

QString CodeDictionary::bufferCharacter() const
{
    return codepage936::decode(QByteArrayView(m_buffer).first(
        std::min<qsizetype>(CodeRecord::kCharacterWidth, m_buffer.size())));
}

namespace {

qint16 keyOfCharacterField(QByteArrayView field)
{
    if (field.size() < CodeRecord::kCharacterWidth)
        return 0;
    return codepage936::recordKeyOfBytes(static_cast<unsigned char>(field[0]),
                                         static_cast<unsigned char>(field[1]));
}

} // namespace

qint16 CodeDictionary::bufferKey() const
{
    return keyOfCharacterField(m_buffer);
}

CodeDictionary::SearchResult CodeDictionary::search(qint16 q, const ScratchWriter &writeScratch)
{
    QByteArray lastLow;
    QByteArray lastHigh;
    int lastRead = 0;
    const auto readEnd = [&](int n, QByteArray &last) {
        lastRead = n;
        last = characterOf(n);
        return keyOfCharacterField(last);
    };
    const auto finish = [&](SearchResult result) {
        // The buffer holds the last record read, even when only its
        // character was needed.
        if (m_bufferRecord != lastRead)
            fillBuffer(lastRead);
        if (writeScratch) {
            writeScratch(ScratchBox::Low, codepage936::decode(lastLow));
            writeScratch(ScratchBox::High, codepage936::decode(lastHigh));
        }
        return result;
    };

    if (m_file.isOpen())
        followFileSize();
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
