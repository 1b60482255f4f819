// SPDX-License-Identifier: MIT
// Measures a picture of the calculator's window, taken on a screen scaled by
// SCALE: whether every frame line is whole, and the contrast of the borders
// of check boxes, radio buttons and fields (at least 3:1 against the window)
// and of every caption and text (at least 4.5:1 against what is behind it).
// Where the controls are comes from the form itself, built offscreen at
// scale 1 in the picture's size.
// With CONTROL=FOCUSED.png arguments, each a picture of the same window
// with the named control focused (from the keyboard, or as the window
// starts), the focus is measured
// too: the pixels it changes against the same ones here, at least 3:1 all
// round the control's mark or edges.
// Usage: picture_check PICTURE.png SCALE [CONTROL=FOCUSED.png...]
// Prints the figures; exits 1 if a frame is broken or a contrast too low.
#include "ui/calc.h"
#include "vcl/contrast.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

using namespace Vcl;

namespace {

constexpr double borderMinimum = 3.0;
constexpr double textMinimum = 4.5;
// A frame line counts as there where it stands out from the window as a
// panel's line does.
constexpr double lineVisible = 1.5;

QTextStream out(stdout);

class Picture
{
public:
    Picture(const QImage &image, double scale) : image_(image.convertToFormat(QImage::Format_RGB32)), scale_(scale)
    {
        background_ = mostFrequent(image_.rect());
    }

    double scale() const { return scale_; }
    QColor background() const { return background_; }

    // A rectangle of the window in the picture's pixels, its corners rounded
    // as Qt rounds a control's area.
    QRect pixels(const QRectF &logical) const
    {
        return QRect(
            QPoint(int(std::lround(logical.left() * scale_)), int(std::lround(logical.top() * scale_))),
            QPoint(int(std::lround(logical.right() * scale_)) - 1, int(std::lround(logical.bottom() * scale_)) - 1));
    }

    QColor at(int x, int y) const
    {
        return QColor(image_.pixel(std::clamp(x, 0, image_.width() - 1), std::clamp(y, 0, image_.height() - 1)));
    }

    double contrastAt(int x, int y, const QColor &against) const { return contrastRatio(at(x, y), against); }

    // The strongest contrast against `against` in a rectangle.
    double strongest(const QRect &area, const QColor &against) const
    {
        double best = 1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                best = std::max(best, contrastAt(x, y, against));
        return best;
    }

    QColor mostFrequent(const QRect &area) const
    {
        std::map<QRgb, int> counts;
        const QRect inside = area & image_.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                ++counts[image_.pixel(x, y)];
        if (counts.empty())
            return background_;
        return QColor(std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
                          return a.second < b.second;
                      })->first);
    }

private:
    QImage image_;
    double scale_;
    QColor background_;
};

// The contrast a pixel of the picture shows: against the window's colour, or
// against the same pixel in another picture.
using ContrastAt = std::function<double(int x, int y)>;

// Along each edge of a rectangle of pixels, the weakest of the strongest
// contrasts found across the edge's line, within `reach` pixels inward and
// one outward: where a line is broken, that is about 1.
double weakestEdge(double scale, const QRect &box, int reach, const ContrastAt &contrastAt, bool withTop = true)
{
    double weakest = 21;
    const auto across = [&](int x, int y, int dx, int dy) {
        double best = 1;
        for (int step = -1; step <= reach; ++step)
            best = std::max(best, contrastAt(x + dx * step, y + dy * step));
        weakest = std::min(weakest, best);
    };
    // The corners left out, where styles round them.
    const int margin = 2 + int(scale);
    for (int x = box.left() + margin; x <= box.right() - margin; ++x) {
        if (withTop)
            across(x, box.top(), 0, 1);
        across(x, box.bottom(), 0, -1);
    }
    for (int y = box.top() + margin; y <= box.bottom() - margin; ++y) {
        across(box.left(), y, 1, 0);
        across(box.right(), y, -1, 0);
    }
    return weakest;
}

double weakestEdge(const Picture &picture, const QRect &box, int reach, bool withTop = true)
{
    return weakestEdge(
        picture.scale(), box, reach, [&](int x, int y) { return picture.contrastAt(x, y, picture.background()); },
        withTop);
}

// All round a circle of `radius` pixels about `centre`, the weakest of the
// strongest contrasts found across its line, from `inward` pixels inside it
// to 1.5 outside.
double weakestAround(const QPointF &centre, double radius, double inward, const ContrastAt &contrastAt)
{
    double weakest = 21;
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const double angle = degrees * std::numbers::pi / 180;
        double best = 1;
        for (double r = radius - inward; r <= radius + 1.5; r += 0.25)
            best = std::max(best, contrastAt(int(std::floor(centre.x() + r * std::cos(angle))),
                                             int(std::floor(centre.y() + r * std::sin(angle)))));
        weakest = std::min(weakest, best);
    }
    return weakest;
}

struct Figure {
    QString what;
    double value = 21;
    QString where;
    void take(double v, const QString &control)
    {
        if (v < value) {
            value = v;
            where = control;
        }
    }
};

QRectF inWindow(const QWidget *control, const QRect &rect, const QWidget *window)
{
    return QRectF(QRect(control->mapTo(window, rect.topLeft()), rect.size()));
}

// Where the Fusion style puts a radio button's circle, in the picture's
// pixels, from the indicator's place in the window.
struct Circle {
    QPointF centre;
    double radius;
};

Circle circleOf(const QRectF &place, const QRect &indicator, double scale)
{
    return {(place.topLeft() + QPointF((indicator.width() - 1) / 2 + 1, (indicator.height() - 1) / 2 + 1)) * scale,
            ((indicator.width() + (indicator.width() + 1) % 2) / 2.0 - 1) * scale};
}

QRect indicatorOf(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(qobject_cast<const QCheckBox *>(button) ? QStyle::SE_CheckBoxIndicator
                                                                                   : QStyle::SE_RadioButtonIndicator,
                                           &option, button);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        QTextStream(stderr) << "usage: picture_check PICTURE.png SCALE [CONTROL=FOCUSED.png...]\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_SCALE_FACTOR");
    TApplication application(Program);
    Application->Initialize();
    const QImage image(QString::fromLocal8Bit(argv[1]));
    const double scale = QString::fromLatin1(argv[2]).toDouble();
    if (image.isNull() || scale <= 0) {
        QTextStream(stderr) << "cannot read " << argv[1] << " or scale " << argv[2] << '\n';
        return 2;
    }
    const Picture picture(image, scale);

    // The picture is of the client area alone: shown offscreen, where no
    // frame makes the window hold its outer height, then given the picture's
    // size, which the layouts follow.
    TCalc form(Application);
    form.show();
    QCoreApplication::processEvents();
    const QSize size(int(std::lround(image.width() / scale)), int(std::lround(image.height() / scale)));
    form.setFixedSize(size);
    QCoreApplication::processEvents();
    if (form.size() != size) {
        QTextStream(stderr) << "the form would not take the picture's size " << size.width() << 'x' << size.height()
                            << ", only " << form.width() << 'x' << form.height() << '\n';
        return 2;
    }

    const int line = std::max(1, int(std::floor(scale + 1e-6)));
    Figure frames{QStringLiteral("frame lines, weakest point"), 21, {}};
    Figure borders{QStringLiteral("borders of boxes, buttons and fields"), 21, {}};
    Figure texts{QStringLiteral("captions and texts"), 21, {}};

    // Frames: the outer box, the panels, the group boxes (their top edge
    // carries the caption), the number fields and the report pane.
    const auto frame = [&](const QWidget *control, const QRect &rect, int reach, bool withTop = true) {
        frames.take(weakestEdge(picture, picture.pixels(inWindow(control, rect, &form)), reach, withTop),
                    control->objectName());
    };
    const int boxTop = QFontMetrics(form.GroupBox1->font()).height() / 2 - 1;
    frame(form.GroupBox1, form.GroupBox1->rect().adjusted(0, boxTop, 0, 0), 2 * line + 1);
    for (const QWidget *box : {form.GroupBox2, form.GroupBox3})
        frame(box, box->rect().adjusted(0, boxTop, 0, 0), 2 * line + 1, false);
    for (const QWidget *panel : {form.Panel1, form.Panel3})
        frame(panel, panel->rect(), line + 1);
    for (const QWidget *field :
         {static_cast<QWidget *>(form.Edit), static_cast<QWidget *>(form.Edit1), static_cast<QWidget *>(form.Edit2),
          static_cast<QWidget *>(form.Edit3), static_cast<QWidget *>(form.Edit4)}) {
        frame(field, field->rect(), line + 1);
        borders.take(weakestEdge(picture, picture.pixels(inWindow(field, field->rect(), &form)), line + 1),
                     field->objectName());
    }

    // Indicators: the square of a check box along its edges, the circle of
    // a radio button all round.
    for (const QAbstractButton *button : form.findChildren<QAbstractButton *>()) {
        const bool checkBox = qobject_cast<const QCheckBox *>(button);
        if (!checkBox && !qobject_cast<const QRadioButton *>(button))
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect indicator = indicatorOf(button);
        const QRectF place = inWindow(button, indicator, &form);
        if (checkBox) {
            borders.take(weakestEdge(picture, picture.pixels(place), line + 1), button->objectName());
        } else {
            const Circle circle = circleOf(place, indicator, scale);
            borders.take(weakestAround(circle.centre, circle.radius, 1.5 + scale,
                                       [&](int x, int y) { return picture.contrastAt(x, y, picture.background()); }),
                         button->objectName());
        }
        QRect caption = button->style()->subElementRect(
            checkBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
        const QRect area = picture.pixels(inWindow(button, caption, &form));
        texts.take(picture.strongest(area, picture.mostFrequent(area)), button->objectName());
    }
    // The other texts: labels, group box captions, the buttons, the report
    // pane and the status line.
    const auto text = [&](const QWidget *control, const QRect &rect) {
        const QRect area = picture.pixels(inWindow(control, rect, &form));
        texts.take(picture.strongest(area, picture.mostFrequent(area)), control->objectName());
    };
    for (const QWidget *label : form.findChildren<TLabel *>())
        text(label, label->rect());
    for (const QGroupBox *box : {form.GroupBox2, form.GroupBox3}) {
        const QFontMetrics metrics(box->font());
        text(box, QRect(8, 0, metrics.horizontalAdvance(box->title()), metrics.height()));
    }
    for (const QWidget *button : {form.BitBtn1, form.BitBtn2, form.BitBtn3})
        text(button, button->rect().adjusted(4, 4, -4, -4));
    text(form.Edit, form.Edit->rect().adjusted(2, 2, -2, -2));
    text(form.StatusBar1, form.StatusBar1->rect());

    // The focus: each control named, focused from the keyboard in a picture
    // of its own, against this picture, in which it has no focus. Along its
    // outline (a box's or variant's mark, a field's or button's edges) the
    // strongest change across the line, the weakest of those all round.
    Figure focus{QStringLiteral("focus against the unfocused look"), 21, {}};
    for (int i = 3; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const QString name = argument.section(u'=', 0, 0);
        const QImage focusedImage(argument.section(u'=', 1));
        auto *control = form.findChild<QWidget *>(name);
        if (!control || focusedImage.size() != image.size()) {
            QTextStream(stderr) << "no control " << name << " or no picture of its size in " << argument << '\n';
            return 2;
        }
        const Picture focused(focusedImage, scale);
        const ContrastAt change = [&](int x, int y) { return contrastRatio(focused.at(x, y), picture.at(x, y)); };
        double figure = 21;
        if (auto *button = qobject_cast<const QAbstractButton *>(control);
            button && !qobject_cast<TBitBtn *>(control)) {
            const QRect indicator = indicatorOf(button);
            const QRectF place = inWindow(button, indicator, &form);
            if (qobject_cast<const QCheckBox *>(button)) {
                figure = weakestEdge(scale, picture.pixels(place), 2 * line + 1, change);
            } else {
                const Circle circle = circleOf(place, indicator, scale);
                figure = weakestAround(circle.centre, circle.radius, 1.5 + 2 * scale, change);
            }
        } else {
            figure =
                weakestEdge(scale, picture.pixels(inWindow(control, control->rect(), &form)), 2 * line + 1, change);
        }
        out << "focus on " << name << ": " << QString::number(figure, 'f', 2) << ":1\n";
        focus.take(figure, name);
    }

    bool passed = true;
    const auto report = [&](const Figure &figure, double minimum) {
        const bool ok = figure.value >= minimum;
        passed = passed && ok;
        out << (ok ? "ok   " : "FAIL ") << figure.what << ": " << QString::number(figure.value, 'f', 2)
            << ":1 (at least " << minimum << ":1), lowest at " << figure.where << '\n';
    };
    out << "picture " << argv[1] << " at scale " << scale << ", window colour " << picture.background().name() << '\n';
    report(frames, lineVisible);
    report(borders, borderMinimum);
    report(texts, textMinimum);
    if (argc > 3)
        report(focus, borderMinimum);
    return passed ? 0 : 1;
}
