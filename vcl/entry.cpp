// SPDX-License-Identifier: MIT
// The process's entry point. It holds the application object for the whole
// run, so that the forms and then Qt are gone when it returns,
// before the destruction of globals, whether the program's start-up ran to
// its end or its guard caught a failure.
// On Windows Qt's own WinMain, linked into a GUI program, calls it.
#include "vcl/application.h"

using namespace Vcl;

int main(int, char **)
{
    TApplication application(Program);
    return ProgramMain();
}
