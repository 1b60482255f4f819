// SPDX-License-Identifier: MIT
// Aligned controls following their parent's size, whatever becomes of them.
#include "fixture_forms.h"

#include <QLayout>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Vcl;

namespace {

class Alignment : public testing::Test
{
protected:
    void SetUp() override
    {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    std::unique_ptr<TAligned> form = std::make_unique<TAligned>(Application);
};

TEST_F(Alignment, ControlsKeepToTheirEdgesInTheDesignedMargins)
{
    form->resize(300, 250);
    EXPECT_EQ(form->Frame->geometry(), QRect(2, 2, 296, 246));
    EXPECT_EQ(form->Upper->geometry(), QRect(4, 4, 288, 26)) << "the tops go in the order of their tops";
    EXPECT_EQ(form->Lower->geometry(), QRect(4, 30, 288, 20));
    EXPECT_EQ(form->Foot->geometry(), QRect(4, 230, 288, 12));
    EXPECT_EQ(form->Pane->geometry(), QRect(4, 50, 288, 180));
    EXPECT_EQ(form->Free->geometry(), QRect(150, 60, 30, 20)) << "a control without Align moved";
}

TEST_F(Alignment, TheStackedControlsKeepTheirHeightsAndThePaneShrinksToNothing)
{
    // The frame's own margins count once: 2 + 4 on each side, and the three
    // stacked heights.
    EXPECT_EQ(form->minimumHeight(), 2 * (2 + 4) + 26 + 20 + 12);
    form->resize(300, form->minimumHeight());
    EXPECT_EQ(form->Pane->height(), 0);
    EXPECT_EQ(form->Foot->geometry(), QRect(4, 4 + 26 + 20, 288, 12));
}

TEST_F(Alignment, AFillingControlKeepsItsOwnMinimumHeight)
{
    form->Pane->setMinimumHeight(40);
    form->layout()->activate();
    EXPECT_EQ(form->minimumHeight(), 2 * (2 + 4) + 26 + 20 + 40 + 12);
    form->resize(300, form->minimumHeight());
    EXPECT_EQ(form->Pane->geometry(), QRect(4, 4 + 26 + 20, 288, 40));
    EXPECT_EQ(form->Foot->geometry(), QRect(4, 4 + 26 + 20 + 40, 288, 12));
}

TEST_F(Alignment, ControlsDeletedOrMovedAwayLeaveTheLayout)
{
    delete form->Lower;
    QWidget elsewhere;
    form->Upper->setParent(&elsewhere);
    form->Foot->hide();
    form->resize(300, 250);
    EXPECT_EQ(form->Pane->geometry(), QRect(4, 4, 288, 238));
    EXPECT_EQ(form->Upper->geometry(), QRect(4, 4, 188, 26)) << "laid out by its former parent";
    form.reset(); // with a control it no longer holds
}

} // namespace
