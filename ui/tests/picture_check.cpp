// Measures a picture of the calculator's window, taken on a screen scaled by
// SCALE: whether every frame line is whole, and the contrast of the borders
// of check boxes, radio buttons and fields (at least 3:1 against the window)
// and of every caption and text (at least 4.5:1 against what is behind it).
// Where the controls are comes from the form itself, built offscreen at
// scale 1 in the picture's size.
// Usage: picture_check PICTURE.png SCALE
// Prints the figures; exits 1 if a frame is broken or a contrast too low.
#include "calc.h"
#include "contrast.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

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
    // as the toolkit rounds a control's area.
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

// Along each edge of a rectangle of pixels, the weakest of the strongest
// contrasts found across the edge's line, within `reach` pixels inward and
// one outward: where a line is broken, that is about 1.
double weakestEdge(const Picture &picture, const QRect &box, int reach, bool withTop = true)
{
    double weakest = 21;
    const auto across = [&](int x, int y, int dx, int dy) {
        double best = 1;
        for (int step = -1; step <= reach; ++step)
            best = std::max(best, picture.contrastAt(x + dx * step, y + dy * step, picture.background()));
        weakest = std::min(weakest, best);
    };
    // The corners left out, where styles round them.
    const int margin = 2 + int(picture.scale());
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

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        QTextStream(stderr) << "usage: picture_check PICTURE.png SCALE\n";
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

    // The picture is of the client area alone: shown holding no outer
    // height, then given the picture's size, which the aligned controls
    // follow.
    TCalc form(Application);
    form.setProperty("HeightConstraint", 0);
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
        const QRect indicator = button->style()->subElementRect(
            checkBox ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button);
        const QRectF place = inWindow(button, indicator, &form);
        if (checkBox) {
            borders.take(weakestEdge(picture, picture.pixels(place), line + 1), button->objectName());
        } else {
            // Where the Fusion style puts the circle.
            const QPointF centre =
                (place.topLeft() + QPointF((indicator.width() - 1) / 2 + 1, (indicator.height() - 1) / 2 + 1)) * scale;
            const double radius = ((indicator.width() + (indicator.width() + 1) % 2) / 2.0 - 1) * scale;
            double weakest = 21;
            for (int degrees = 0; degrees < 360; degrees += 5) {
                const double angle = degrees * std::numbers::pi / 180;
                double best = 1;
                for (double r = radius - 1.5 - scale; r <= radius + 1.5; r += 0.25)
                    best = std::max(best, picture.contrastAt(int(std::floor(centre.x() + r * std::cos(angle))),
                                                             int(std::floor(centre.y() + r * std::sin(angle))),
                                                             picture.background()));
                weakest = std::min(weakest, best);
            }
            borders.take(weakest, button->objectName());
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
    return passed ? 0 : 1;
}
