#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// A rime stroke dictionary: for each character its stroke sequences in
// the letters h 横, s 竖, p 撇, n 点/捺, z 折, in the order the file lists
// them. Only the wanted characters are kept, and only their sequences are
// checked letter by letter (the dictionary has stray errors elsewhere).
// Throws InputError on an unreadable file or a malformed entry.
QHash<QString, QStringList> readRimeStrokes(const QString &path, const QSet<QString> &wanted);

// The class digit (1 to 5) of a rime stroke letter.
int strokeClassOfLetter(QChar letter);
