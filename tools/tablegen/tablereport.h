#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// What the generator tells about the tables it wrote.
struct TableReport {
    int laterVariants = 0;    // characters that took a stroke sequence other than the first
    QStringList disagreeing;  // characters where no sequence fits every stroke shape
    QStringList handSettled;
    QList<QChar> withoutReading;
};

QString formatReport(const TableReport &report, const QStringList &strokeTexts,
                     const QStringList &pinyinTexts, const QStringList &syllables);
