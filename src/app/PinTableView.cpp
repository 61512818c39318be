#include "PinTableView.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>

namespace pinsync {

PinTableView::PinTableView(QWidget* parent) : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // Texts wider than their column are cut at the column's edge, not shortened by an
    // ellipsis: the row numbers fill their narrow column exactly.
    setTextElideMode(Qt::ElideNone);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setHighlightSections(false);
    // A click on a column's header selects nothing: the row commands act on the rows the
    // user selected, and a whole column would stand for every row of the table.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setMinimumSectionSize(4);
    UpdateRowHeight();
}

void PinTableView::SetPinModel(PinTableModel* model)
{
    if (m_model != nullptr)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    setModel(model);
    // Connected after setModel, so that it runs after the headers have rebuilt their
    // sections (which forgets hidden rows).
    if (model != nullptr)
        connect(model, &QAbstractItemModel::modelReset, this, &PinTableView::HideHeaderRow);
    HideHeaderRow();
}

void PinTableView::HideHeaderRow()
{
    if (m_model != nullptr && m_model->rowCount() > 0)
        setRowHidden(0, true);
}

TextMeasure PinTableView::Measure() const
{
    return [metrics = QFontMetrics(font())](const QString& text) {
        return metrics.horizontalAdvance(text);
    };
}

void PinTableView::ApplyColumnWidths(const std::vector<std::optional<int>>& widths)
{
    const int columns = m_model ? m_model->columnCount() : 0;
    for (int col = 0; col < columns && col < static_cast<int>(widths.size()); ++col) {
        if (const auto& width = widths[static_cast<size_t>(col)])
            setColumnWidth(col, std::max(*width, 0));
    }
}

void PinTableView::ApplyColumnFit(const ColumnFit& fit)
{
    horizontalHeader()->setDefaultSectionSize(std::max(fit.defaultWidth, 0));
    setColumnWidth(0, std::max(fit.firstColumnWidth, 0));
}

void PinTableView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        UpdateRowHeight();
}

void PinTableView::UpdateRowHeight()
{
    const int height = QFontMetrics(font()).height() + 6;
    verticalHeader()->setMinimumSectionSize(std::min(height, 8));
    verticalHeader()->setDefaultSectionSize(height);
}

} // namespace pinsync
