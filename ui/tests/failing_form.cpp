// SPDX-License-Identifier: MIT
// A description of the calculator's form whose building throws what
// STARTUP_FAULT names, none of it an Exception: linked into the program in
// place of the window's own, so that start-up fails inside its guard.
//   bad_alloc (the default)  std::bad_alloc, as when memory runs out
//   logic_error              a standard library exception with a message
//   int                      a value of no exception class at all
#include "vcl/form_description.h"

#include <QString>
#include <QtGlobal>

#include <new>
#include <stdexcept>

using namespace Vcl;

namespace {

[[noreturn]] void fail(TForm *)
{
    const QString fault = qEnvironmentVariable("STARTUP_FAULT");
    if (fault == QLatin1String("logic_error"))
        throw std::logic_error("vector::_M_range_check");
    if (fault == QLatin1String("int"))
        throw 42;
    throw std::bad_alloc();
}

const TFormDescription description("TCALC", fail);

} // namespace
