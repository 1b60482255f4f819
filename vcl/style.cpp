// SPDX-License-Identifier: MIT
#include "vcl/style.h"

#include "vcl/contrast.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace Vcl {

namespace {

// The caption starts a little in from the left edge and stands on the top
// edge, which runs through the middle of its text.
constexpr int captionIndent = 8;

// Borders stand out from the window by more than the 3:1 that makes them
// visible, so that one a fractional scale smooths over two rows of pixels
// still reaches it.
constexpr double borderContrast = 4.5;
// The lines of panels and group boxes, which group the controls rather than
// mark one: as far from the window as Fusion's panel line in a light scheme.
constexpr double panelLineContrast = 1.75;

QRect captionRect(const QStyleOption *option, const QRect &box, const QString &caption)
{
    const QSize text = option->fontMetrics.size(Qt::TextShowMnemonic, caption);
    return QStyle::visualRect(option->direction, box,
                              QRect(box.left() + captionIndent, box.top(), text.width(), text.height()));
}

// A frame line's width in screen pixels: the scale's whole part, so that an
// etched frame's two lines never reach a control placed two pixels in.
int lineWidth(const QTransform &device)
{
    return std::max(1, static_cast<int>(std::floor(device.m11() + 1e-6)));
}

// Strokes a control's edges on whole screen pixels, each edge's line
// `linesIn` line widths in. At a fractional scale Qt cuts what a control
// paints at whole pixels, and a line where the scale puts it falls half
// outside on the top and left or under a child on the bottom and right:
// these start on the control's first visible pixel and end on its last.
void strokeOnScreenPixels(QPainter *painter, const QRect &rect, const QColor &color, const QMargins &linesIn = {})
{
    const QTransform device = painter->deviceTransform();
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

// The faintest colour on the way from the window's to `towards` that stands
// out from the window by `ratio`.
QColor fromWindow(const QPalette &palette, const QColor &towards, double ratio)
{
    const QColor window = palette.color(QPalette::Window);
    return standingOut(window, towards, {window}, ratio);
}

// The borders of boxes, variants and fields: Fusion's own, a shade of the
// window's colour, all but vanish in dark schemes.
QColor borderColor(const QPalette &palette)
{
    return fromWindow(palette, palette.color(QPalette::WindowText), borderContrast);
}

// One of an etched frame's two lines: the scheme's own shade where it shows
// as a panel's line does, else one on the way to `towards` that does.
QColor etchedLine(const QPalette &palette, QPalette::ColorRole shade, const QColor &towards)
{
    const QColor own = palette.color(shade);
    return contrastRatio(own, palette.color(QPalette::Window)) >= panelLineContrast
               ? own
               : fromWindow(palette, towards, panelLineContrast);
}

// The scheme's highlight, taken towards the text until it stands out from
// all it covers (a control's border and inside, the window) as a border
// does, so that the focus changes the look by more than 3:1 all round.
QColor focusColor(const QPalette &palette)
{
    return standingOut(
        palette.color(QPalette::Highlight), palette.color(QPalette::WindowText),
        {palette.color(QPalette::Base), palette.color(QPalette::Button), palette.color(QPalette::Window)},
        borderContrast);
}

bool showsKeyboardFocus(const QStyleOption *option)
{
    return option->state & QStyle::State_HasFocus && option->state & QStyle::State_KeyboardFocusChange;
}

// A control's edge: with the focus, as many lines of screen pixels as make
// two of the control's own, else a border.
void strokeEdge(QPainter *painter, const QStyleOption *option)
{
    if (!showsKeyboardFocus(option)) {
        strokeOnScreenPixels(painter, option->rect, borderColor(option->palette));
        return;
    }
    const QTransform device = painter->deviceTransform();
    const int lines = static_cast<int>(std::ceil(2 * device.m11() / lineWidth(device) - 1e-6));
    const QColor focus = focusColor(option->palette);
    for (int line = 0; line < lines; ++line)
        strokeOnScreenPixels(painter, option->rect, focus, {line, line, line, line});
}

// A radio button's circle where Fusion draws it, the border or the focus
// (a little over two pixels, widened inwards), three quarters of a screen
// pixel wider, so that its smoothed edge keeps the colour all round.
void strokeCircle(QPainter *painter, const QRect &rect, const QColor &color, qreal width)
{
    const qreal pixel = 1 / painter->deviceTransform().m11();
    const qreal border = (rect.width() + (rect.width() + 1) % 2) / 2.0 - 1;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(color, width + 0.75 * pixel));
    const qreal radius = border + (1 - width) / 2;
    painter->drawEllipse(QPointF(rect.center() + QPoint(1, 1)), radius, radius);
    painter->restore();
}

} // namespace

// Geometry, which no palette holds: the caption on the frame's top edge.
QRect TStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                             const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control == CC_GroupBox && part == SC_GroupBoxFrame)
        return option->rect.adjusted(0, option->fontMetrics.height() / 2 - 1, 0, 0);
    if (control == CC_GroupBox && part == SC_GroupBoxLabel && box && !(box->subControls & SC_GroupBoxCheckBox))
        return captionRect(option, option->rect, box->text);
    return QProxyStyle::subControlRect(control, option, part, widget);
}

// Geometry again: a text box's frame two pixels wide, to hold the ring.
int TStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractScrollArea *>(widget))
        return 2;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

// The Windows styles draw a button from the system's theme, where no palette
// colour reaches: its focus ring goes on top.
void TStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                         const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButtonBevel && showsKeyboardFocus(option))
        strokeEdge(painter, option);
}

// Fusion takes every border from the window's colour made darker, which no
// palette makes stand out 3:1 in a dark scheme, and draws its lines between
// screen pixels at fractional scales; the Windows styles draw from the
// system's theme. So the frames, borders and focus rings are drawn here.
void TStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                           const QWidget *widget) const
{
    const QPalette &palette = option->palette;
    const bool fusion = baseStyle()->inherits("QFusionStyle");
    switch (element) {
    case PE_FrameGroupBox: {
        // The class library's etched line, dark and light just inside it,
        // but behind the caption; in a dark scheme the light line carries it.
        painter->save();
        if (const auto *box = qobject_cast<const QGroupBox *>(widget))
            painter->setClipRegion(QRegion(option->rect) - captionRect(option, box->rect(), box->title()),
                                   Qt::IntersectClip);
        strokeOnScreenPixels(painter, option->rect, etchedLine(palette, QPalette::Light, Qt::white), {1, 1, 0, 0});
        strokeOnScreenPixels(painter, option->rect, etchedLine(palette, QPalette::Dark, Qt::black), {0, 0, 1, 1});
        painter->restore();
        return;
    }
    case PE_Frame:
        if (!qobject_cast<const QAbstractScrollArea *>(widget)) {
            strokeOnScreenPixels(painter, option->rect,
                                 fromWindow(palette, palette.color(QPalette::WindowText), panelLineContrast));
            return;
        }
        painter->fillRect(option->rect, palette.base());
        strokeEdge(painter, option);
        return;
    case PE_FrameLineEdit:
        strokeEdge(painter, option);
        return;
    case PE_IndicatorCheckBox:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Inside the border the box's own colour, where the Windows style
        // bevels it in shades no ring stands out from.
        if (!fusion)
            strokeOnScreenPixels(painter, option->rect, palette.color(QPalette::Base), {1, 1, 1, 1});
        strokeEdge(painter, option);
        return;
    case PE_IndicatorRadioButton:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (showsKeyboardFocus(option))
            strokeCircle(painter, option->rect, focusColor(palette), 2.5);
        else if (fusion) // whose circle this follows
            strokeCircle(painter, option->rect, borderColor(palette), 1);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

} // namespace Vcl
