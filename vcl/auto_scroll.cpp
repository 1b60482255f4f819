// SPDX-License-Identifier: MIT
#include "vcl/auto_scroll.h"

#include <QLayout>
#include <QList>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace Vcl {

namespace {

// Widens a form of fixed width by the vertical bar, where the wider window,
// frame included, still fits the screen's free area.
void makeRoomForTheBar(QWidget *form, QScrollArea *area)
{
    if (form->minimumWidth() != form->maximumWidth())
        return;
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area->verticalScrollBar());
    const QWindow *handle = form->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    const int outer = form->width() + bar + frame.left() + frame.right();
    if (outer <= form->screen()->availableGeometry().width())
        form->setFixedWidth(form->width() + bar);
}

} // namespace

bool scrollWhenShort(QWidget *form, int clientHeight)
{
    QLayout *aligned = form->layout();
    if (!aligned || clientHeight >= aligned->totalMinimumSize().height())
        return false;

    // Taken before the move, which hides every control it moves: a control
    // not hidden on purpose is shown again in its new place.
    QList<QWidget *> controls;
    QList<bool> hidden;
    for (QObject *child : form->children())
        if (child->isWidgetType() && !static_cast<QWidget *>(child)->isWindow()) {
            controls << static_cast<QWidget *>(child);
            hidden << controls.last()->isHidden();
        }

    auto *content = new QWidget;
    // As wide as the form was, for which the controls were laid out, and
    // as high as they need, also while the scroll area is still small.
    content->setMinimumSize(form->width(), aligned->totalMinimumSize().height());
    // The layout takes its controls along (a layout set on another widget
    // moves to it); the others keep their places.
    content->setLayout(aligned);
    for (QWidget *control : std::as_const(controls))
        if (control->parentWidget() != content)
            control->setParent(content);
    for (qsizetype i = 0; i < controls.size(); ++i)
        controls[i]->setVisible(!hidden[i]);

    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    auto *whole = new QVBoxLayout(form);
    whole->setContentsMargins({});
    whole->addWidget(area);
    makeRoomForTheBar(form, area);
    area->show();
    return true;
}

} // namespace Vcl
