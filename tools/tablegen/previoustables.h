#pragma once

#include <QChar>
#include <QDir>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The content of a set of stroke and pinyin tables, for comparing the
// tables a run writes with those it replaces.
struct PreviousTables {
    QHash<QChar, QString> codes;               // stroke code of each character
    QHash<QChar, QString> readings;            // first syllable of each character
    QMap<QString, QList<QChar>> candidates;    // characters of each code, in table order
    QStringList syllables;                     // distinct syllables, in table order

    static PreviousTables of(const QStringList &strokeTexts, const QStringList &pinyinTexts);
};

// The tables in dir (stroke-1.txt ... pinyin-5.txt); empty where a file is
// missing or unreadable, as before the first run.
PreviousTables readPreviousTables(const QDir &dir);
