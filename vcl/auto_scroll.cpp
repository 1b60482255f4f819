#include "auto_scroll.h"

#include <QLayout>
#include <QList>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace {

// Shown where it was not hidden on purpose: a widget moved to another
// parent is hidden by the move.
bool hiddenOnPurpose(const QWidget *widget)
{
    return widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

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

AutoScroll::AutoScroll(QWidget *form) : QObject(form), form_(form)
{
    form_->installEventFilter(this);
}

bool AutoScroll::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != form_ || event->type() != QEvent::Resize || !form_->layout())
        return false;
    if (static_cast<QResizeEvent *>(event)->size().height() < form_->layout()->totalMinimumSize().height()) {
        // Scrolled once: the scroll area shows its bars as the size asks.
        form_->removeEventFilter(this);
        scroll();
    }
    return false;
}

void AutoScroll::scroll()
{
    QWidget *const form = form_;
    QLayout *aligned = form->layout();

    QList<QWidget *> controls;
    for (QObject *child : form->children())
        if (child->isWidgetType() && !static_cast<QWidget *>(child)->isWindow())
            controls << static_cast<QWidget *>(child);
    QList<bool> hidden;
    for (const QWidget *control : std::as_const(controls))
        hidden << hiddenOnPurpose(control);

    auto *content = new QWidget;
    // As wide as the form was, for which the controls were laid out, and
    // as high as they need, also while the scroll area is still small.
    content->setMinimumSize(form->width(), aligned->totalMinimumSize().height());
    // The layout takes its controls along; the others keep their places.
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
}
