#pragma once

#include "lookup/coderecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace fixture {

// A record with the given character and codes; fills are blank.
CodeRecord record(const QString &character, const QString &code1 = QString(), const QString &code2 = QString(),
                  const QString &code3 = QString());

// Writes the records, in the order given, as folder/wwbb11.dat.
void writeDictionary(const QString &folder, const QList<CodeRecord> &records);

// Writes raw bytes as folder/wwbb11.dat.
void writeDictionaryBytes(const QString &folder, const QByteArray &bytes);

// The GB 2312 characters in ascending code order (6763 of them).
QList<QString> gb2312Characters();

// count records sorted by key: the GB 2312 characters spread evenly over
// them (a character repeats when count exceeds 6763), each record's code
// naming its index.
QList<CodeRecord> sortedRecords(int count);

} // namespace fixture
