// The window's tests run as the program itself, with its name and version.
#include "application.h"

const TProgramInfo Program = {PROGRAM_NAME, PROGRAM_VERSION, DESKTOP_FILE_NAME};
