// SPDX-License-Identifier: MIT
#include "vcl/align.h"

#include <QLayout>
#include <QList>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace Vcl {

namespace {

TAlign alignOf(const QWidget *control)
{
    return qvariant_cast<TAlign>(control->property("Align"));
}

// A stacked control's height is its own, which the layout keeps.
int heightOf(const QLayoutItem *item)
{
    return item->widget() ? item->widget()->height() : item->sizeHint().height();
}

int topOf(const QLayoutItem *item)
{
    return item->widget() ? item->widget()->y() : 0;
}

// The layout of a container's aligned controls: the top ones in the order of
// their tops, each at its own height; the bottom ones from the bottom up;
// the filling ones in what is left. It works on the container's whole
// rectangle inside its own margins, whatever the container keeps for a frame
// or a caption. Its minimum height is that of the stacked controls, which
// keep their heights; the filling ones may shrink to nothing, unless they
// hold aligned controls of their own or have a minimum height of their own. A control deleted or moved to another
// parent leaves the layout by itself.
class AlignLayout : public QLayout
{
public:
    explicit AlignLayout(QWidget *container);
    ~AlignLayout() override;

    // Adds a control of the container by its own "Align" property.
    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    void setGeometry(const QRect &rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;

private:
    struct Item {
        QLayoutItem *item;
        TAlign align;
    };
    QSize stackedSize() const;
    QSize withoutContainerMargins(QSize size) const;

    QList<Item> items_; // in the order of their tops
};

} // namespace

AlignLayout::AlignLayout(QWidget *container) : QLayout(container)
{
    setSpacing(0);
    // The layout keeps the designed margins itself, inside the whole
    // rectangle, rather than those the container leaves for its frame.
    container->setAttribute(Qt::WA_LayoutOnEntireRect);
}

AlignLayout::~AlignLayout()
{
    for (const Item &item : std::as_const(items_))
        delete item.item;
}

void AlignLayout::addItem(QLayoutItem *item)
{
    const TAlign align = item->widget() ? alignOf(item->widget()) : alClient;
    const auto after = std::upper_bound(items_.begin(), items_.end(), topOf(item),
                                        [](int top, const Item &other) { return top < topOf(other.item); });
    items_.insert(after, {item, align});
    invalidate();
}

QLayoutItem *AlignLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_[index].item : nullptr;
}

QLayoutItem *AlignLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    QLayoutItem *item = items_.takeAt(index).item;
    invalidate();
    return item;
}

int AlignLayout::count() const
{
    return static_cast<int>(items_.size());
}

void AlignLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    // A container shorter than its stacked controls clips them at its foot
    // rather than squeezing them: Qt would cut a control placed
    // above the container's top to nothing, and the layout keeps the height
    // it finds.
    QRect whole = rect;
    whole.setHeight(std::max(rect.height(), stackedSize().height()));
    QRect free = whole.marginsRemoved(contentsMargins());
    for (const Item &item : std::as_const(items_))
        if (item.align == alTop && !item.item->isEmpty()) {
            const int height = heightOf(item.item);
            item.item->setGeometry({free.left(), free.top(), free.width(), height});
            free.setTop(free.top() + height);
        }
    for (auto item = items_.crbegin(); item != items_.crend(); ++item)
        if (item->align == alBottom && !item->item->isEmpty()) {
            const int height = heightOf(item->item);
            free.setBottom(free.bottom() - height);
            item->item->setGeometry({free.left(), free.bottom() + 1, free.width(), height});
        }
    if (free.height() < 0)
        free.setHeight(0);
    for (const Item &item : std::as_const(items_))
        if (item.align == alClient)
            item.item->setGeometry(free);
}

QSize AlignLayout::stackedSize() const
{
    int height = 0;
    int clientHeight = 0;
    for (const Item &item : items_) {
        if (item.item->isEmpty())
            continue;
        if (item.align != alClient)
            height += heightOf(item.item);
        else if (const QWidget *control = item.item->widget())
            clientHeight = std::max(clientHeight,
                                    control->layout() ? item.item->minimumSize().height() : control->minimumHeight());
    }
    height += clientHeight;
    const QMargins margins = contentsMargins();
    return {margins.left() + margins.right(), margins.top() + margins.bottom() + height};
}

// Qt adds the container's own margins to what its layout asks for,
// though this layout works inside the whole rectangle: they are taken back
// off here.
QSize AlignLayout::withoutContainerMargins(QSize size) const
{
    const QMargins own = parentWidget() ? parentWidget()->contentsMargins() : QMargins();
    return (size - QSize(own.left() + own.right(), own.top() + own.bottom())).expandedTo({0, 0});
}

QSize AlignLayout::minimumSize() const
{
    return withoutContainerMargins(stackedSize());
}

QSize AlignLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    int clientHeight = 0;
    for (const Item &item : items_) {
        if (item.item->isEmpty())
            continue;
        width = std::max(width, item.item->sizeHint().width());
        if (item.align != alClient)
            height += heightOf(item.item);
        else
            clientHeight = std::max(clientHeight, item.item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return withoutContainerMargins(
        {margins.left() + margins.right() + width, margins.top() + margins.bottom() + height + clientHeight});
}

Qt::Orientations AlignLayout::expandingDirections() const
{
    return Qt::Horizontal | Qt::Vertical;
}

void alignControls(QWidget *form)
{
    QList<QWidget *> containers = {form};
    containers += form->findChildren<QWidget *>();
    for (QWidget *container : std::as_const(containers)) {
        QList<QWidget *> aligned;
        for (QObject *child : container->children())
            if (child->isWidgetType() && alignOf(static_cast<QWidget *>(child)) != alNone)
                aligned << static_cast<QWidget *>(child);
        if (aligned.isEmpty())
            continue;
        QRect used;
        for (const QWidget *control : std::as_const(aligned))
            used |= control->geometry();
        const QRect whole = container->rect();
        auto *layout = new AlignLayout(container);
        layout->setContentsMargins(used.left() - whole.left(), used.top() - whole.top(), whole.right() - used.right(),
                                   whole.bottom() - used.bottom());
        for (QWidget *control : std::as_const(aligned))
            layout->addWidget(control);
    }
}

} // namespace Vcl
