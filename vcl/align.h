#pragma once

#include <QLayout>
#include <QList>
#include <QObject>

class QWidget;

namespace Vcl {
Q_NAMESPACE

// How a control keeps to its parent as the parent's size changes, as the
// form description sets it in a control's "Align" property: stacked along
// the parent's top or bottom edge at its own height and the parent's width,
// or filling what the others leave; alNone keeps the designed rectangle.
enum TAlign { alNone, alTop, alBottom, alClient };
Q_ENUM_NS(TAlign)
} // namespace Vcl

using Vcl::TAlign;
using enum Vcl::TAlign;

// The layout of a container's aligned controls: the top ones in the order of
// their tops, each at its own height; the bottom ones from the bottom up;
// the filling ones in what is left. It works on the container's whole
// rectangle inside its own margins, whatever the container keeps for a frame
// or a caption. Its minimum height is that of the stacked controls, which
// keep their heights; the filling ones may shrink to nothing, unless they
// hold aligned controls of their own. A control
// deleted or moved to another parent leaves the layout by itself.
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

// Gives every container of the form that holds aligned controls their
// layout. The form must still have its designed size: the designed
// rectangles fix the margins that the aligned controls keep inside their
// parent.
void alignControls(QWidget *form);
