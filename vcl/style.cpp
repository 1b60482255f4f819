// SPDX-License-Identifier: MIT
#include "vcl/style.h"

#include "vcl/contrast.h"

#include <QAbstractScrollArea>
#include <QMargins>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace Vcl {

namespace {

// The caption starts a little in from the left edge and stands on the top
// edge, which runs through the middle of its text.
constexpr int captionIndent = 8;

// The borders of controls stand out from the window by more than the 3:1
// that makes them visible, so that a border a fractional scale smooths over
// two rows of pixels still reaches it.
constexpr double borderContrast = 4.5;
// The lines of panels and group boxes, which group the controls rather than
// mark one, as far from the window's colour as the Fusion style's panel line
// in a light scheme.
constexpr double panelLineContrast = 1.75;

int frameTop(const QStyleOption *option)
{
    return option->fontMetrics.height() / 2 - 1;
}

// The width of a frame line in pixels of the screen: the scale's whole part,
// so that the two lines of an etched frame never reach a control placed two
// pixels in, as the panels of a group box are.
int lineWidth(const QTransform &device)
{
    return std::max(1, static_cast<int>(std::floor(device.m11() + 1e-6)));
}

// Strokes the edges of a control's rectangle on whole pixels of the screen,
// each edge's line `linesIn` line widths in from it. At a fractional scale a
// control's place falls between pixels while what it may paint is cut at
// whole ones; a line drawn where the scale puts it lands half outside on
// the top and left and vanishes, or under a child on the bottom and right.
// These lines follow the cut: they start on the control's first visible
// pixel and end on its last.
void strokeOnScreenPixels(QPainter *painter, const QRect &rect, const QColor &color, const QMargins &linesIn = {})
{
    const QTransform device = painter->deviceTransform();
    if (device.type() > QTransform::TxScale) {
        painter->save();
        painter->setPen(color);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect.marginsRemoved(linesIn).adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    // Corners rounded to pixels, as Qt rounds the area a control may
    // paint.
    const QRectF exact = device.mapRect(QRectF(rect));
    const int width = lineWidth(device);
    const QRect pixels = QRect(QPoint(qRound(exact.left()), qRound(exact.top())),
                               QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1))
                             .marginsRemoved(linesIn * width);
    if (pixels.width() < 2 * width || pixels.height() < 2 * width)
        return;
    painter->save();
    painter->setWorldTransform(device.inverted() * painter->worldTransform()); // one unit, one pixel
    painter->setRenderHint(QPainter::Antialiasing, false);
    const int x = pixels.x(), y = pixels.y(), w = pixels.width(), h = pixels.height();
    painter->fillRect(x, y, w, width, color);
    painter->fillRect(x, y + h - width, w, width, color);
    painter->fillRect(x, y + width, width, h - 2 * width, color);
    painter->fillRect(x + w - width, y + width, width, h - 2 * width, color);
    painter->restore();
}

// The borders of check boxes, radio buttons and fields: the desktop style's
// own take a shade of the window's colour and all but disappear in dark
// schemes.
QColor borderColor(const QPalette &palette)
{
    return contrastingColor(palette.color(QPalette::Window), palette.color(QPalette::WindowText), borderContrast);
}

// A panel's single line, as visible in a dark scheme as in a light one.
QColor panelLineColor(const QPalette &palette)
{
    return contrastingColor(palette.color(QPalette::Window), palette.color(QPalette::WindowText), panelLineContrast);
}

// One of an etched frame's two lines: the scheme's own shade where it stands
// out from the window as a panel's line does, else one on the way to
// `towards` that does, or `towards` itself.
QColor etchedLineColor(const QPalette &palette, QPalette::ColorRole shade, const QColor &towards)
{
    const QColor window = palette.color(QPalette::Window), own = palette.color(shade);
    return contrastRatio(own, window) >= panelLineContrast ? own : contrastingColor(window, towards, panelLineContrast);
}

bool showsKeyboardFocus(const QStyleOption *option)
{
    return option->state & QStyle::State_HasFocus && option->state & QStyle::State_KeyboardFocusChange;
}

// The focus: a ring two of the control's pixels wide on its edge, in the
// scheme's highlight made to stand out from what it covers (the control's
// border and inside, and the window) as far as a border does from the
// window, so that the focus changes the look by more than 3:1 all round.
QColor focusColor(const QPalette &palette)
{
    return standingOut(
        palette.color(QPalette::Highlight), palette.color(QPalette::WindowText),
        {palette.color(QPalette::Base), palette.color(QPalette::Button), palette.color(QPalette::Window)},
        borderContrast);
}

// On a rectangle's edges, whole lines of screen pixels as many as make two
// pixels of the control's own, or more.
void strokeFocus(QPainter *painter, const QRect &rect, const QPalette &palette)
{
    const QColor color = focusColor(palette);
    const qreal scale = painter->deviceTransform().m11();
    const int lines = static_cast<int>(std::ceil(2 * scale / lineWidth(painter->deviceTransform()) - 1e-6));
    for (int line = 0; line < lines; ++line)
        strokeOnScreenPixels(painter, rect, color, {line, line, line, line});
}

// A radio button's focus: its circle, as the Fusion style places it and the
// border is drawn, widened inwards to a little over two of the control's
// pixels, so that inside its smoothed edge a whole screen pixel changes all
// round.
void strokeRadioFocus(QPainter *painter, const QRect &rect, const QPalette &palette)
{
    const qreal pixel = 1 / painter->deviceTransform().m11();
    const qreal width = 2.5 + 0.75 * pixel;
    const qreal outer = (rect.width() + (rect.width() + 1) % 2) / 2.0 - 1 + (1 + 0.75 * pixel) / 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(focusColor(palette), width));
    const qreal radius = outer - width / 2;
    painter->drawEllipse(QPointF(rect.center() + QPoint(1, 1)), radius, radius);
    painter->restore();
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
            return visualRect(
                option->direction, option->rect,
                QRect(option->rect.left() + captionIndent, option->rect.top(), text.width(), text.height()));
        }
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
}

int TStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractScrollArea *>(widget))
        return 2;
    return QProxyStyle::pixelMetric(metric, option, widget);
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
    const bool focusShown = showsKeyboardFocus(option);
    switch (element) {
    case PE_FrameGroupBox: {
        // An etched line, as the class library's box has: dark, and light
        // just inside it; in a dark scheme the light one carries it.
        const QPalette &palette = option->palette;
        strokeOnScreenPixels(painter, option->rect, etchedLineColor(palette, QPalette::Light, Qt::white), {1, 1, 0, 0});
        strokeOnScreenPixels(painter, option->rect, etchedLineColor(palette, QPalette::Dark, Qt::black), {0, 0, 1, 1});
        return;
    }
    case PE_Frame:
        if (!qobject_cast<const QAbstractScrollArea *>(widget)) {
            strokeOnScreenPixels(painter, option->rect, panelLineColor(option->palette));
            return;
        }
        // A text box's frame, two pixels wide to hold its focus ring: the
        // border, and inside it the box's own colour.
        painter->fillRect(option->rect, option->palette.base());
        if (focusShown)
            strokeFocus(painter, option->rect, option->palette);
        else
            strokeOnScreenPixels(painter, option->rect, borderColor(option->palette));
        return;
    case PE_FrameLineEdit:
        if (focusShown)
            strokeFocus(painter, option->rect, option->palette);
        else
            strokeOnScreenPixels(painter, option->rect, borderColor(option->palette));
        return;
    case PE_PanelButtonCommand:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (focusShown)
            strokeFocus(painter, option->rect, option->palette);
        return;
    case PE_IndicatorCheckBox:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (focusShown)
            strokeFocus(painter, option->rect, option->palette);
        else
            strokeOnScreenPixels(painter, option->rect, borderColor(option->palette));
        return;
    case PE_IndicatorRadioButton:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (focusShown) {
            strokeRadioFocus(painter, option->rect, option->palette);
        } else if (baseStyle()->inherits("QFusionStyle")) {
            // Fusion's circle drawn again at Fusion's geometry, in the
            // border's colour, three quarters of a screen pixel wider, so that
            // its smoothed edge keeps the colour all round, where it runs
            // aslant the pixels too.
            const QRect &rect = option->rect;
            const qreal radius = (rect.width() + (rect.width() + 1) % 2) / 2.0 - 1;
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(borderColor(option->palette), 1 + 0.75 / painter->deviceTransform().m11()));
            painter->drawEllipse(QPointF(rect.center() + QPoint(1, 1)), radius, radius);
            painter->restore();
        }
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace Vcl
