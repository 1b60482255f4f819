// SPDX-License-Identifier: MIT
#include "ui/calc.h"
#include "vcl/application.h"

#include <cstdlib>
#include <exception>

using namespace Vcl;

// The program takes no command line: not even Qt's own options.
// A start-up that fails, whatever it throws, is shown and ends the program
// with exit code 1, so that whoever started it learns of the failure too.
int Vcl::ProgramMain()
{
    try {
        Application->Initialize();
        Application->Title = QStringLiteral("Тревалон");
        Application->CreateForm(&Calc);
        Application->Run();
    } catch (const Exception &exception) {
        Application->ShowException(&exception);
        return EXIT_FAILURE;
    } catch (...) {
        const Exception exception = asException(std::current_exception());
        Application->ShowException(&exception);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
