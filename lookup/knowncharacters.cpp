/*
 * Caches each dictionary record's two-byte Character field by record number, packed into one word
 * together with a known flag. follow must be given the file's current status before find or learn
 * are used. A changed device, inode, size or change time empties the cache. Entries are stored and
 * returned only while the change time lies more than three seconds in the past.
 */
#include "lookup/knowncharacters.h"

#include <ctime>

namespace {

// Longer than the coarsest clock tick of a file system's change time.
constexpr time_t kSettleSeconds = 3;

// This flag bit lies above the two bytes, so an entry of 0 means unknown even for a character
// whose bytes are both zero.
constexpr quint32 kKnown = 0x10000;

} // namespace

bool KnownCharacters::Stamp::operator==(const Stamp &other) const
{
    return device == other.device && inode == other.inode && size == other.size
           && changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
}

void KnownCharacters::follow(const struct stat &status)
{
    const Stamp stamp{status.st_dev, status.st_ino, status.st_size, status.st_ctim};
    if (!(stamp == m_stamp)) {
        m_characters.clear();
        m_stamp = stamp;
    }
    // A change time in the future (the clock was set back) never settles.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // For example, with a change time of 100, a clock of 104 gives 4 > 3 and the cache is settled.
    // At 103 it is not.
    m_settled = now.tv_sec - stamp.changed.tv_sec > kSettleSeconds;
}

void KnownCharacters::forget()
{
    m_characters.clear();
    m_stamp = Stamp();
    m_settled = false;
}

QByteArray KnownCharacters::find(int n) const
{
    if (!m_settled || n < 1 || size_t(n) > m_characters.size())
        return {};
    const quint32 entry = m_characters[size_t(n - 1)];
    if (!(entry & kKnown))
        return {};
    // The high byte comes first, undoing the packing in learn.
    const char bytes[2] = {char(entry >> 8), char(entry)};
    return QByteArray(bytes, 2);
}

void KnownCharacters::learn(int n, QByteArrayView character)
{
    if (!m_settled || n < 1 || character.size() < 2)
        return;
    // The vector grows with zeros, which mean unknown: learning record 10 first leaves records 1
    // to 9 unknown.
    if (size_t(n) > m_characters.size())
        m_characters.resize(size_t(n), 0);
    m_characters[size_t(n - 1)] = kKnown | quint32(quint8(character[0])) << 8 | quint8(character[1]);
}
