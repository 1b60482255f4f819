// SPDX-License-Identifier: MIT
// A program that carries a font (this one carries DejaVu Sans Mono, a face
// none of the design font's substitutes is) draws its forms in it: the
// carried face is taken by the family it registered as, whatever other
// substitutes are installed, and made the application's font at the design
// font's size, the tool-tip's too.
#include "vcl/design_font.h"

#include "vcl/application.h"

#include <QApplication>
#include <QFontInfo>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

using namespace Vcl;

using namespace Qt::StringLiterals;

namespace {

const std::string carried = "DejaVu Sans Mono";

TEST(CarriedFont, IsTheApplicationFontAtTheDesignSize)
{
    EXPECT_EQ(QApplication::font().family().toStdString(), carried);
    EXPECT_EQ(QApplication::font().pointSize(), 8);
    EXPECT_EQ(QToolTip::font(), QApplication::font()); // the status line's
}

TEST(CarriedFont, StandsForTheDesignFontByTheFamilyItRegistered)
{
    for (const bool bold : {false, true}) {
        QWidget control;
        QFont font(u"MS Sans Serif"_s, 8);
        font.setBold(bold);
        control.setFont(font);
        showDesignFont(&control);
        EXPECT_EQ(control.font().families().join(u", ").toStdString(), carried) << "bold: " << bold;
        EXPECT_EQ(control.font().pixelSize(), 11) << "bold: " << bold;
        EXPECT_EQ(QFontInfo(control.font()).family().toStdString(), carried) << "bold: " << bold;
    }
}

} // namespace

const TProgramInfo Vcl::Program = {"vcl-carried-font-tests", "1.2.3.4", "ru.trevalon.Tests"};
