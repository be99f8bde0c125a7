#pragma once

#include <QString>

#include <stdexcept>

// Bad input to the generator: the message names the file (and line) at
// fault. The generator stops and writes nothing.
class InputError : public std::runtime_error
{
public:
    explicit InputError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};
