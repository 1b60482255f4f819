#pragma once

#include <QObject>

class QWidget;

// Places a top-level window as the form asks: its outer height, frame
// included, held at a fixed value, and the whole window centred on its
// screen. Both depend on the frame, which is known only once the window
// system has put one around the window: the window is centred as it is
// shown, and again on its first expose with a frame.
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
    void centreOnScreen();

    QWidget *const window_;
    const int outerHeight_;
    const bool centred_;
    bool framed_ = false; // placed knowing its frame
};
