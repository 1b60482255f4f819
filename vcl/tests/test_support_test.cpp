// SPDX-License-Identifier: MIT
// answerMessageBox fails a test that waits too long for a box instead of hanging it.
#include "test_support.h"

#include <QDialog>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(AnswerMessageBox, FailsAndClosesAModalWindowThatIsNoMessageBox)
{
    QDialog dialog;
    int result = -1;
    EXPECT_NONFATAL_FAILURE(answerMessageBox([&] { result = dialog.exec(); }, 100ms),
                            "no message box came within 100 ms, held up by QDialog");
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(AnswerMessageBox, AnswersTheFirstBoxAndFailsOnASecond)
{
    ShownBox box;
    int second = -1;
    EXPECT_NONFATAL_FAILURE(
        box = answerMessageBox(
            [&] {
                QMessageBox::information(nullptr, QStringLiteral("Тревалон"), QStringLiteral("первое"));
                second = QMessageBox::question(nullptr, QStringLiteral("Тревалон"), QStringLiteral("второе"));
            },
            100ms),
        "the action still ran 100 ms, held up by QMessageBox");
    EXPECT_EQ(box.text, QStringLiteral("первое"));
    EXPECT_NE(second, -1) << "the second box was not closed";
}

} // namespace
