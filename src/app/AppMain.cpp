#include "AppMain.h"

#include <QMainWindow>

QMainWindow* createForms()
{
    auto* window = new QMainWindow;
    window->setObjectName(QStringLiteral("F_Main"));
    window->setWindowTitle(QStringLiteral("Генератор QSF файла"));
    window->resize(800, 600);
    return window;
}
