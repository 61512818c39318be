#include "tables/TableDelta.h"

#include <algorithm>

namespace pinsync {

TableDelta TableDelta::Between(const PinTable& other, const PinTable& current)
{
    TableDelta delta;
    if (other.SharesCellsWith(current))
        return delta;
    const int columns = current.ColCount();
    const int commonRows = std::min(other.RowCount(), current.RowCount());
    // A column both versions still share compares by its storage alone.
    std::vector<bool> shared(static_cast<size_t>(columns));
    for (int col = 0; col < columns; ++col)
        shared[static_cast<size_t>(col)] = other.SharesColumnWith(col, current);
    for (int row = 0; row < other.RowCount(); ++row) {
        const bool common = row < commonRows;
        for (int col = 0; col < columns; ++col) {
            if (common && shared[static_cast<size_t>(col)])
                continue;
            const QStringView text = other.CellView(col, row);
            if (common ? text == current.CellView(col, row) : text.isEmpty())
                continue;
            delta.m_cells.push_back({qsizetype(row) * columns + col, text.toString()});
        }
    }
    delta.m_otherRowCount = other.RowCount();
    delta.m_changed = !delta.m_cells.empty() || other.RowCount() != current.RowCount();
    return delta;
}

void TableDelta::Swap(PinTable& table)
{
    if (!m_changed)
        return;
    const int columns = table.ColCount();
    const int rows = table.RowCount();
    const qsizetype commonCells = qsizetype(std::min(rows, m_otherRowCount)) * columns;
    const auto firstOtherOnly =
        std::lower_bound(m_cells.begin(), m_cells.end(), commonCells,
                         [](const KeptCell& cell, qsizetype index) { return cell.index < index; });

    // The other version is built in a copy that shares the table's columns, so that a
    // failing allocation leaves the table and the delta as they were.
    PinTable other = table;
    std::vector<KeptCell> kept;
    kept.reserve(std::size_t(firstOtherOnly - m_cells.begin()));

    // The cells both versions have: exchanged.
    for (auto cell = m_cells.begin(); cell != firstOtherOnly; ++cell) {
        if (cell->index < 0)
            continue;
        const int row = int(cell->index / columns);
        const int col = int(cell->index % columns);
        kept.push_back({cell->index, table.Cell(col, row)});
        other.SetCell(col, row, cell->text);
    }
    // The rows only this version has go into the delta, those only the other has come out.
    for (int row = std::min(rows, m_otherRowCount); row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            const QStringView text = table.CellView(col, row);
            if (!text.isEmpty())
                kept.push_back({qsizetype(row) * columns + col, text.toString()});
        }
    }
    other.SetRowCount(m_otherRowCount);
    for (auto cell = firstOtherOnly; cell != m_cells.end(); ++cell)
        other.SetCell(int(cell->index % columns), int(cell->index / columns), cell->text);

    table = std::move(other);
    m_cells = std::move(kept);
    m_otherRowCount = rows;
}

} // namespace pinsync
