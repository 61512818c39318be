// The window tests need one QApplication for the whole run (offscreen platform).
#include "UF_Main.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Every test starts without options.ini; the example files stay out of the path boxes
    // unless a test offers them.
    TF_Main::ExamplesFolder = [] { return QString(); };
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
