// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace Vcl {

// Places a top-level window as the form asks: its outer height, frame
// included, held at `outerHeight` (0 for none), and the whole window centred
// on its screen. Both depend on the frame, which is known only once the
// window system has put one around the window: the window is placed as it is
// shown, and again on its first expose with a frame, after which it stays
// wherever the user moves it. Where the held height is more than the
// screen's free area, the window is as high as that area, so that nothing of
// it is out of reach; where its client then scrolls, a window of fixed width
// grows by the scroll bar if the free area leaves room, so that only a window
// too wide for its screen scrolls sideways as well. Call as the window is
// being shown, once it has its native window.
void placeWindow(QWidget *window, int outerHeight, bool centred);

// Keeps a window of fixed size in its normal state: a request to maximise it
// or make it full-screen, from its title bar or from the window system, is
// declined as soon as the window system reports the state. Call once the
// window has its native window.
void keepNormalState(QWidget *window);

} // namespace Vcl
