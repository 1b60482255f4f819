#include "window_placement.h"

#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QMargins frameOf(const QWidget *window)
{
    // Asked of the window itself: the widget's own idea of its frame is
    // brought up to date only when the window moves, which a window manager
    // that frames a window where it stands need not make it do.
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

} // namespace

WindowPlacement::WindowPlacement(QWidget *window, int outerHeight, bool centred)
    : QObject(window), window_(window), outerHeight_(outerHeight), centred_(centred)
{
    if (centred_)
        centreOnScreen();
    // The window system frames the window by the time it exposes it; the
    // window is shown after this, so its first expose is seen.
    window_->windowHandle()->installEventFilter(this);
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_->windowHandle() && event->type() == QEvent::Expose)
        fitToFrame();
    return false;
}

void WindowPlacement::fitToFrame()
{
    // Without a frame the designed client height and place stand.
    const QMargins frame = frameOf(window_);
    const int frameHeight = frame.top() + frame.bottom();
    if (frameHeight <= 0)
        return;
    bool changed = !framed_;
    framed_ = true;
    if (outerHeight_ > 0 && window_->height() != outerHeight_ - frameHeight) {
        window_->setFixedHeight(outerHeight_ - frameHeight);
        changed = true;
    }
    if (changed && centred_)
        centreOnScreen();
}

void WindowPlacement::centreOnScreen()
{
    // Where the window does not fit (a scaled screen), it starts at the free
    // area's edge on that axis, so that its title bar stays within reach.
    const QRect available = window_->screen()->availableGeometry();
    const QMargins frame = frameOf(window_);
    QRect outer = window_->geometry().marginsAdded(frame);
    outer.moveCenter(available.center());
    if (outer.width() > available.width())
        outer.moveLeft(available.left());
    if (outer.height() > available.height())
        outer.moveTop(available.top());
    window_->setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), window_->size()));
}
