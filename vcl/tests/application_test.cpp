// SPDX-License-Identifier: MIT
// The application object: Run and the main form.
#include "fixture_forms.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace Vcl;

namespace {

// The first form created, made once per process.
TForm *mainForm()
{
    if (!Application->MainForm) {
        TButtons *form = nullptr;
        Application->CreateForm(&form);
    }
    return Application->MainForm;
}

TEST(Application, TheFirstFormCreatedIsTheMainForm)
{
    TForm *const first = mainForm();
    TButtons *second = nullptr;
    Application->CreateForm(&second);
    EXPECT_EQ(Application->MainForm, first);
    EXPECT_NE(second, first);
}

TEST(Application, RunReturnsWhenTheMainFormClosesThoughAnotherWindowIsOpen)
{
    TForm *const main = mainForm();
    QWidget other;
    bool waitedForTheOther = false;
    QTimer::singleShot(0, [&] {
        other.show();
        main->Close();
    });
    // Were Run to wait for the last window, it would still run here.
    QTimer::singleShot(3000, &other, [&] {
        waitedForTheOther = true;
        other.close();
    });
    Application->Run();
    EXPECT_FALSE(waitedForTheOther);
    EXPECT_FALSE(main->isVisible());
}

TEST(Application, ClosingAnotherFormDoesNotEndRun)
{
    TForm *const main = mainForm();
    TButtons second(Application);
    bool closedTheMainForm = false;
    QTimer::singleShot(0, &second, [&] {
        // The main form hidden, the other one is the last window open.
        main->hide();
        second.show();
        second.Close();
        QTimer::singleShot(50, main, [&] {
            closedTheMainForm = true;
            main->Close();
        });
    });
    Application->Run();
    EXPECT_TRUE(closedTheMainForm) << "Run returned when a form other than the main one closed";
}

} // namespace
