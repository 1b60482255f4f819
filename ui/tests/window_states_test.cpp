// The window, fixed in size, asked to be maximised or full-screen as its
// title bar asks: it stays in its normal state and size, and goes on working.
// Run offscreen with the other window tests, and under a Wayland compositor
// (wayland_states.sh), where a window that keeps its size in a state that
// has none of its own is a protocol error that ends the program.
#include "calc.h"
#include "test_support.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

class WindowStates : public testing::TestWithParam<Qt::WindowState>
{
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // Placed knowing its frame, where the window system gives one.
        QTest::qWait(0);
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

INSTANTIATE_TEST_SUITE_P(Enlarged, WindowStates, testing::Values(Qt::WindowMaximized, Qt::WindowFullScreen),
                         [](const auto &info) {
                             return info.param == Qt::WindowMaximized ? "Maximised" : "FullScreen";
                         });

} // namespace
