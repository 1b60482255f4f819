// SPDX-License-Identifier: MIT
// The focus ring under every style the platform has, the Windows styles
// among them: all round a button's, a field's and a pane's edges, a box's
// mark and a variant's circle, the focus changes the look by at least 3:1
// within two pixels.
#include "vcl/contrast.h"
#include "vcl/controls.h"
#include "vcl/style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

using namespace Vcl;

namespace {

// Along each edge of `area`, the strongest change across its two outer
// pixels; the weakest of those all round, the corners left out, where styles
// round them.
double weakestChange(const QImage &focused, const QImage &plain, const QRect &area)
{
    double weakest = 21;
    const auto across = [&](QPoint at, QPoint inwards) {
        double best = 1;
        for (int step = 0; step < 2; ++step, at += inwards)
            best = std::max(best, contrastRatio(focused.pixelColor(at), plain.pixelColor(at)));
        weakest = std::min(weakest, best);
    };
    for (int x = area.left() + 3; x <= area.right() - 3; ++x) {
        across({x, area.top()}, {0, 1});
        across({x, area.bottom()}, {0, -1});
    }
    for (int y = area.top() + 3; y <= area.bottom() - 3; ++y) {
        across({area.left(), y}, {1, 0});
        across({area.right(), y}, {-1, 0});
    }
    return weakest;
}

// A dark scheme's colours, as the GTK theme Adwaita:dark gives them.
QPalette darkScheme()
{
    QPalette palette(QColor(0x35, 0x35, 0x35), QColor(0x32, 0x32, 0x32));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    palette.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    return palette;
}

// A window of one control of each kind, drawn in `styleName` with the ring.
// All round a radio button's circle where Fusion puts it in `mark`, the
// strongest change across its ring; the weakest of those.
double weakestChangeAround(const QImage &focused, const QImage &plain, const QRect &mark)
{
    const QPointF centre = QPointF(mark.topLeft()) + QPointF((mark.width() - 1) / 2 + 1, (mark.height() - 1) / 2 + 1);
    const double radius = (mark.width() + (mark.width() + 1) % 2) / 2.0 - 1;
    double weakest = 21;
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const double angle = degrees * std::numbers::pi / 180;
        double best = 1;
        for (double r = radius - 2; r <= radius + 0.5; r += 0.25) {
            const QPoint at(int(std::floor(centre.x() + r * std::cos(angle))),
                            int(std::floor(centre.y() + r * std::sin(angle))));
            best = std::max(best, contrastRatio(focused.pixelColor(at), plain.pixelColor(at)));
        }
        weakest = std::min(weakest, best);
    }
    return weakest;
}

class FocusWindow
{
public:
    FocusWindow(const QString &styleName, const QPalette &palette) : style(QStyleFactory::create(styleName))
    {
        window.setPalette(palette);
        button->setText(QStringLiteral("Выход"));
        button->setGeometry(8, 8, 75, 25);
        box->setText(QStringLiteral("Камин"));
        box->setGeometry(8, 40, 97, 17);
        variant->setText(QStringLiteral("склад"));
        variant->setGeometry(120, 40, 73, 17);
        field->setGeometry(8, 64, 33, 21);
        pane->setGeometry(8, 96, 200, 60);
        window.setStyle(&style);
        for (QWidget *control : window.findChildren<QWidget *>())
            control->setStyle(&style);
        window.resize(220, 170);
        window.show();
        window.setAttribute(Qt::WA_KeyboardFocusChange); // which showing clears
        window.activateWindow();
    }

    // The control drawn without the focus, then with it from the keyboard.
    std::pair<QImage, QImage> pictures(QWidget *control)
    {
        (control == button ? static_cast<QWidget *>(field) : button)->setFocus(Qt::TabFocusReason);
        const QImage plain = control->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(control->hasFocus());
        const QImage focused = control->grab().toImage();
        return {focused, plain};
    }

    TStyle style;
    QWidget window;
    TBitBtn *button = new TBitBtn(&window);
    TCheckBox *box = new TCheckBox(&window);
    TRadioButton *variant = new TRadioButton(&window);
    TEdit *field = new TEdit(&window);
    TRichEdit *pane = new TRichEdit(&window);
};

TEST(FocusRing, IsTwoPixelsAtThreeToOneAllRoundUnderEveryStyle)
{
    const QStringList styles = QStyleFactory::keys();
    ASSERT_TRUE(styles.contains(QStringLiteral("Fusion")) && styles.contains(QStringLiteral("Windows")));
    for (const auto &[scheme, palette] : {std::pair{"light", QApplication::palette()}, {"dark", darkScheme()}})
        for (const QString &name : styles) {
            // The Windows theme's controls stay light whatever the palette:
            // a dark scheme is not one that style shows.
            if (std::string_view(scheme) == "dark" && name == QStringLiteral("windowsvista"))
                continue;
            SCOPED_TRACE(name.toStdString() + ", " + scheme);
            FocusWindow window(name, palette);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window.window; }, 5000));
            for (QWidget *control : std::initializer_list<QWidget *>{window.button, window.field, window.pane}) {
                const auto [focused, plain] = window.pictures(control);
                EXPECT_GE(weakestChange(focused, plain, control->rect()), 3.0) << control->metaObject()->className();
            }
            QStyleOptionButton option;
            option.initFrom(window.box);
            const QRect mark = window.style.subElementRect(QStyle::SE_CheckBoxIndicator, &option, window.box);
            const auto [focused, plain] = window.pictures(window.box);
            EXPECT_GE(weakestChange(focused, plain, mark), 3.0) << "the box's mark";
            option.initFrom(window.variant);
            const QRect circle = window.style.subElementRect(QStyle::SE_RadioButtonIndicator, &option, window.variant);
            const auto [focusedVariant, plainVariant] = window.pictures(window.variant);
            EXPECT_GE(weakestChangeAround(focusedVariant, plainVariant, circle), 3.0) << "the variant's mark";
        }
}

} // namespace
