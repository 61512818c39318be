#include "AppMain.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow* mainWindow = createForms();
    mainWindow->show();
    return application.exec();
}
