// Runs the window's tests inside the real application object, offscreen.
#include "application.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application->Initialize();
    Application->Title = QStringLiteral("Тревалон");
    const int failed = RUN_ALL_TESTS();
    Application->Finalize();
    return failed;
}
