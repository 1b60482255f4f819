#include "application.h"
#include "calc.h"

#ifndef PROGRAM_NAME
#error "the build names the program: PROGRAM_NAME, PROGRAM_VERSION, DESKTOP_FILE_NAME"
#endif

const TProgramInfo Program = {PROGRAM_NAME, PROGRAM_VERSION, DESKTOP_FILE_NAME};

// The program takes no command line: not even the toolkit's own options.
int ProgramMain()
{
    try {
        Application->Initialize();
        Application->Title = QStringLiteral("Тревалон");
        Application->CreateForm(&Calc);
        Application->Run();
    } catch (const Exception &exception) {
        Application->ShowException(&exception);
    }
    return 0;
}
