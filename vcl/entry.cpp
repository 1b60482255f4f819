// The process's entry point: runs the program's WinMain, then ends the
// application while the toolkit's own globals still exist, which the
// destruction of globals after main would not guarantee.
#include "application.h"

int WinMain();

int main()
{
    const int exitCode = WinMain();
    Application->Finalize();
    return exitCode;
}
