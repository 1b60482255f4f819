// SPDX-License-Identifier: MIT
#include "vcl/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace Vcl {

namespace {

QMargins frameOf(const QWidget *window)
{
    // The widget's frame geometry follows only a move, which a window
    // manager that frames a window in place never makes.
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

constexpr Qt::WindowStates enlargedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// The part of the screen that windows may take, in the same coordinates as
// the window's place.
QRect freeAreaOf(const QScreen *screen)
{
    QRect free = screen->availableGeometry();
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    // Qt 6.9 and later on X11, scaled by Qt: the free area is scaled in size
    // but not in its offset. No Qt bug found: docs/qt-bugs.md, "Scaled free
    // area"; drop once Qt fixes it.
    const QRect whole = screen->geometry();
    if (!whole.contains(free)) {
        const qreal ratio = screen->devicePixelRatio();
        const QPoint offset = free.topLeft() - whole.topLeft();
        free.moveTopLeft(whole.topLeft() + QPoint(qRound(offset.x() / ratio), qRound(offset.y() / ratio)));
        free &= whole;
    }
#endif
    return free;
}

} // namespace

WindowPlacement::WindowPlacement(QWidget *window, int outerHeight, bool centred)
    : QObject(window), window_(window), designedWidth_(window->width()), outerHeight_(outerHeight), centred_(centred)
{
    // The frame is not known yet: the client alone is held within the free
    // area until it is.
    holdHeight(0);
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
    // Placed once: from here on the window is where the user puts it.
    window_->windowHandle()->removeEventFilter(this);
    holdHeight(frameHeight);
    if (centred_)
        centreOnScreen();
}

void WindowPlacement::holdHeight(int frameHeight)
{
    // The held height counts the frame, and so waits for it.
    int outer = window_->height() + frameHeight;
    if (outerHeight_ > 0 && frameHeight > 0)
        outer = outerHeight_;
    outer = qMin(outer, freeAreaOf(window_->screen()).height());
    const int client = outer - frameHeight;
    makeRoomForTheBar(client);
    if (client == window_->height())
        return;
    if (outerHeight_ > 0 || window_->minimumHeight() == window_->maximumHeight())
        window_->setFixedHeight(client);
    else
        window_->resize(window_->width(), client);
}

void WindowPlacement::makeRoomForTheBar(int client)
{
    const auto *area = window_->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
    if (!area || !area->widget() || window_->minimumWidth() != window_->maximumWidth())
        return;
    int width = designedWidth_;
    if (client < area->widget()->minimumSizeHint().height()) {
        const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area->verticalScrollBar());
        const QMargins frame = frameOf(window_);
        if (width + bar + frame.left() + frame.right() <= freeAreaOf(window_->screen()).width())
            width += bar;
    }
    if (width != window_->width())
        window_->setFixedWidth(width);
}

void WindowPlacement::centreOnScreen()
{
    // Where the window does not fit (a scaled screen), it starts at the free
    // area's edge on that axis, so that its title bar stays within reach.
    const QRect available = freeAreaOf(window_->screen());
    const QMargins frame = frameOf(window_);
    QRect outer = window_->geometry().marginsAdded(frame);
    outer.moveCenter(available.center());
    if (outer.width() > available.width())
        outer.moveLeft(available.left());
    if (outer.height() > available.height())
        outer.moveTop(available.top());
    window_->setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), window_->size()));
}

NormalStateKeeper::NormalStateKeeper(QWidget *window) : QObject(window), window_(window)
{
    window_->windowHandle()->installEventFilter(this);
}

bool NormalStateKeeper::eventFilter(QObject *watched, QEvent *event)
{
    // Only the window system's own reports count: a state the window is only
    // asked for has not been taken yet.
    QWindow *handle = window_->windowHandle();
    if (watched != handle || event->type() != QEvent::WindowStateChange || !event->spontaneous())
        return false;
    const Qt::WindowStates states = handle->windowStates();
    if (!(states & enlargedStates))
        return false;
    handle->setWindowStates(states & ~enlargedStates);
    // Qt's Wayland plug-in 6.4 commits a fixed-size window's own size in a
    // maximised or full-screen state it has acked before the window hears of
    // it, which weston ends for a protocol error: the window draws nothing
    // more in this role and is shown afresh. No Qt bug found: docs/qt-bugs.md,
    // "Fixed size in a maximised state"; its program shows no fault on 6.11.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && !recreating_) {
        recreating_ = true;
        window_->setUpdatesEnabled(false);
        QMetaObject::invokeMethod(
            this,
            [this] {
                window_->hide();
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
                // From Qt 6.5 (seen on 6.8) the window keeps the state's
                // size; the same report.
                window_->resize(window_->minimumSize());
#endif
                window_->show();
                window_->setUpdatesEnabled(true);
                recreating_ = false;
            },
            Qt::QueuedConnection);
    }
    return false;
}

} // namespace Vcl
