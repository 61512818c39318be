#include "UF_Main.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    createForms();
    F_Main->show();
    return application.exec();
}
