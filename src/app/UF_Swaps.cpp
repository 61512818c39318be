/*
 * Shows the judged swaps and the board's findings in two tables, each with a line of counts, and
 * turns clicks into signals. The data live in two models: ShowVerdicts and ShowFindings replace a
 * model's contents together with its summary, and the other methods read them back from the model.
 * The window writes no file and checks no board itself; its buttons emit requests for others to
 * carry out. A swap's line in the table and its QSF-table row are different numbers: SelectSwapRow
 * and the selection handler convert between them, and the signals carry QSF-table rows.
 */
#include "UF_Swaps.h"

#include "SwapsModels.h"
#include "UiText.h"
#include "WindowSupport.h"

#include <QCoreApplication>
#include <QEvent>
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

// The view does not own its model, so the caller must keep the model alive. setModel also creates
// the selection model that the constructor connects to.
QTableView* MakeGrid(QWidget* parent, const QString& name, QAbstractItemModel* model)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setWordWrap(false);
    grid->horizontalHeader()->setStretchLastSection(false);
    // The row height is worked out once, from the font the grid has now, so the window's font has
    // to be set before its grids are made.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    return grid;
}

// what holds the placeholders of the count, the errors and the warnings.
template <typename Item> QString Summary(const char* what, const std::vector<Item>& items)
{
    const auto count = [&](pinsync::Severity severity) {
        return std::count_if(items.begin(), items.end(), [severity](const Item& item) {
            // The two item types name their severity field differently; only the branch that fits
            // Item is compiled.
            if constexpr (std::is_same_v<Item, pinsync::SwapVerdict>)
                return item.verdict == severity;
            else
                return item.severity == severity;
        });
    };
    // Each arg fills the lowest-numbered placeholder still left, so the calls must follow the
    // order total, errors, warnings. Items of another severity count only in the total.
    return QCoreApplication::translate("TF_Swaps", what)
        .arg(items.size())
        .arg(count(pinsync::Severity::Error))
        .arg(count(pinsync::Severity::Warning));
}

} // namespace

QString SwapsSummary(const std::vector<pinsync::SwapVerdict>& verdicts)
{
    // Swaps judged against nothing are counted apart: no error found is not none there.
    const auto unchecked =
        std::count_if(verdicts.begin(), verdicts.end(), [](const pinsync::SwapVerdict& verdict) {
            return verdict.verdict == pinsync::Severity::Unchecked;
        });
    // One unchecked swap is enough for this form: 5 swaps of which 2 are unchecked give "Свопов:
    // 5, не проверено: 2".
    if (unchecked > 0)
        return QCoreApplication::translate("TF_Swaps", "Свопов: %1, не проверено: %2")
            .arg(verdicts.size())
            .arg(unchecked);
    // The macro only marks the text for translation; Summary looks it up at run time in the same
    // context.
    return Summary(QT_TRANSLATE_NOOP("TF_Swaps", "Свопов: %1, ошибок: %2, предупреждений: %3"),
                   verdicts);
}

QString FindingsSummary(const std::vector<pinsync::BoardFinding>& findings)
{
    return Summary(
        QT_TRANSLATE_NOOP("TF_Swaps", "Замечаний по плате: %1, ошибок: %2, предупреждений: %3"),
        findings);
}

TF_Swaps::TF_Swaps(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("F_Swaps"));
    pinsync::SetUiText(this, "TF_Swaps", QT_TR_NOOP("Проверка свопов"));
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
    // The reasons take the width the other columns leave, cut where they must (the tool tip
    // holds them whole), so that no horizontal scroll bar hides a column.
    SG_Swaps->horizontalHeader()->setSectionResizeMode(pinsync::SwapsModel::Reasons,
                                                       QHeaderView::Stretch);
    B_WriteAccepted = new QPushButton(this);
    B_WriteAccepted->setObjectName(QStringLiteral("B_WriteAccepted"));
    pinsync::SetUiText(B_WriteAccepted, "TF_Swaps", QT_TR_NOOP("Записать принятые"));
    B_CheckBoard = new QPushButton(this);
    B_CheckBoard->setObjectName(QStringLiteral("B_CheckBoard"));
    pinsync::SetUiText(B_CheckBoard, "TF_Swaps", QT_TR_NOOP("Проверить плату"));
    B_SwapsPackage = new QPushButton(this);
    B_SwapsPackage->setObjectName(QStringLiteral("B_SwapsPackage"));
    pinsync::SetUiText(B_SwapsPackage, "TF_Swaps", QT_TR_NOOP("Корпус"));
    pinsync::SetUiToolTip(B_SwapsPackage, "TF_Swaps", QT_TR_NOOP("Свопы на чертеже корпуса"));
    L_BoardSummary = new QLabel(this);
    L_BoardSummary->setObjectName(QStringLiteral("L_BoardSummary"));
    L_BoardSummary->setTextFormat(Qt::PlainText);
    SG_BoardCheck = MakeGrid(this, QStringLiteral("SG_BoardCheck"), m_findings);
    // SetToolTips uses the pointers of the labels, buttons and grids, so it has to wait until they
    // have all been made.
    SetToolTips();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(L_SwapsSummary, 1);
    buttons->addWidget(B_WriteAccepted);
    buttons->addWidget(B_CheckBoard);
    buttons->addWidget(B_SwapsPackage);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    // The tables share the height 3 to 2: of 500 pixels about 300 go to the swaps and 200 to the
    // findings.
    layout->addWidget(SG_Swaps, 3);
    layout->addWidget(L_BoardSummary);
    layout->addWidget(SG_BoardCheck, 2);
    resize(900, 520);

    connect(B_WriteAccepted, &QPushButton::clicked, this, &TF_Swaps::B_WriteAcceptedClick);
    connect(B_CheckBoard, &QPushButton::clicked, this, &TF_Swaps::B_CheckBoardClick);
    // The click is passed straight on as a signal; the window holds no pointer to the package
    // view.
    connect(B_SwapsPackage, &QPushButton::clicked, this, &TF_Swaps::PackageViewRequested);
    // This selection model came with the model set in MakeGrid. Another setModel on the grid would
    // bring a new one, and this connection would no longer follow the table. It fires for a row
    // set by code as well as for one the user picks.
    connect(SG_Swaps->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                const auto& verdicts = m_swaps->Verdicts();
                // The current index is invalid when the table has no current line. What is sent is
                // the verdict's own row: the table's first line may stand for row 17 of the QSF
                // table.
                if (current.isValid() && current.row() < static_cast<int>(verdicts.size()))
                    emit SwapRowSelected(verdicts[static_cast<size_t>(current.row())].row);
            });
}

// One call from the constructor is enough: SetUiToolTip keeps each source text on its control, and
// RetranslateUiTexts shows it again after a language change.
void TF_Swaps::SetToolTips()
{
    // This has to be the context of the captions too, because a control stores a single context
    // for its caption and its tip.
    constexpr char kUi[] = "TF_Swaps";
    pinsync::SetUiToolTip(L_SwapsSummary, kUi,
                          QT_TR_NOOP("Сколько свопов оценено и сколько из них ошибок и "
                                     "предупреждений."));
    pinsync::SetUiToolTip(
        SG_Swaps, kUi,
        QT_TR_NOOP("Каждый своп нижней таблицы главного окна с оценкой по отчёту о пинах и её "
                   "причиной. Отметка в строке принимает своп; выбранный своп обведён на "
                   "чертеже «Корпус»."));
    pinsync::SetUiToolTip(
        B_WriteAccepted, kUi,
        QT_TR_NOOP("Записать рядом с файлом назначений <имя>_new.<расширение>, где изменены "
                   "только принятые свопы; полный путь — в журнале главного окна."));
    pinsync::SetUiToolTip(
        B_CheckBoard, kUi,
        QT_TR_NOOP("Сверить цепи питания и земли платы (список цепей и «DesNameFpga:») с "
                   "ролями шариков в отчёте о пинах; находки — в таблице ниже."));
    pinsync::SetUiToolTip(L_BoardSummary, kUi,
                          QT_TR_NOOP("Сколько замечаний по плате и сколько из них ошибок и "
                                     "предупреждений."));
    pinsync::SetUiToolTip(SG_BoardCheck, kUi,
                          QT_TR_NOOP("Замечания проверки платы: шарик, цепь платы, роль "
                                     "шарика в отчёте и что не так."));
}

// Searches the verdicts for the QSF-table row and takes the first match; if there is none, the
// selection stays as it was.
void TF_Swaps::SelectSwapRow(int qsfRow)
{
    const auto& verdicts = m_swaps->Verdicts();
    for (size_t i = 0; i < verdicts.size(); ++i) {
        if (verdicts[i].row != qsfRow)
            continue;
        const QModelIndex index = m_swaps->index(static_cast<int>(i), 0);
        // The flags replace the old selection with the whole line. A change of line also runs the
        // constructor's handler, so SwapRowSelected goes out; a line that is already current emits
        // nothing, so windows that select in each other do not go round in circles.
        SG_Swaps->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                               | QItemSelectionModel::Rows);
        SG_Swaps->scrollTo(index);
        return;
    }
}

void TF_Swaps::ShowVerdicts(std::vector<pinsync::SwapVerdict> verdicts)
{
    // The text is made before the move below, after which verdicts can no longer be relied on to
    // hold the swaps.
    L_SwapsSummary->setText(SwapsSummary(verdicts));
    m_swaps->SetVerdicts(std::move(verdicts));
    // The widths are fitted once the new data are in. The loop stops before Reasons, whose width
    // comes from its Stretch mode.
    for (int column = 0; column < pinsync::SwapsModel::Reasons; ++column)
        SG_Swaps->resizeColumnToContents(column);
}

void TF_Swaps::ShowFindings(std::vector<pinsync::BoardFinding> findings)
{
    // Counted before the move, as in ShowVerdicts. No column stretches in this table, so the whole
    // of it is fitted to its contents.
    L_BoardSummary->setText(FindingsSummary(findings));
    m_findings->SetFindings(std::move(findings));
    SG_BoardCheck->resizeColumnsToContents();
}

void TF_Swaps::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // No event filter is installed for this window, so the captions and tips are redone here;
        // adding RetranslateOnLanguageChange would do the same work twice.
        pinsync::RetranslateUiTexts(this);
        // The counts shown so far, now in the new language; an empty window stays empty.
        if (!L_SwapsSummary->text().isEmpty())
            L_SwapsSummary->setText(SwapsSummary(m_swaps->Verdicts()));
        if (!L_BoardSummary->text().isEmpty())
            L_BoardSummary->setText(FindingsSummary(m_findings->Findings()));
        // The models are children of the window, but no caption is stored on them here, so the
        // call above passes them by.
        m_swaps->Retranslate();
        m_findings->Retranslate();
    }
    QWidget::changeEvent(event);
}

std::vector<int> TF_Swaps::AcceptedRows() const
{
    return m_swaps->AcceptedRows();
}

void TF_Swaps::B_WriteAcceptedClick()
{
    // The verdicts and the accepted rows are both read at the click, so they describe the same
    // state of the table.
    emit WriteAcceptedRequested(m_swaps->Verdicts(), AcceptedRows());
}

void TF_Swaps::B_CheckBoardClick()
{
    emit CheckBoardRequested();
}
