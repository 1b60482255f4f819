#include "style.h"

#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

namespace {

// The caption starts a little in from the left edge and stands on the top
// edge, which runs through the middle of its text.
constexpr int captionIndent = 8;

int frameTop(const QStyleOption *option)
{
    return option->fontMetrics.height() / 2 - 1;
}

} // namespace

QRect TStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                             const QWidget *widget) const
{
    if (control == CC_GroupBox) {
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (part == SC_GroupBoxFrame)
            return option->rect.adjusted(0, frameTop(option), 0, 0);
        if (part == SC_GroupBoxLabel && box && !(box->subControls & SC_GroupBoxCheckBox)) {
            const QSize text = option->fontMetrics.size(Qt::TextShowMnemonic, box->text);
            return visualRect(option->direction, option->rect,
                              QRect(option->rect.left() + captionIndent, option->rect.top(), text.width(), text.height()));
        }
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
}

void TStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box || box->text.isEmpty() || !(box->subControls & SC_GroupBoxFrame)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The frame everywhere but behind the caption, then the caption.
    QStyleOptionGroupBox part = *box;
    part.subControls = SC_GroupBoxFrame;
    painter->save();
    painter->setClipRegion(QRegion(option->rect) - subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget));
    QProxyStyle::drawComplexControl(control, &part, painter, widget);
    painter->restore();
    part.subControls = box->subControls & ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(control, &part, painter, widget);
}

void TStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                           const QWidget *widget) const
{
    // An etched line drawn by the toolkit, as the class library's box has,
    // rather than a style's picture of a frame.
    if (element == PE_FrameGroupBox) {
        qDrawShadeRect(painter, option->rect, option->palette, true, 1, 0);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
