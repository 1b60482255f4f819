#include "application.h"
#include "calc.h"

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
