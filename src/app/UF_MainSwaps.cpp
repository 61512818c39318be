// The pin report and the swap review: the report's path row, "Проверить свопы", and the
// commands of the window F_Swaps that act on this window's tables and path boxes.
#include "UF_Main.h"

#include "FileDialogs.h"
#include "UF_Package.h"
#include "UF_Swaps.h"

#include "core/TableColumns.h"
#include "core/U_parsstrings.h"
#include "core/UserError.h"
#include "formats/PinAssignmentFiles.h"
#include "formats/pinreport/PinReport.h"
#include "pinmap/BoardCheck.h"
#include "pinmap/SwapPlan.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

const QString TF_Main::kPinReportFilter = QStringLiteral("Pin report (*.pin)|*.pin|All(*.*)|*.*");

namespace {

void ClearNewPins(pinsync::PinTable& qsfTable)
{
    for (int row = 1; row < qsfTable.RowCount(); ++row) {
        if (!qsfTable.Cell(pinsync::kQsfNewPinColumn, row).isEmpty())
            qsfTable.SetCell(pinsync::kQsfNewPinColumn, row, QString());
    }
}

void ShowWindow(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void TF_Main::ConnectSwapCommands()
{
    connect(B_PathPinReport, &QPushButton::clicked, this, &TF_Main::B_PathPinReportClick);
    connect(B_CheckSwaps, &QPushButton::clicked, this, &TF_Main::B_CheckSwapsClick);
    connect(B_PackageView, &QPushButton::clicked, this, &TF_Main::B_PackageViewClick);
}

void TF_Main::B_PathPinReportClick()
{
    const QString current = CB_PathPinReport->currentText();
    const pinsync::FileDialogRequest request{
        QStringLiteral("OD_PathPinReport"), kPinReportFilter,
        current.isEmpty() ? DialogStartFolder() : pinsync::FolderOfPath(current), 1};
    const std::optional<pinsync::FileChoice> choice = pinsync::AskOpenFileName(this, request);
    if (!choice)
        return;
    ChoosePinReport(QDir::toNativeSeparators(choice->path));
}

void TF_Main::ChoosePinReport(const QString& path)
{
    AddPathToHistory(CB_PathPinReport, path);
    CB_PathPinReport->setCurrentIndex(CB_PathPinReport->findText(path, Qt::MatchExactly));
    // Read at once, so that a wrong file is told now and not at the check.
    RunCommand([this, &path] {
        const pinsync::PinReport report = pinsync::LoadPinReport(path);
        AppendLog(tr("Отчёт о пинах %1: %2, пинов: %3, банков: %4")
                      .arg(pinsync::FileNameOfPath(path), report.device)
                      .arg(report.balls.size())
                      .arg(report.banks.size()));
    });
}

void TF_Main::B_CheckSwapsClick()
{
    RunCommand([this] {
        // The swaps of the tables as they are now: "New Pin" cells left from before (a
        // renaming, an edit) are cleared and the correspondence runs afresh, all one undo step.
        ClearNewPins(m_qsfTable);
        Button1Click();
        // A signal is judged by the I/O standard its assignment file gives, else by the
        // one the report gives its old ball. Without a report nothing is judged.
        const QString path = CB_PathPinReport->currentText();
        std::vector<pinsync::SwapVerdict> verdicts;
        if (path.trimmed().isEmpty()) {
            verdicts = pinsync::UncheckedSwaps(m_qsfTable, m_ioStandards);
            AppendLog(tr("Отчёт о пинах не задан: свопы не проверены."));
        } else {
            const pinsync::PinReport report = pinsync::LoadPinReport(path);
            AddPathToHistory(CB_PathPinReport, path);
            verdicts = pinsync::JudgeSwaps(m_qsfTable, report, m_ioStandards);
        }
        AppendLog(tr("Проверка свопов: %1").arg(SwapsSummary(verdicts)));
        F_Swaps->ShowVerdicts(std::move(verdicts));
        ShowWindow(F_Swaps);
        // An open package view shows the swaps as judged now.
        if (F_Package->isVisible())
            B_PackageViewClick();
    });
}

void TF_Main::WriteAcceptedSwapsFile(const std::vector<pinsync::SwapVerdict>& judged,
                                     const std::vector<int>& acceptedRows)
{
    RunCommand([&] {
        // The verdicts stand for the table as it was judged; a table loaded or edited since
        // would carry other pins under the same rows.
        for (const pinsync::SwapVerdict& verdict : judged) {
            if (m_qsfTable.Cell(pinsync::kQsfPinColumn, verdict.row) != verdict.oldPin
                || m_qsfTable.Cell(pinsync::kQsfSignalColumn, verdict.row) != verdict.signal
                || m_qsfTable.Cell(pinsync::kQsfNewPinColumn, verdict.row) != verdict.newPin)
                throw pinsync::UserError(
                    tr("Таблица QSF изменилась после проверки свопов (строка %1): "
                       "проверьте свопы снова.")
                        .arg(verdict.row));
        }
        const pinsync::SwapPlan plan = pinsync::BuildSwapPlan(m_qsfTable, judged, acceptedRows);
        for (const pinsync::PlannedSwap& planned : plan.swaps)
            AppendLog(pinsync::PlannedSwapLine(planned));
        if (plan.WrittenCount() == 0) {
            AppendLog(tr("Нет свопов для записи: файл не записан."));
            return;
        }
        // Only the written swaps' pin tokens change, in the file's own dialect.
        const QString path = CB_PathQSF->currentText();
        const QString written = pinsync::WriteAcceptedAssignments(
            pinsync::DialectOfPath(path).value_or(pinsync::ConstraintDialect::Qsf), path,
            m_qsfTable, plan.WrittenRows());
        AppendLog(tr("Записаны принятые свопы (%1 из %2): %3")
                      .arg(plan.WrittenCount())
                      .arg(judged.size())
                      .arg(QDir::toNativeSeparators(QFileInfo(written).absoluteFilePath())));
    });
}

void TF_Main::RunBoardCheck()
{
    RunCommand([this] {
        const QString designator = LE_DesNameFpga->text().trimmed();
        if (designator.isEmpty())
            throw pinsync::UserError(
                tr("Проверка платы: укажите в DesNameFpga обозначение ПЛИС на плате."));
        const QString reportPath = CB_PathPinReport->currentText();
        std::vector<pinsync::BoardFinding> findings =
            pinsync::CheckBoardFiles(CB_PathNetList->currentText(), designator, reportPath);
        if (!reportPath.trimmed().isEmpty())
            AddPathToHistory(CB_PathPinReport, reportPath);
        AppendLog(tr("Проверка платы: %1").arg(FindingsSummary(findings)));
        F_Swaps->ShowFindings(std::move(findings));
        ShowWindow(F_Swaps);
    });
}
