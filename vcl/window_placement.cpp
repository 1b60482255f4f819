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

#include <functional>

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

// Hands each event of the window's native window to `handle` until it
// returns true.
class NativeEvents : public QObject
{
public:
    NativeEvents(QWidget *window, std::function<bool(QEvent *)> handle) : QObject(window), handle_(std::move(handle))
    {
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (handle_(event))
            watched->removeEventFilter(this);
        return false;
    }

private:
    const std::function<bool(QEvent *)> handle_;
};

struct Placement {
    QWidget *window;
    int designedWidth;
    int outerHeight;
    bool centred;

    void place(int frameHeight) const
    {
        holdHeight(frameHeight);
        if (centred)
            centreOnScreen();
    }

    void holdHeight(int frameHeight) const
    {
        // The held height counts the frame, and so waits for it.
        int outer = window->height() + frameHeight;
        if (outerHeight > 0 && frameHeight > 0)
            outer = outerHeight;
        outer = qMin(outer, freeAreaOf(window->screen()).height());
        const int client = outer - frameHeight;
        makeRoomForTheBar(client);
        if (client == window->height())
            return;
        if (outerHeight > 0 || window->minimumHeight() == window->maximumHeight())
            window->setFixedHeight(client);
        else
            window->resize(window->width(), client);
    }

    void makeRoomForTheBar(int client) const
    {
        const auto *area = window->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
        if (!area || !area->widget() || window->minimumWidth() != window->maximumWidth())
            return;
        int width = designedWidth;
        if (client < area->widget()->minimumSizeHint().height()) {
            const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area->verticalScrollBar());
            const QMargins frame = frameOf(window);
            if (width + bar + frame.left() + frame.right() <= freeAreaOf(window->screen()).width())
                width += bar;
        }
        if (width != window->width())
            window->setFixedWidth(width);
    }

    void centreOnScreen() const
    {
        // Where the window does not fit (a scaled screen), it starts at the
        // free area's edge on that axis, so that its title bar stays in reach.
        const QRect available = freeAreaOf(window->screen());
        const QMargins frame = frameOf(window);
        QRect outer = window->geometry().marginsAdded(frame);
        outer.moveCenter(available.center());
        if (outer.width() > available.width())
            outer.moveLeft(available.left());
        if (outer.height() > available.height())
            outer.moveTop(available.top());
        window->setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), window->size()));
    }
};

} // namespace

void placeWindow(QWidget *window, int outerHeight, bool centred)
{
    // Until the frame is known, the client alone is held within the free area.
    const Placement placement{window, window->width(), outerHeight, centred};
    placement.place(0);
    // The window system frames the window by the time it exposes it; placed
    // once, from then on the window is where the user puts it.
    new NativeEvents(window, [placement](QEvent *event) {
        const QMargins frame = frameOf(placement.window);
        if (event->type() != QEvent::Expose || frame.top() + frame.bottom() <= 0)
            return false;
        placement.place(frame.top() + frame.bottom());
        return true;
    });
}

void keepNormalState(QWidget *window)
{
    new NativeEvents(window, [window](QEvent *event) {
        // Only the window system's own reports count: a state the window is
        // only asked for has not been taken yet.
        QWindow *handle = window->windowHandle();
        const Qt::WindowStates states = handle->windowStates();
        if (event->type() != QEvent::WindowStateChange || !event->spontaneous() || !(states & enlargedStates))
            return false;
        handle->setWindowStates(states & ~enlargedStates);
        // Qt's Wayland plug-in 6.4 commits a fixed-size window's own size in a
        // maximised or full-screen state it has acked before the window hears
        // of it, which weston ends for a protocol error: the window draws
        // nothing more in this role and is shown afresh. No Qt bug found:
        // docs/qt-bugs.md, "Fixed size in a maximised state"; its program
        // shows no fault on 6.11.
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || !window->updatesEnabled())
            return false;
        window->setUpdatesEnabled(false);
        QMetaObject::invokeMethod(
            window,
            [window] {
                window->hide();
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
                // From Qt 6.5 (seen on 6.8) the window keeps the state's
                // size; the same report.
                window->resize(window->minimumSize());
#endif
                window->show();
                window->setUpdatesEnabled(true);
            },
            Qt::QueuedConnection);
        return false;
    });
}

} // namespace Vcl
