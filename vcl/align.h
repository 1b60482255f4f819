// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

namespace Vcl {

Q_NAMESPACE

// How a control keeps to its parent as the parent's size changes, as the
// form description sets it in a control's "Align" property: stacked along
// the parent's top or bottom edge at its own height and the parent's width,
// or filling what the others leave; alNone keeps the designed rectangle.
enum TAlign { alNone, alTop, alBottom, alClient };
Q_ENUM_NS(TAlign)

// Gives every container of the form that holds aligned controls a layout
// that keeps them so from now on, with Qt's layout machinery. The
// form must still have its designed size: the designed rectangles fix the
// margins that the aligned controls keep inside their parent. The stacked
// controls keep their heights, and a filling one the minimum height set on
// it, if any: together they are the least height of their parent's client.
void alignControls(QWidget *form);

} // namespace Vcl
