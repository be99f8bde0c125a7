#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// A rime pinyin dictionary whose entries carry weights of use (Debian's
// pinyin_simp.dict.yaml, made for simplified characters as the mainland
// writes them). Only the one-character entries of the wanted characters
// are kept.
struct WeightedReading {
    QString syllable; // toneless, a to z, ü written u
    int weight = 0;
};

// For each wanted character its readings in the file's order, each
// syllable once with its largest weight. Throws InputError on an
// unreadable file or a malformed entry.
QHash<QString, QList<WeightedReading>> readWeightedReadings(const QString &path, const QSet<QString> &wanted);

// The reading weighed most. Where several share the largest weight, the
// tie-breaker if it is among them, else the first of them in the file.
QString mostUsedReading(const QList<WeightedReading> &readings, const QString &tieBreaker);

// How much a character is used: the weight of its most used reading
// (0 when it has none).
int useWeight(const QList<WeightedReading> &readings);
