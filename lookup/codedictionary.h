#pragma once

#include "lookup/coderecord.h"
#include "lookup/knowncharacters.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>

// The code dictionary wwbb11.dat: fixed 302-byte records sorted by the
// RecordKey of their character, read one record at a time by number
// (numbers start at 1). It is never loaded whole and never written.
//
// Records are read through the file descriptor, not a memory mapping: a
// file cut short under the running program (copied over in place) then
// gives a short read, where a mapping would kill the process (SIGBUS).
class CodeDictionary
{
public:
    static constexpr int kMaxRecords = 32767; // record numbers are signed 16-bit

    // Which scratch box a search read writes its character into.
    enum class ScratchBox { Low, High };
    using ScratchWriter = std::function<void(ScratchBox box, const QString &character)>;

    struct SearchResult
    {
        bool hit = false;
        qint16 record = 0; // the record found, on a hit
    };

    CodeDictionary() = default;
    ~CodeDictionary() { close(); }
    CodeDictionary(const CodeDictionary &) = delete;
    CodeDictionary &operator=(const CodeDictionary &) = delete;

    // Opens the file for reading, creating it empty when nothing is there.
    // A file that can be neither opened nor created, or anything in its
    // place that is not a regular file (a FIFO, a folder), leaves the
    // dictionary closed: it then holds no record and every search misses.
    void open(const QString &path);
    void close();
    bool isOpen() const { return m_file.isOpen(); }

    // Whole records in the file, at most kMaxRecords; a partial last record
    // does not count. Taken again, with the file's length, at every search
    // and every read by number.
    int recordCount() const { return m_recordCount; }

    // Reads record n into the record buffer, replacing all of it. A number
    // outside 1..recordCount() leaves the buffer empty (all fields empty).
    void readRecord(int n);

    // The record buffer, as read from the file (empty or 302 bytes).
    const QByteArray &buffer() const { return m_buffer; }
    // Records read since the dictionary was opened.
    qint64 recordsRead() const { return m_recordsRead; }
    CodeRecord bufferRecord() const { return CodeRecord::fromBytes(m_buffer); }
    QString bufferCharacter() const;
    qint16 bufferKey() const;

    // The binary search for key q. Both ends are read again in every pass,
    // and the middle when the key lies between them; a record whose
    // character is already known (KnownCharacters) counts as read without
    // going to the file. Each read of the low end or the middle goes to the
    // Low scratch box, each read of the high end to the High one; as nothing
    // reads the boxes while the search runs, each box is handed only its
    // last character, once, when the search ends. The record buffer
    // afterwards holds the last record read.
    SearchResult search(qint16 q, const ScratchWriter &writeScratch = {});

private:
    // The record count follows the file's length, taken again before every
    // search and read by number.
    void followFileSize();
    // Record n as the file stood at the last size check, counted as read.
    void readNumbered(int n);
    // Reads record n into the record buffer, without counting it.
    void fillBuffer(int n);
    // Record n's Character field, counted as read: known, or read.
    QByteArray characterOf(int n);

    QFile m_file;
    int m_recordCount = 0;
    int m_bufferRecord = 0; // the record the buffer was last filled from
    KnownCharacters m_knownCharacters;
    qint64 m_recordsRead = 0;
    QByteArray m_buffer;
};
