// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace Vcl {

// Where a form's client gets shorter than its aligned controls can shrink
// to, the form's controls move into a scroll area that fills the client, as
// the class library's forms scroll when smaller than their controls: the
// controls keep their least height, and a scroll bar reaches all of them. A
// form of fixed width grows by the bar's width where the free area leaves
// room, so that only a window too wide for its screen scrolls sideways as
// well. Nothing is built while the client is tall enough.
//
// Call from the form's resize event, once its controls are aligned, with its
// new client height; returns whether it built the scroll area, after which
// the form is not to call it again.
bool scrollWhenShort(QWidget *form, int clientHeight);

} // namespace Vcl
