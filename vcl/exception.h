#pragma once

#include "types.h"

#include <QByteArray>

#include <exception>

// The base of every failure the application reports to its user.
class Exception : public std::exception
{
public:
    explicit Exception(const String &message) : Message(message), utf8_(message.toUtf8()) {}

    const char *what() const noexcept override { return utf8_.constData(); }

    const String Message;

private:
    const QByteArray utf8_;
};

// Leaves a handler without telling the user anything.
class EAbort : public Exception
{
public:
    using Exception::Exception;
};
