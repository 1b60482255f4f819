// Runs the layer's tests inside a real application object, offscreen.
#include "application.h"

#include <gtest/gtest.h>

const TProgramInfo Program = {"vcl-tests", "1.2.3.4", "ru.trevalon.Tests"};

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
