// SPDX-License-Identifier: MIT
// The window on screens it does not fit, and asked to be maximised or
// full-screen as its title bar asks.
#include "test_support.h"
#include "ui/calc.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWindow>

#include <gtest/gtest.h>

#include <iostream>

using namespace Vcl;

namespace {

// The window shown on a screen shorter than itself, once it is as high as
// the screen's free area. A platform whose screen is tall enough (one
// without the offscreen platform's screens) has nothing to show.
class OnAShortScreen : public testing::Test
{
protected:
    void SetUp() override
    {
        if (free.height() >= 550)
            GTEST_SKIP() << "the screen is " << free.height() << " pixels high: the window fits";
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.frameGeometry().height() == free.height(); }, 5000))
            << "outer height " << form.frameGeometry().height() << " on a free area " << free.height() << " high";
    }

    // The scroll area the client scrolls in.
    QScrollArea *area() const { return form.findChild<QScrollArea *>(); }

    // Whether the whole control is in sight, within the scroll area's view.
    bool inView(const QWidget *control) const
    {
        const QWidget *view = area()->viewport();
        return view->rect().contains(QRect(control->mapTo(view, QPoint()), control->size()));
    }

    // The lines of the report, each with its place in the scroll area's
    // view; each line is whole in the pane's own view, which shows its last.
    QList<std::pair<QString, QRect>> reportLines() const
    {
        QList<std::pair<QString, QRect>> lines;
        const QTextDocument *report = form.Edit->document();
        const QRectF shown(form.Edit->viewport()->rect());
        const int scrolled = form.Edit->verticalScrollBar()->value();
        for (QTextBlock line = report->firstBlock(); line.isValid(); line = line.next()) {
            if (line.text().isEmpty())
                continue;
            const QRectF place = report->documentLayout()->blockBoundingRect(line).translated(0, -scrolled);
            EXPECT_TRUE(shown.contains(place)) << "«" << line.text().toStdString() << "» at " << place.top() << " to "
                                               << place.bottom() << " in a pane showing 0 to " << shown.bottom();
            const QRect inPane = place.toAlignedRect();
            lines.append({line.text(),
                          QRect(form.Edit->viewport()->mapTo(area()->viewport(), inPane.topLeft()), inPane.size())});
        }
        return lines;
    }

    // Calculated from the start-up states, the report's four lines and its
    // totals line are in the pane, and the totals in sight without scrolling
    // by hand; the whole pane and the status line can be scrolled to.
    void expectTheReportInReach()
    {
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
        const auto lines = reportLines();
        ASSERT_EQ(lines.size(), 5);
        EXPECT_TRUE(lines.last().first.startsWith(QStringLiteral("Всего затрат"))) << lines.last().first.toStdString();
        EXPECT_TRUE(area()->viewport()->rect().contains(lines.last().second))
            << "the totals at " << testing::PrintToString(lines.last().second) << ", the view "
            << area()->viewport()->height() << " high";
        area()->ensureWidgetVisible(form.Panel3, 0, 0);
        EXPECT_TRUE(inView(form.Panel3)) << "the report pane, " << form.Panel3->height() << " high, out of reach";
        EXPECT_TRUE(inView(form.StatusBar1));
    }

    // Whether the focused part of a control is in sight: a text pane's caret,
    // any other control whole.
    bool focusInView(const QWidget *control) const
    {
        if (const auto *pane = qobject_cast<const QTextEdit *>(control)) {
            const QRect caret = pane->cursorRect();
            return area()->viewport()->rect().contains(
                QRect(pane->viewport()->mapTo(area()->viewport(), caret.topLeft()), caret.size()));
        }
        return inView(control);
    }

    // The window active, the focus is on «Создать комнату», in view; Tab
    // goes round the named controls, each in view as it gets the focus, and
    // so does the pane's caret when the pane gets it otherwise (a click, a
    // screen reader). A headless compositor never activates the window.
    void expectTheFocusInView()
    {
        form.activateWindow();
        if (!QTest::qWaitFor([&] { return form.isActiveWindow(); }, 2000)) {
            std::cout << "not checked: the window system did not activate the window, which has no focus\n";
            return;
        }
        EXPECT_EQ(QApplication::focusWidget(), form.CheckBox1);
        EXPECT_TRUE(inView(form.CheckBox1));
        QStringList stops;
        for (int i = 0; i < 40 && (stops.isEmpty() || QApplication::focusWidget() != form.CheckBox1); ++i) {
            QWidget *focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            stops << focus->objectName();
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name).trimmed().isEmpty())
                << "a Tab stop without a name: " << kindOf(focus).toStdString();
            EXPECT_TRUE(focusInView(focus)) << focus->objectName().toStdString() << " out of view";
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        EXPECT_EQ(QApplication::focusWidget(), form.CheckBox1) << "Tab went " << stops.join(u' ').toStdString();
        EXPECT_TRUE(stops.contains(u"BitBtn3") && stops.contains(u"Edit")) << stops.join(u' ').toStdString();
        area()->verticalScrollBar()->setValue(0);
        form.Edit->setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(focusInView(form.Edit));
    }

    TCalc form{Application};
    const QRect free = form.screen()->availableGeometry();
};

// Run on a screen shorter than the window but tall enough for the panels
// above the report pane and the pane's least height (short_screen.json): the
// window is as high as the screen, the panels above the report pane keep
// their heights, the pane takes what is left and the status line stays at
// its foot.
class ShortScreen : public OnAShortScreen
{
};

TEST_F(ShortScreen, WindowFitsAndThePaneTakesWhatIsLeft)
{
    EXPECT_TRUE(free.contains(form.frameGeometry())) << testing::PrintToString(form.frameGeometry());
    EXPECT_EQ(form.Panel1->height(), 274);
    EXPECT_EQ(form.Panel2->height(), 40);
    EXPECT_EQ(form.Panel3->geometry().bottom(), form.height() - 3); // GroupBox1's designed 2-pixel margin
    // What the pane lost the report lost; the status line moved up with the
    // pane's foot.
    const int lost = 192 - form.Panel3->height();
    EXPECT_GT(lost, 0);
    EXPECT_EQ(form.StatusBar1->geometry(), QRect(2, 167 - lost, 508, 19));
    EXPECT_EQ(form.Edit->geometry(), QRect(2, 2, 508, 165 - lost));
    EXPECT_FALSE(area()->verticalScrollBar()->isVisible()) << "the controls fit: nothing scrolls";
    expectTheReportInReach();
}

// On the ordinary screen (the offscreen default) the window is as designed:
// its client fills the scroll area, which shows no bar and never has the
// focus.
TEST(TallEnoughScreen, NothingScrolls)
{
    TCalc form{Application};
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const auto *area = form.findChild<QScrollArea *>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->geometry(), form.rect());
    EXPECT_EQ(area->widget(), form.GroupBox1);
    EXPECT_EQ(form.GroupBox1->geometry(), area->viewport()->rect());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);
}

// Run on a screen shorter than even the panels above the report pane
// (very_short_screen.json): the client scrolls. The controls keep their
// least height and the window's width, one vertical bar reaches all of
// them, and the window works as ever.
class VeryShortScreen : public OnAShortScreen
{
};

TEST_F(VeryShortScreen, TheClientScrollsToEveryControl)
{
    QScrollArea *const area = this->area();
    ASSERT_EQ(area->widget(), form.GroupBox1);
    QWidget *content = area->widget();
    EXPECT_EQ(area->geometry(), form.rect());

    // The least height: the panels above at theirs, the pane at least at its
    // report's and its status line's with its designed margins (2 above the
    // report, 6 below the line), and the group box's (15 for its caption, 2
    // at the foot).
    EXPECT_GE(form.Edit->height(), form.Edit->minimumHeight());
    const int pane = 2 + form.Edit->height() + 19 + 6;
    EXPECT_EQ(form.Panel3->geometry(), QRect(2, 329, 516, pane));
    EXPECT_EQ(content->height(), 15 + 274 + 40 + pane + 2);
    EXPECT_LT(content->height(), 523) << "no shorter than designed";
    EXPECT_EQ(content->width(), 520);
    EXPECT_EQ(form.Panel1->geometry(), QRect(2, 15, 516, 274));
    EXPECT_EQ(form.Panel2->height(), 40);
    EXPECT_EQ(form.StatusBar1->height(), 19);

    QScrollBar *bar = area->verticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), content->height() - area->viewport()->height());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << "the window widened by the bar: " << form.width();
    EXPECT_EQ(form.width(), 520 + bar->width());

    EXPECT_FALSE(inView(form.StatusBar1)) << "the status line is in view without scrolling";
    expectTheFocusInView();
    for (QWidget *control :
         std::initializer_list<QWidget *>{form.StatusBar1, form.BitBtn1, form.BitBtn2, form.BitBtn3, form.CheckBox15}) {
        area->ensureWidgetVisible(control, 0, 0);
        EXPECT_TRUE(inView(control)) << control->objectName().toStdString() << " out of reach at " << bar->value()
                                     << " of " << bar->maximum();
    }
    expectTheReportInReach();
}

// Run at twice the scale on a screen of 1366×768 (small_scaled_screen.json
// with QT_SCALE_FACTOR=2, and under weston with --scale=2): the panels above
// the report pane fit, but not with the pane's least height, so the client
// scrolls: the focus starts on the first box, in view, follows Tab in view,
// and the report's totals come into view after «Подсчитать».
class SmallScaledScreen : public OnAShortScreen
{
};

TEST_F(SmallScaledScreen, TheClientScrollsToTheFocusAndTheTotals)
{
    ASSERT_TRUE(area()->verticalScrollBar()->isVisible()) << "a free area " << free.height() << " high";
    EXPECT_EQ(form.Panel3->height(), 2 + form.Edit->height() + 19 + 6);
    EXPECT_GE(form.Edit->height(), form.Edit->minimumHeight());
    EXPECT_EQ(form.Panel1->height(), 274);
    expectTheFocusInView();
    area()->verticalScrollBar()->setValue(0);
    expectTheReportInReach();
}

// The window, fixed in size, asked to be maximised or full-screen as its
// title bar asks: it stays in its normal state and size, and goes on working.
// Run offscreen, and under a Wayland compositor (wayland_states.sh), where a
// window that keeps its size in a state that has none of its own is a
// protocol error that ends the program.
class WindowStates : public testing::TestWithParam<Qt::WindowState>
{
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    TCalc form{Application};
};

TEST_P(WindowStates, AreDeclinedAndTheWindowGoesOnWorking)
{
    const QSize size = form.size();
    QWindow *window = form.windowHandle();
    window->setWindowStates(GetParam());
    const auto backToNormal = [&] {
        return window->windowStates() == Qt::WindowNoState && form.updatesEnabled() && window->isExposed();
    };
    ASSERT_TRUE(QTest::qWaitFor(backToNormal, 5000)) << "states " << int(window->windowStates());
    EXPECT_EQ(form.size(), size);

    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(form.Edit->toPlainText().contains(QStringLiteral("Всего затрат")));
    QTest::mouseClick(form.BitBtn3, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

// On Windows nothing but the program itself asks a window to be full-screen,
// and Qt then takes the state without the window system reporting it.
#ifdef Q_OS_WIN
const auto enlargedStates = testing::Values(Qt::WindowMaximized);
#else
const auto enlargedStates = testing::Values(Qt::WindowMaximized, Qt::WindowFullScreen);
#endif
INSTANTIATE_TEST_SUITE_P(Enlarged, WindowStates, enlargedStates, [](const auto &info) {
    return info.param == Qt::WindowMaximized ? "Maximised" : "FullScreen";
});

} // namespace
