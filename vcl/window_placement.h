// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

namespace Vcl {

// Places a top-level window as the form asks: its outer height, frame
// included, held at a fixed value, and the whole window centred on its
// screen. Both depend on the frame, which is known only once the window
// system has put one around the window: the window is centred as it is
// shown, and again on its first expose with a frame, after which the window
// stays wherever the user moves it. Where the held height is more than the
// screen's free area, the window is as high as that area, so that nothing
// of it is out of reach; where its client then scrolls, a window of fixed
// width grows by the scroll bar if the free area leaves room, so that only a
// window too wide for its screen scrolls sideways as well.
class WindowPlacement : public QObject
{
public:
    // `outerHeight` 0 holds no height. Call as the window is being shown,
    // once it has its native window.
    WindowPlacement(QWidget *window, int outerHeight, bool centred);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitToFrame();
    void holdHeight(int frameHeight);
    void makeRoomForTheBar(int client);
    void centreOnScreen();

    QWidget *const window_;
    const int designedWidth_;
    const int outerHeight_;
    const bool centred_;
};

// Keeps a window of fixed size in its normal state: a request to maximise
// it or make it full-screen, from its title bar or from the window system,
// is declined as soon as the window system reports the state. Under Wayland
// the window is then shown afresh, as the compositor takes the state to have
// been accepted by then.
class NormalStateKeeper : public QObject
{
public:
    // Call once the window has its native window.
    explicit NormalStateKeeper(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *const window_;
    bool recreating_ = false;
};

} // namespace Vcl
