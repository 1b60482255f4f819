#pragma once

// What the toolkit says while it starts, held back for as long as this
// object lives: said after all once the toolkit has started, or, if it
// cannot start because no window can be opened, replaced by one line of the
// program's own and the end of the process.
class StartupMessages
{
public:
    explicit StartupMessages(const char *program);
    ~StartupMessages();
    StartupMessages(const StartupMessages &) = delete;
    StartupMessages &operator=(const StartupMessages &) = delete;
};
