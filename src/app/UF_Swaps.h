#pragma once

#include "pinmap/BoardCheck.h"
#include "pinmap/SwapVerdicts.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QTableView;

namespace pinsync {
class FindingsModel;
class SwapsModel;
} // namespace pinsync

// "Проверка свопов": the verdict on every swap of the QSF table ("не проверен" without a pin
// report), the swaps the user accepts (all but the errors unless the user changes the check
// boxes), the command that writes
// them into a new settings file, and the board check's findings below. Created hidden at
// start-up; "Проверить свопы" of the main window fills and shows it; closing only hides it.
class TF_Swaps : public QWidget {
    Q_OBJECT

public:
    explicit TF_Swaps(QWidget* parent = nullptr);

    void ShowVerdicts(std::vector<pinsync::SwapVerdict> verdicts);
    void ShowFindings(std::vector<pinsync::BoardFinding> findings);
    // The QSF-table rows of the swaps whose "accept" box is checked.
    std::vector<int> AcceptedRows() const;

    pinsync::SwapsModel* SwapsModel() const noexcept { return m_swaps; }
    pinsync::FindingsModel* FindingsModel() const noexcept { return m_findings; }

    QLabel* L_SwapsSummary = nullptr;
    QTableView* SG_Swaps = nullptr;
    QPushButton* B_WriteAccepted = nullptr;
    QPushButton* B_CheckBoard = nullptr;
    QPushButton* B_SwapsPackage = nullptr;
    QLabel* L_BoardSummary = nullptr;
    QTableView* SG_BoardCheck = nullptr;

public slots:
    // Asks for <name>_new.<ext> beside the assignment file, in its dialect, with the pins of
    // the accepted swaps the swap plan writes changed and every other byte kept
    // (WriteAcceptedRequested).
    void B_WriteAcceptedClick();
    // Asks for the board's netlist checked against the package data (CheckBoardRequested).
    void B_CheckBoardClick();
    // Selects the swap of a QSF-table row in SG_Swaps (the package view's click).
    void SelectSwapRow(int qsfRow);

signals:
    // "Записать принятые": the swaps as judged and the QSF-table rows accepted.
    void WriteAcceptedRequested(const std::vector<pinsync::SwapVerdict>& judged,
                                const std::vector<int>& acceptedRows);
    // "Проверить плату".
    void CheckBoardRequested();
    // "Корпус": the package view with the swaps.
    void PackageViewRequested();
    // The swap the user selected in SG_Swaps: its QSF-table row.
    void SwapRowSelected(int qsfRow);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every control's tip, in the current language (UiText.h).
    void SetToolTips();
    pinsync::SwapsModel* m_swaps = nullptr;
    pinsync::FindingsModel* m_findings = nullptr;
};

extern TF_Swaps* F_Swaps;

// "Свопов: 5, ошибок: 1, предупреждений: 1" ("Свопов: 5, не проверено: 5" when swaps were
// judged against nothing) and the same for the board's findings.
QString SwapsSummary(const std::vector<pinsync::SwapVerdict>& verdicts);
QString FindingsSummary(const std::vector<pinsync::BoardFinding>& findings);
