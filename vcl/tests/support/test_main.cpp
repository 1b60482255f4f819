// SPDX-License-Identifier: MIT
// Runs a test program's tests inside a real application object, offscreen
// unless a platform is named. The test program defines its Program.
#include "vcl/application.h"

#include <gtest/gtest.h>

using namespace Vcl;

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
