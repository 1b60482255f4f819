// SPDX-License-Identifier: MIT
#pragma once

class QObject;
class QString;

namespace Vcl {

// Makes a screen reader announce a form as a window titled as it is, and a
// panel as a pane of its window rather than a frame of its own.
void installAccessibleControls();

// Has a screen reader say the text now, on behalf of the control `source`,
// where Qt can (6.8 and later); elsewhere it does nothing.
void announce(QObject *source, const QString &text);

} // namespace Vcl
