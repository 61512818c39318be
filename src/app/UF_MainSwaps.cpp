// The FPGA's package data and the swap review: the path row of the package data (a pin report,
// an AMD package file, a Vivado port table, a Lattice pinout) with its package choice,
// "Проверить свопы", and the commands of the window F_Swaps that act on this window's tables
// and path boxes.
#include "UF_Main.h"

#include "FileDialogs.h"
#include "UF_Package.h"
#include "UF_Swaps.h"
#include "WindowSupport.h"

#include "core/U_parsstrings.h"
#include "core/UserError.h"
#include "formats/package/PackageFile.h"
#include "pinmap/BoardCheck.h"
#include "pinmap/SwapPlan.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Commands here read the path, package and designator boxes afresh when they run, hand the values
// to m_workspace, log a summary and show the result in F_Swaps. The box texts are the shared
// state, and m_packageVariantsPath records which path the package list was read from. A picked
// path is first selected in its box, then its packages are listed, and only then is the package
// data loaded. LoadChosenPackage is the common way to that data and relists the packages when the
// path has changed.
const QString TF_Main::kPinReportFilter = QStringLiteral(
    "FPGA pins (*.pin, *.txt, *.csv)|*.pin;*.txt;*.csv|Quartus pin report (*.pin)|*.pin|AMD "
    "package file (*.txt, *.csv)|*.txt;*.csv|Vivado I/O ports, Lattice pinout (*.csv)|*.csv|"
    "All(*.*)|*.*");

void TF_Main::ConnectSwapCommands()
{
    connect(B_PathPinReport, &QPushButton::clicked, this, &TF_Main::B_PathPinReportClick);
    connect(B_CheckSwaps, &QPushButton::clicked, this, &TF_Main::B_CheckSwapsClick);
    connect(B_PackageView, &QPushButton::clicked, this, &TF_Main::B_PackageViewClick);
}

void TF_Main::B_PathPinReportClick()
{
    const std::optional<pinsync::FileChoice> choice =
        AskPathBoxFile(*CB_PathPinReport, QStringLiteral("OD_PathPinReport"), kPinReportFilter, 1,
                       pinsync::FolderOfPathWithSeparator);
    // A cancelled dialog leaves the box, its history and the package list as they were.
    if (!choice)
        return;
    ChoosePinReport(QDir::toNativeSeparators(choice->path));
}

// The path has to be selected in the box before the read, because LoadChosenPackage takes it from
// there and not from the parameter.
void TF_Main::ChoosePinReport(const QString& path)
{
    AddPathToHistory(CB_PathPinReport, path);
    CB_PathPinReport->setCurrentIndex(CB_PathPinReport->findText(path, Qt::MatchExactly));
    // Read at once, so that a wrong file is told now and not at the check.
    RunCommand([this, &path] {
        FillPackageVariants(path);
        // With several packages and no earlier choice among them, loading waits for the user; the
        // path stays selected and the log lists the names.
        if (CB_PackageVariant->count() > 1 && CB_PackageVariant->currentIndex() < 0) {
            QStringList packages;
            for (int i = 0; i < CB_PackageVariant->count(); ++i)
                packages.append(CB_PackageVariant->itemText(i));
            AppendLog(tr("Выводы ПЛИС %1: в файле корпуса %2; выберите корпус ПЛИС.")
                          .arg(pinsync::FileNameOfPath(path), packages.join(QStringLiteral(", "))));
            return;
        }
        const pinsync::PackageData package = LoadChosenPackage();
        // simplified() drops the stray space when one name is empty: an empty device and package
        // "X1" join to " X1" and are logged as "X1".
        AppendLog(tr("Выводы ПЛИС %1: %2, пинов: %3, банков: %4")
                      .arg(pinsync::FileNameOfPath(path),
                           QStringList{package.device, package.package}.join(u' ').simplified())
                      .arg(package.balls.size())
                      .arg(package.banks.size()));
    });
}

void TF_Main::FillPackageVariants(const QString& path)
{
    // Taken before clear(), which would lose the user's choice.
    const QString chosen = CB_PackageVariant->currentText();
    CB_PackageVariant->clear();
    // Forgotten until the new list is read: if LoadPackageVariants throws, the next load of that
    // path lists again instead of relying on an emptied box.
    m_packageVariantsPath.clear();
    const QStringList variants = pinsync::LoadPackageVariants(path);
    m_packageVariantsPath = path;
    CB_PackageVariant->addItems(variants);
    // Filling an empty combo box selects its first item, so the index is set explicitly. For
    // packages A and B, an earlier B gives 1, while an earlier C gives -1, no choice; a lone
    // package is always taken.
    CB_PackageVariant->setCurrentIndex(variants.size() == 1 ? 0 : variants.indexOf(chosen));
    // No packages hides the row, one shows it disabled, two or more let the user choose.
    CB_PackageVariant->setEnabled(variants.size() > 1);
    L_PackageVariant->setVisible(!variants.isEmpty());
    CB_PackageVariant->setVisible(!variants.isEmpty());
    FitPathRows();
}

pinsync::PackageData TF_Main::LoadChosenPackage()
{
    const QString path = CB_PathPinReport->currentText();
    // A path typed or restored since the packages were listed lists them again; the choice
    // stays when the file offers it.
    if (path != m_packageVariantsPath)
        FillPackageVariants(path);
    pinsync::PackageData package = pinsync::LoadPackageData(path, CB_PackageVariant->currentText());
    // Reached only when the load did not throw, so a path that fails here is not added to the
    // history by this call.
    AddPathToHistory(CB_PathPinReport, path);
    return package;
}

// The swap check and the package view both judge from these values, so they agree as long as the
// boxes do not change.
pinsync::SwapSources TF_Main::SwapJudgeSources() const
{
    pinsync::SwapSources sources;
    sources.assignmentsPath = CB_PathQSF->currentText();
    sources.netListPath = CB_PathNetList->currentText();
    sources.designator = LE_DesNameFpga->text();
    return sources;
}

void TF_Main::B_CheckSwapsClick()
{
    RunCommand([this] {
        // Without package data the swaps are not judged, only listed.
        std::function<pinsync::PackageData()> loadPackage;
        // Passed as a function, so ReviewSwaps decides when the file is read; a blank path leaves
        // it empty.
        if (!CB_PathPinReport->currentText().trimmed().isEmpty())
            loadPackage = [this] { return LoadChosenPackage(); };
        std::vector<pinsync::SwapVerdict> verdicts =
            m_workspace->ReviewSwaps(CB_PathNetList->currentText(), CurrentNetListOptions(),
                                     SwapJudgeSources(), loadPackage);
        // The summary has to come before the verdicts are moved into the window.
        AppendLog(tr("Проверка свопов: %1").arg(SwapsSummary(verdicts)));
        F_Swaps->ShowVerdicts(std::move(verdicts));
        pinsync::ShowInFront(*F_Swaps);
        // An open package view shows the swaps as judged now.
        if (F_Package->isVisible())
            B_PackageViewClick();
    });
}

void TF_Main::WriteAcceptedSwapsFile(const std::vector<pinsync::SwapVerdict>& judged,
                                     const std::vector<int>& acceptedRows)
{
    RunCommand([&] {
        const pinsync::AcceptedSwapsWrite write = m_workspace->WriteAcceptedSwaps(
            QsfPathDialect(), CB_PathQSF->currentText(), judged, acceptedRows);
        // The plan is logged even when no file results.
        for (const pinsync::PlannedSwap& planned : write.plan.swaps)
            AppendLog(pinsync::PlannedSwapLine(planned));
        if (write.written.isEmpty()) {
            AppendLog(tr("Нет свопов для записи: файл не записан."));
            return;
        }
        // The total is the judged swaps, not the accepted ones: 5 judged, 3 accepted and 2 written
        // reads as 2 of 5.
        AppendLog(tr("Записаны принятые свопы (%1 из %2): %3")
                      .arg(write.plan.WrittenCount())
                      .arg(judged.size())
                      .arg(QDir::toNativeSeparators(QFileInfo(write.written).absoluteFilePath())));
    });
}

void TF_Main::RunBoardCheck()
{
    RunCommand([this] {
        const QString designator = LE_DesNameFpga->text().trimmed();
        // Tested before the package is loaded, so a blank designator costs no file reading.
        if (designator.isEmpty())
            throw pinsync::UserError(
                tr("Проверка платы: укажите в DesNameFpga обозначение ПЛИС на плате."));
        // Package data is required here, unlike in the swap check: if loading throws, CheckBoard
        // does not run and F_Swaps keeps its contents.
        std::vector<pinsync::BoardFinding> findings =
            m_workspace->CheckBoard(CB_PathNetList->currentText(), designator, LoadChosenPackage());
        AppendLog(tr("Проверка платы: %1").arg(FindingsSummary(findings)));
        F_Swaps->ShowFindings(std::move(findings));
        pinsync::ShowInFront(*F_Swaps);
    });
}
