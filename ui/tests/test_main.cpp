// Runs the window's tests inside the real application object, offscreen.
#include "application.h"

#include <gtest/gtest.h>

const TProgramInfo Program = {PROGRAM_NAME, PROGRAM_VERSION, DESKTOP_FILE_NAME};

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(Program);
    Application->Initialize();
    Application->Title = QStringLiteral("Тревалон");
    return RUN_ALL_TESTS();
}
