#pragma once

#include <QString>

#include <stdexcept>

// Bad input to the generator: the message names the file and, where there
// is one, the line.
class InputError : public std::runtime_error
{
public:
    explicit InputError(const QString &message) : std::runtime_error(message.toStdString()) {}
    static InputError at(const QString &file, qsizetype line, const QString &what)
    {
        return InputError(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(what));
    }
};
