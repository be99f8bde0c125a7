#pragma once

#include <QHash>
#include <QString>

// The first (most customary) kMandarin reading of every character in a
// Unihan_Readings.txt file, with its tone marks. Throws InputError on an
// unreadable file or a malformed line.
QHash<QString, QString> readMandarinReadings(const QString &path);
