// SPDX-License-Identifier: MIT
#include "vcl/form.h"

#include "vcl/controls.h"
#include "vcl/design_font.h"
#include "vcl/handlers.h"
#include "vcl/window_placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace Vcl {

namespace {

// QScrollArea itself follows only Tab and Shift+Tab; the focus also comes by
// a click, by a screen reader and as the window is activated.
void followFocus(QScrollArea *area)
{
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget *, QWidget *now) {
        if (now && area->widget() && area->widget()->isAncestorOf(now))
            area->ensureWidgetVisible(now);
    });
}

} // namespace

TForm::TForm(TComponent *Owner)
{
    Q_UNUSED(Owner) // the application keeps the forms it creates
}

void TForm::build(void (*setupUi)(TForm *form), const QMetaObject &formClass)
{
    setupUi(this);
    showDesignFonts(this);
    // Labels size themselves to their text, as the class library's do.
    for (TLabel *label : findChildren<TLabel *>())
        label->adjustSize();
    bindHandlers(this, formClass);
    if (maximumHeight() < QWIDGETSIZE_MAX)
        heldHeight_ = maximumHeight();
    applyBorder();
    for (QScrollArea *area : findChildren<QScrollArea *>())
        followFocus(area);
}

void TForm::missingControl(const char *name, const char *kind) const
{
    // The kind as the description names it, without the layer's namespace.
    const QString className = QString::fromLatin1(kind);
    throw Exception(u"В описании формы "_s + objectName() + u" нет элемента "_s + QString::fromLatin1(name)
                    + u" типа "_s + className.mid(className.lastIndexOf(u':') + 1));
}

void TForm::applyBorder()
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderIcons_ & biSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderIcons_ & biMinimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (borderIcons_ & biMaximize && borderStyle_ == bsSizeable)
        flags |= Qt::WindowMaximizeButtonHint;
    // A fixed size alone still gets a sizing border on Windows, which the
    // window system then lets the user drag; this hint gives a thin one.
    if (borderStyle_ == bsSingle)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    setWindowFlags(flags);
    if (borderStyle_ == bsSingle)
        setFixedSize(size());
}

void TForm::changeEvent(QEvent *event)
{
    // The description sets the form's font before it builds any control into
    // it: shown as the class library shows it from then on, so that no
    // control measures text in a family the system lacks.
    if (event->type() == QEvent::FontChange)
        showDesignFont(this);
    QWidget::changeEvent(event);
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The focus shown from the start, not only once Tab has moved it: Space
    // ticks the box that has it. Qt sets this on Tab and clears it on show.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (!shown_) {
        if (heldHeight_ > 0 || position_ == poScreenCenter)
            placeWindow(this, heldHeight_, position_ == poScreenCenter);
        // In a browser Qt itself shows a window filling its canvas,
        // which the page sizes to the window: no state to decline there.
        if (borderStyle_ == bsSingle && QGuiApplication::platformName() != "wasm"_L1)
            keepNormalState(this);
        shown_ = true;
    }
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    // Shift+F10, which no control takes, opens the focused control's menu as
    // the Menu key does, where Qt puts it: keyboards without that key have
    // no other way to it.
    QWidget *focus = QApplication::focusWidget();
    if (event->key() != Qt::Key_F10 || event->modifiers() != Qt::ShiftModifier || !focus) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QPoint place = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, place, focus->mapToGlobal(place));
    QCoreApplication::sendEvent(focus, &menu);
}

void TForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT Closed();
}

} // namespace Vcl
