#pragma once

#include <QChar>
#include <QString>

// Characters whose reading was settled by hand where the weighted
// dictionary's most used reading is not the one a mainland reader expects:
// component forms, for which it stores the names people type them by, and
// characters whose weight leans to a rare use.
struct ReviewedReading {
    QString syllable; // toneless, a to z
    QString why;
};

// The reviewed reading of c, or nullptr.
const ReviewedReading *reviewedReading(QChar c);

// Every reviewed character, for checks over the whole list.
QString reviewedReadingCharacters();
