#pragma once

#include <QString>
#include <stdexcept>

// Bad input to the generator: names the file and, where there is one, the
// line, so the message alone tells the user what to fix.
class InputError : public std::runtime_error {
public:
    InputError(const QString &file, int line, const QString &what)
        : std::runtime_error(describe(file, line, what).toStdString()) {}

    static QString describe(const QString &file, int line, const QString &what)
    {
        return line > 0 ? QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(what)
                        : QStringLiteral("%1: %2").arg(file, what);
    }
};
