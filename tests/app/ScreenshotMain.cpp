// Takes the screenshot of the main window for the documentation, on a real X server:
//   xvfb-run -a -s "-screen 0 1600x900x24" app_screenshot out.png [netlist [qsf [designator]]]
// The window is shown at its saved or default place, the files are loaded through the
// path boxes as a user would type them, the correspondence fills "New Pin", and the whole
// screen is grabbed.
#include "UF_Main.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTest>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return 2;
    createForms();
    F_Main->show();
    F_Main->resize(1440, 780);
    F_Main->move(20, 20);
    // Room for both tables.
    F_Main->Splitter2->setSizes({330, 230});
    QTest::qWait(300);
    if (arguments.size() > 4)
        F_Main->LE_DesNameFpga->setText(arguments.at(4));
    if (arguments.size() > 2) {
        F_Main->CB_PathNetList->setEditText(arguments.at(2));
        F_Main->B_LoadNetList->click();
    }
    if (arguments.size() > 3) {
        F_Main->CB_PathQSF->setEditText(arguments.at(3));
        F_Main->L_Load_QSFFille->click();
        // The swapped pins, as after "Создаем столбец соответсвия в QSF".
        F_Main->Button1->click();
    }
    QTest::qWait(500);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    const QRect frame = F_Main->frameGeometry().adjusted(-1, -1, 1, 1);
    const bool saved = shot.copy(frame).save(arguments.at(1));
    destroyForms();
    return saved ? 0 : 1;
}
