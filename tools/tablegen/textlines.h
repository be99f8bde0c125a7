#pragma once

#include <QString>

#include <functional>

// Calls onLine with every line of the UTF-8 text file at path, line ends
// removed, and its number (from 1, for error messages). Throws InputError
// when the file cannot be read.
using TextLineHandler = std::function<void(const QString &line, qsizetype lineNo)>;
void forEachTextLine(const QString &path, const TextLineHandler &onLine);
