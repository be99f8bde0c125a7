#pragma once

#include <QString>

#include <stdexcept>

// Bad input to a data generator: the message names the file and, where
// there is one, the line, so the message alone tells the user what to fix.
class InputError : public std::runtime_error
{
public:
    explicit InputError(const QString &message) : std::runtime_error(message.toStdString()) {}
    InputError(const QString &file, qsizetype line, const QString &what)
        : InputError(describe(file, line, what))
    {
    }

    static InputError at(const QString &file, qsizetype line, const QString &what)
    {
        return InputError(file, line, what);
    }

    static QString describe(const QString &file, qsizetype line, const QString &what)
    {
        return line > 0 ? QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(what)
                        : QStringLiteral("%1: %2").arg(file, what);
    }
};
