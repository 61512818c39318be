// Takes the screenshots of the picture windows for the documentation, on a real X server:
//   xvfb-run -a -s "-screen 0 1600x1000x24" app_picture_screenshot out.png package
//       [pin report [netlist qsf designator [swap row]]]
//   xvfb-run ... app_picture_screenshot out.png bdf qsf
// "package": the files are loaded through the path boxes, the swaps judged ("Проверить
// свопы"), the package view opened with "Корпус" and, when a swap row is named, that swap
// selected in F_Swaps. "bdf": the QSF file loaded, "Создать BDF по QSF таблице" (with
// connectors) run and the drawing tab shown. The window is grabbed at 800 x 600.
#include "UF_Create_BDF_File.h"
#include "UF_Main.h"
#include "UF_Package.h"
#include "UF_Swaps.h"

#include "core/TableColumns.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    const QString output = arguments.at(1);
    const QString what = arguments.at(2);
    const QStringList files = arguments.mid(3);
    createForms();
    F_Main->show();
    QTest::qWait(200);
    QWidget* window = nullptr;
    if (what == QLatin1String("package")) {
        if (files.size() > 3) {
            F_Main->LE_DesNameFpga->setText(files.at(3));
            F_Main->CB_PathNetList->setEditText(files.at(1));
            F_Main->B_LoadNetList->click();
            F_Main->CB_PathQSF->setEditText(files.at(2));
            F_Main->L_Load_QSFFille->click();
        }
        if (!files.isEmpty()) {
            F_Main->CB_PathPinReport->setEditText(files.at(0));
            if (files.size() > 3)
                F_Main->B_CheckSwaps->click();
        }
        F_Main->B_PackageView->click();
        F_Package->resize(800, 600);
        QTest::qWait(300);
        F_Package->B_PackageFit->click();
        if (files.size() > 4)
            F_Swaps->SelectSwapRow(files.at(4).toInt());
        window = F_Package;
    } else if (what == QLatin1String("bdf") && !files.isEmpty()) {
        F_Main->CB_PathQSF->setEditText(files.at(0));
        F_Main->L_Load_QSFFille->click();
        // The pin types a user sets with the table's popup menu: keys and clocks in, LEDs
        // and the UART's transmitter out, the flash's lines both ways.
        pinsync::PinTable& table = F_Main->QsfTable();
        for (int row = 1; row < table.RowCount(); ++row) {
            const QString& signal = table.Cell(pinsync::kQsfSignalColumn, row);
            const char* type =
                signal.startsWith(QLatin1String("LED")) || signal == QLatin1String("UART_TX")
                    ? "Output"
                : signal.startsWith(QLatin1String("FLASH")) ? "Bidir"
                                                            : "Input";
            if (!signal.isEmpty())
                table.SetCell(pinsync::kQsfTypeColumn, row, QLatin1String(type));
        }
        F_Main->RefreshTables();
        F_Main->CH_WithConnects->setChecked(true);
        F_Main->Button5->click();
        F_BDF_File->show();
        F_BDF_File->resize(800, 600);
        F_BDF_File->TC_BDF->setCurrentIndex(1);
        window = F_BDF_File;
    } else {
        return 2;
    }
    window->raise();
    QTest::qWait(500);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    const QRect frame = window->frameGeometry().adjusted(-1, -1, 1, 1);
    const bool saved = shot.copy(frame).save(output);
    destroyForms();
    return saved ? 0 : 1;
}
