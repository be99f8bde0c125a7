#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include "tools/tablegen/previoustables.h"

// What the generator tells about the tables it wrote.
struct TableReport {
    int laterVariants = 0;    // characters that took a stroke sequence other than the first
    QStringList disagreeing;  // characters where no sequence fits every stroke shape
    QStringList handSettled;
    int crossChecked = 0;         // sequences that the cross-check source confirmed
    QStringList crossCheckWrong;  // settled by hand otherwise than the cross-check source
    QList<QChar> withoutReading;
    int weightedReadings = 0;     // readings taken from the weighted dictionary
    QString unihanReadings;       // characters read by Unihan, which the dictionary lacks
    QStringList reviewedReadings; // readings settled by hand
    QStringList otherThanUnihan;  // readings unlike Unihan's first
};

// The tables replaced and the tables written, with what the sources say,
// for the report's counts before and after.
struct ReportInputs {
    PreviousTables before;
    PreviousTables after;
    QHash<QChar, QString> crossCheckCodes;
    QHash<QChar, QString> mostUsedReadings;
    QHash<QChar, int> useWeights;
};

QString formatReport(const TableReport &report, const QStringList &strokeTexts,
                     const QStringList &pinyinTexts, const QStringList &syllables);

QString formatComparison(const ReportInputs &inputs);
