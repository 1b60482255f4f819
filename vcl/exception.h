// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/types.h"

#include <QByteArray>

#include <exception>
#include <new>

namespace Vcl {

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

// Any failure as an Exception that tells its user of it: an Exception as it
// is, the standard library's and anything else thrown in the program's own
// words.
inline Exception asException(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Exception &exception) {
        return exception;
    } catch (const std::bad_alloc &) {
        return Exception(QStringLiteral("Недостаточно памяти"));
    } catch (const std::exception &exception) {
        return Exception(QStringLiteral("Внутренняя ошибка программы: ") + QString::fromUtf8(exception.what()));
    } catch (...) {
        return Exception(QStringLiteral("Непредвиденная ошибка"));
    }
}

} // namespace Vcl
