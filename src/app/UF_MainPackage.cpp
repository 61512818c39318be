// The package view: the balls of the FPGA's package data (or the tables' balls) with the QSF
// table's swaps, judged as the swap review judges them.
#include "UF_Main.h"

#include "UF_Package.h"
#include "WindowSupport.h"

#include "pictures/PackageLayout.h"

#include <QComboBox>
#include <QLineEdit>

#include <optional>

void TF_Main::B_PackageViewClick()
{
    RunCommand([this] {
        const QString path = CB_PathPinReport->currentText().trimmed();
        std::optional<pinsync::PackageData> package;
        std::vector<pinsync::SwapVerdict> verdicts;
        pinsync::PackageSources sources;
        if (!path.isEmpty()) {
            package = LoadChosenPackage();
            verdicts = m_workspace->JudgeSwaps(*package, SwapJudgeSources());
            sources.package = &*package;
            sources.verdicts = &verdicts;
        }
        sources.netTable = &NetTable();
        sources.designator = LE_DesNameFpga->text().trimmed();
        sources.qsfTable = &QsfTable();
        pinsync::PackageLayout layout = pinsync::BuildPackageLayout(sources);
        if (layout.balls.empty())
            throw pinsync::UserError(tr("Корпус: нет ни выводов ПЛИС, ни пинов в таблицах."));
        AppendLog(tr("Корпус: пинов %1, свопов %2")
                      .arg(TF_Package::PinCountText(layout))
                      .arg(layout.arrows.size()));
        pinsync::ShowInFront(*F_Package);
        F_Package->ShowLayout(std::move(layout));
    });
}
