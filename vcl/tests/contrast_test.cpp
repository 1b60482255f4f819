// SPDX-License-Identifier: MIT
// Contrast as the accessibility guidelines measure it, and the colours the
// style draws borders in.
#include "vcl/contrast.h"

#include <gtest/gtest.h>

using namespace Vcl;

namespace {

TEST(Contrast, MeasuresAsTheGuidelinesDo)
{
    const struct {
        QColor a, b;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},                // either way round
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54}, // the lightest grey text may be on white
        {QColor(0x33, 0x66, 0x99), QColor(0x33, 0x66, 0x99), 1.0},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01)
            << c.a.name().toStdString() << " on " << c.b.name().toStdString();
}

TEST(Contrast, BorderColourIsTheNearestToTheBackgroundThatStandsOut)
{
    const struct {
        QColor background, towards;
        double ratio;
    } cases[] = {
        {QColor(0xef, 0xef, 0xef), Qt::black, 4.5}, // a light scheme's window and text
        {QColor(0x32, 0x32, 0x32), Qt::white, 4.5}, // a dark one's
        {QColor(0x32, 0x32, 0x32), Qt::white, 1.75},
        {QColor(0xef, 0xef, 0xef), QColor(0x20, 0x40, 0x80), 3.0},
    };
    for (const auto &c : cases) {
        const QColor border = standingOut(c.background, c.towards, {c.background}, c.ratio);
        EXPECT_GE(contrastRatio(border, c.background), c.ratio) << border.name().toStdString();
        EXPECT_LT(contrastRatio(border, c.background), c.ratio + 0.05)
            << "needlessly harsh: " << border.name().toStdString();
    }
    // Out of reach: as far as it goes.
    EXPECT_EQ(standingOut(QColor(0x32, 0x32, 0x32), Qt::black, {QColor(0x32, 0x32, 0x32)}, 3.0), QColor(Qt::black));
}

// The focus: the scheme's highlight, darkened or lightened towards the text
// until it stands out from everything it is drawn over.
TEST(Contrast, FocusColourStandsOutFromAllItCovers)
{
    const struct {
        QColor highlight, text;
        std::initializer_list<QColor> under;
    } cases[] = {
        {QColor(0x30, 0x8c, 0xc6), Qt::black, {Qt::white, QColor(0xef, 0xef, 0xef)}},                // light
        {QColor(0x15, 0x53, 0x9e), Qt::white, {QColor(0x2d, 0x2d, 0x2d), QColor(0x32, 0x32, 0x32)}}, // dark
    };
    for (const auto &c : cases) {
        const QColor focus = standingOut(c.highlight, c.text, c.under, 4.5);
        for (const QColor &under : c.under)
            EXPECT_GE(contrastRatio(focus, under), 4.5) << focus.name().toStdString();
        EXPECT_NE(focus, c.text) << "the highlight's hue lost";
    }
    // A highlight that stands out already is kept; one that cannot, goes all the way.
    EXPECT_EQ(standingOut(QColor(0x00, 0x00, 0x80), Qt::black, {Qt::white}, 4.5), QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(standingOut(QColor(0x80, 0x80, 0x80), Qt::white, {Qt::white}, 4.5), QColor(Qt::white));
}

} // namespace
