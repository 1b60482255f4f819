// SPDX-License-Identifier: MIT
// The program's name, version and desktop entry id, as the build gives them:
// linked into the program and into everything that runs its window.
#include "vcl/application.h"

#ifndef PROGRAM_NAME
#error "the build names the program: PROGRAM_NAME, PROGRAM_VERSION, DESKTOP_FILE_NAME"
#endif

using namespace Vcl;

const TProgramInfo Vcl::Program = {PROGRAM_NAME, PROGRAM_VERSION, DESKTOP_FILE_NAME};
