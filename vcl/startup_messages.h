// SPDX-License-Identifier: MIT
#pragma once

#include <QMap>
#include <QString>

class QProcessEnvironment;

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

// Why Qt opened no window, in the user's words: for each platform plug-in
// it tried, chosen from `environment` as Qt chooses, that there is none of
// that name (with those there are), that its library does not load, or that
// the display it connects to is not set or does not answer. `plugins` holds
// the platform plug-ins there are, by name, each with why its library does
// not load (empty where it loads).
QString whyNoWindow(const QProcessEnvironment &environment, const QMap<QString, QString> &plugins);

} // namespace Vcl
