// SPDX-License-Identifier: MIT
#pragma once

class QObject;
class QString;

namespace Vcl {

// Makes a screen reader announce a form as a window titled as it is, and a
// panel as a pane of its window rather than a frame of its own.
void installAccessibleControls();

// Has a screen reader say the text now, on behalf of the control `source`:
// announced with Qt 6.8 and later, before that shown as a notification.
void announce(QObject *source, const QString &text);

} // namespace Vcl
