#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// The two searches over the lookup tables. Each call finds the next
// occurrence of a key behind that search's own cursor, so calling again
// with the same table and key walks through every match in table order;
// the call that finds nothing more puts the cursor back to 0, ready for the
// next walk. The two searches share one found flag and one found value.
class TableSearch
{
public:
    // Looks for key (compared exactly, case included) and on a hit takes the
    // one character in front of it: the character of the matched row of a
    // stroke table (key: a stroke code) or a pinyin table (key: a syllable
    // padded to six). Leaves the cursor on the LF that ends that row.
    void findNextCharacter(QStringView table, QStringView key);

    // Looks for key (one character) and on a hit takes the six characters
    // behind it: the matched row's pinyin field, trailing blanks included.
    // Leaves the cursor on the LF that ends that row.
    void findNextReading(QStringView table, QStringView key);

    // Whether the last call found the key; false before the first call.
    bool hit() const { return m_hit; }
    // What the last hit found; a miss leaves it as it was.
    const QString &value() const { return m_value; }

    qint32 characterCursor() const { return m_characterCursor; }
    qint32 readingCursor() const { return m_readingCursor; }

private:
    // Position in table (counted from 1) where key begins, searching behind
    // cursor; 0 when there is none. Also resets cursor on a miss, and
    // records whether it found the key.
    qsizetype findBehind(QStringView table, QStringView key, qint32 &cursor);

    qint32 m_characterCursor = 0;  // of findNextCharacter
    qint32 m_readingCursor = 0; // of findNextReading
    bool m_hit = false;
    QString m_value;
};
