#include "UF_Main.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    // Answered before any window exists, so that it works without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("pinsync %s\n", PINSYNC_VERSION);
            return 0;
        }
    }
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(PINSYNC_VERSION));
    createForms();
    F_Main->show();
    return application.exec();
}
