#pragma once

#include <QByteArray>

#include <sys/stat.h>

#include <vector>

// The Character fields of the dictionary records already read, by record
// number, kept for as long as the file stays unchanged. A search compares
// only characters; knowing them spares a read of the file for each record
// it touches again, and every search touches the same first records.
//
// Whether the file changed is told by its status (device, inode, size and
// change time), taken at every size check. A change made within the same
// tick of the file system's clock as the last one would leave the change
// time as it was, so nothing is kept until the file has stood unchanged for
// a while; from then on any write gives it a new change time.
class KnownCharacters
{
public:
    // Takes the file's status: forgets every character when it changed.
    void follow(const struct stat &status);
    void forget();

    // The two bytes of record n's Character field; empty when not known.
    QByteArray find(int n) const;
    // Keeps record n's Character field (its first two bytes), when the file
    // has stood unchanged long enough.
    void learn(int n, QByteArrayView character);

private:
    struct Stamp
    {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = -1;
        timespec changed{};
        bool operator==(const Stamp &other) const;
    };

    Stamp m_stamp;
    bool m_settled = false;
    // By record number - 1: 0 for not known, otherwise 0x10000 | the two bytes.
    std::vector<quint32> m_characters;
};
