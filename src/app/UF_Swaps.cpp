#include "UF_Swaps.h"

#include "SwapsModels.h"
#include "UF_Main.h"
#include "WindowSupport.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <type_traits>

TF_Swaps* F_Swaps = nullptr;

namespace {

QTableView* MakeGrid(QWidget* parent, const QString& name, QAbstractItemModel* model)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setWordWrap(false);
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    return grid;
}

template <typename Item> QString Summary(const QString& what, const std::vector<Item>& items)
{
    const auto count = [&](pinsync::Severity severity) {
        return std::count_if(items.begin(), items.end(), [severity](const Item& item) {
            if constexpr (std::is_same_v<Item, pinsync::SwapVerdict>)
                return item.verdict == severity;
            else
                return item.severity == severity;
        });
    };
    return QStringLiteral("%1: %2, ошибок: %3, предупреждений: %4")
        .arg(what)
        .arg(items.size())
        .arg(count(pinsync::Severity::Error))
        .arg(count(pinsync::Severity::Warning));
}

} // namespace

QString SwapsSummary(const std::vector<pinsync::SwapVerdict>& verdicts)
{
    return Summary(QStringLiteral("Свопов"), verdicts);
}

QString FindingsSummary(const std::vector<pinsync::BoardFinding>& findings)
{
    return Summary(QStringLiteral("Замечаний по плате"), findings);
}

TF_Swaps::TF_Swaps(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("F_Swaps"));
    setWindowTitle(QStringLiteral("Проверка свопов"));
    setFont(pinsync::ProgramFont());
    setAttribute(Qt::WA_QuitOnClose, false);

    m_swaps = new pinsync::SwapsModel(this);
    m_swaps->setObjectName(QStringLiteral("SG_SwapsModel"));
    m_findings = new pinsync::FindingsModel(this);
    m_findings->setObjectName(QStringLiteral("SG_BoardCheckModel"));

    L_SwapsSummary = new QLabel(this);
    L_SwapsSummary->setObjectName(QStringLiteral("L_SwapsSummary"));
    L_SwapsSummary->setTextFormat(Qt::PlainText);
    SG_Swaps = MakeGrid(this, QStringLiteral("SG_Swaps"), m_swaps);
    B_WriteAccepted = new QPushButton(QStringLiteral("Записать принятые"), this);
    B_WriteAccepted->setObjectName(QStringLiteral("B_WriteAccepted"));
    B_CheckBoard = new QPushButton(QStringLiteral("Проверить плату"), this);
    B_CheckBoard->setObjectName(QStringLiteral("B_CheckBoard"));
    B_SwapsPackage = new QPushButton(tr("Корпус"), this);
    B_SwapsPackage->setObjectName(QStringLiteral("B_SwapsPackage"));
    B_SwapsPackage->setToolTip(tr("Свопы на чертеже корпуса"));
    L_BoardSummary = new QLabel(this);
    L_BoardSummary->setObjectName(QStringLiteral("L_BoardSummary"));
    L_BoardSummary->setTextFormat(Qt::PlainText);
    SG_BoardCheck = MakeGrid(this, QStringLiteral("SG_BoardCheck"), m_findings);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(L_SwapsSummary, 1);
    buttons->addWidget(B_WriteAccepted);
    buttons->addWidget(B_CheckBoard);
    buttons->addWidget(B_SwapsPackage);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(SG_Swaps, 3);
    layout->addWidget(L_BoardSummary);
    layout->addWidget(SG_BoardCheck, 2);
    resize(900, 520);

    connect(B_WriteAccepted, &QPushButton::clicked, this, &TF_Swaps::B_WriteAcceptedClick);
    connect(B_CheckBoard, &QPushButton::clicked, this, &TF_Swaps::B_CheckBoardClick);
    connect(B_SwapsPackage, &QPushButton::clicked, this, [] {
        if (F_Main != nullptr)
            F_Main->B_PackageViewClick();
    });
    connect(SG_Swaps->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                const auto& verdicts = m_swaps->Verdicts();
                if (current.isValid() && current.row() < static_cast<int>(verdicts.size()))
                    emit SwapRowSelected(verdicts[static_cast<size_t>(current.row())].row);
            });
}

void TF_Swaps::SelectSwapRow(int qsfRow)
{
    const auto& verdicts = m_swaps->Verdicts();
    for (size_t i = 0; i < verdicts.size(); ++i) {
        if (verdicts[i].row != qsfRow)
            continue;
        const QModelIndex index = m_swaps->index(static_cast<int>(i), 0);
        SG_Swaps->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                               | QItemSelectionModel::Rows);
        SG_Swaps->scrollTo(index);
        return;
    }
}

void TF_Swaps::ShowVerdicts(std::vector<pinsync::SwapVerdict> verdicts)
{
    L_SwapsSummary->setText(SwapsSummary(verdicts));
    m_swaps->SetVerdicts(std::move(verdicts));
    SG_Swaps->resizeColumnsToContents();
}

void TF_Swaps::ShowFindings(std::vector<pinsync::BoardFinding> findings)
{
    L_BoardSummary->setText(FindingsSummary(findings));
    m_findings->SetFindings(std::move(findings));
    SG_BoardCheck->resizeColumnsToContents();
}

std::vector<int> TF_Swaps::AcceptedRows() const
{
    return m_swaps->AcceptedRows();
}

void TF_Swaps::B_WriteAcceptedClick()
{
    F_Main->WriteAcceptedSwapsFile(m_swaps->Verdicts(), AcceptedRows());
}

void TF_Swaps::B_CheckBoardClick()
{
    F_Main->RunBoardCheck();
}
