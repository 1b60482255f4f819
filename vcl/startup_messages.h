#pragma once

// What the toolkit says while it starts, held back for as long as this
// object lives: said after all once the toolkit has started, or, if it
// cannot start because no window can be opened, said after one line of the
// program's own that tells so (on Windows in a message box too), and the
// process ends with exit code 1.
class StartupMessages
{
public:
    explicit StartupMessages(const char *program);
    ~StartupMessages();
    StartupMessages(const StartupMessages &) = delete;
    StartupMessages &operator=(const StartupMessages &) = delete;
};
