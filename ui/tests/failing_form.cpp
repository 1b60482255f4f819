// SPDX-License-Identifier: MIT
// A description of the calculator's form whose building fails as
// STARTUP_FAULT names: linked into the program in place of the window's own,
// so that start-up fails inside its guard.
//   bad_alloc (the default)  std::bad_alloc, as when memory runs out
//   logic_error              a standard library exception with a message
//   int                      a value of no exception class at all
//   exception                no controls, so that binding the first one
//                            throws the layer's Exception
#include "vcl/form.h"

#include <QString>
#include <QtGlobal>

#include <new>
#include <stdexcept>

using namespace Vcl;

class TCalc;

template <>
void Vcl::buildForm<TCalc>(TForm *form)
{
    const QString fault = qEnvironmentVariable("STARTUP_FAULT");
    if (fault == QLatin1String("exception")) {
        form->setObjectName(QStringLiteral("Calc"));
        return;
    }
    if (fault == QLatin1String("logic_error"))
        throw std::logic_error("vector::_M_range_check");
    if (fault == QLatin1String("int"))
        throw 42;
    throw std::bad_alloc();
}
