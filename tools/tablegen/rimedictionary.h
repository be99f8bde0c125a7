#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Reads a Rime dictionary (*.dict.yaml): its entries are the lines after
// the YAML header's closing "...", one entry a line, fields split by tabs;
// blank lines and comments are skipped. onEntry gets each entry's fields and
// its line number (for error messages). Throws InputError when the file
// cannot be read or has no header end.
using RimeEntryHandler = std::function<void(const QStringList &fields, qsizetype lineNo)>;
void readRimeDictionary(const QString &path, const RimeEntryHandler &onEntry);
