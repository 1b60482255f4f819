// SPDX-License-Identifier: MIT
#pragma once

namespace Vcl {

// What Qt says while it starts, held back for as long as this
// object lives: said after all once Qt has started. If it cannot
// start because no window can be opened, one line of the program's own says
// what failed (no display, one that does not answer, no platform plug-in of
// that name), followed by whatever else Qt said that tells more
// (on Windows in a message box too), and the process ends with exit code 1.
class StartupMessages
{
public:
    explicit StartupMessages(const char *program);
    ~StartupMessages();
    StartupMessages(const StartupMessages &) = delete;
    StartupMessages &operator=(const StartupMessages &) = delete;
};

} // namespace Vcl
