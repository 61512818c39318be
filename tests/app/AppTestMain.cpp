// The window tests need one QApplication for the whole run (offscreen platform), on the
// screens the test data describe: one 1920 x 1080 desktop unless the executable names
// others.
#include "UF_Main.h"

#include <QApplication>

#include <gtest/gtest.h>

#ifndef PINSYNC_TEST_SCREENS
#define PINSYNC_TEST_SCREENS "desktop.json"
#endif

int main(int argc, char* argv[])
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" PINSYNC_TEST_DATA "/offscreen/" PINSYNC_TEST_SCREENS);
    QApplication application(argc, argv);
    // Every test starts without options.ini; the example files stay out of the path boxes
    // unless a test offers them.
    TF_Main::SetExamplesSource([] { return QString(); });
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
