// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace Vcl {

// The desktop's style, with the group box of the class library: its caption
// on the top edge of an etched frame, so that the rows of a box sit inside
// the frame at their designed places whatever the desktop's style draws.
// Frames are drawn on whole pixels of the screen at any scale,
// and the borders of check boxes, radio buttons (under Fusion, whose ring it
// redraws) and fields stand out from the window in light and dark colour
// schemes alike. The focus is a ring two pixels wide; a text box's frame is
// as wide, to hold it.
class TStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
};

} // namespace Vcl
