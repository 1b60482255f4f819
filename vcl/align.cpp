#include "align.h"

#include <QEvent>
#include <QList>
#include <QMargins>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

TAlign alignOf(const QWidget *control)
{
    return qvariant_cast<TAlign>(control->property("Align"));
}

// Lays out a container's aligned controls whenever the container's size
// changes: the top ones in the order of their designed tops, the bottom ones
// from the bottom up, and the filling one in what is left.
class Aligner : public QObject
{
public:
    Aligner(QWidget *container, QList<QWidget *> controls) : QObject(container), controls_(std::move(controls))
    {
        std::sort(controls_.begin(), controls_.end(),
                  [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
        QRect used;
        for (const QWidget *control : controls_)
            used |= control->geometry();
        const QRect whole = container->rect();
        margins_ = {used.left() - whole.left(), used.top() - whole.top(), whole.right() - used.right(),
                    whole.bottom() - used.bottom()};
        container->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            align(static_cast<QWidget *>(watched)->rect().marginsRemoved(margins_));
        return false;
    }

private:
    void align(QRect free) const
    {
        for (QWidget *control : controls_)
            if (alignOf(control) == alTop) {
                control->setGeometry(free.left(), free.top(), free.width(), control->height());
                free.setTop(free.top() + control->height());
            }
        for (auto control = controls_.rbegin(); control != controls_.rend(); ++control)
            if (alignOf(*control) == alBottom) {
                free.setBottom(free.bottom() - (*control)->height());
                (*control)->setGeometry(free.left(), free.bottom() + 1, free.width(), (*control)->height());
            }
        for (QWidget *control : controls_)
            if (alignOf(control) == alClient)
                control->setGeometry(free);
    }

    QList<QWidget *> controls_;
    QMargins margins_;
};

} // namespace

void alignControls(QWidget *form)
{
    QList<QWidget *> containers = {form};
    containers += form->findChildren<QWidget *>();
    for (QWidget *container : containers) {
        QList<QWidget *> aligned;
        for (QObject *child : container->children())
            if (child->isWidgetType() && alignOf(static_cast<QWidget *>(child)) != alNone)
                aligned << static_cast<QWidget *>(child);
        if (!aligned.isEmpty())
            new Aligner(container, std::move(aligned));
    }
}
