// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace Vcl {

// The desktop's style, its colours from the scheme's palette, and what no
// palette gives: the class library's group box (its caption on the top edge
// of an etched frame), frames on whole pixels of the screen at any scale,
// borders at 3:1 in dark schemes too, and under every style a focus ring two
// pixels wide at 3:1 against the unfocused look.
class TStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
};

} // namespace Vcl
