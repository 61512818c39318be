#include "tables/TableDelta.h"

#include <algorithm>

namespace pinsync {

namespace {

// Most cells of a table after a command still share their text with the version before
// it; those compare by their storage alone.
bool SameText(const QString& a, const QString& b) noexcept
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

TableDelta TableDelta::Between(const PinTable& other, const PinTable& current)
{
    TableDelta delta;
    if (other.SharesCellsWith(current))
        return delta;
    const int columns = current.ColCount();
    const int commonRows = std::min(other.RowCount(), current.RowCount());
    for (int row = 0; row < other.RowCount(); ++row) {
        const bool common = row < commonRows;
        for (int col = 0; col < columns; ++col) {
            const QString& text = other.Cell(col, row);
            if (common ? SameText(text, current.Cell(col, row)) : text.isEmpty())
                continue;
            delta.m_cells.push_back({qsizetype(row) * columns + col, text});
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

    // Every allocation comes first, so that a failing one leaves the table as it was.
    std::size_t dropped = 0;
    for (int row = std::min(rows, m_otherRowCount); row < rows; ++row) {
        for (int col = 0; col < columns; ++col)
            dropped += table.Cell(col, row).isEmpty() ? 0 : 1;
    }
    std::vector<KeptCell> kept;
    kept.reserve(std::size_t(firstOtherOnly - m_cells.begin()) + dropped);
    table.Reserve(std::max(rows, m_otherRowCount));

    // The cells both versions have: exchanged.
    for (auto cell = m_cells.begin(); cell != firstOtherOnly; ++cell) {
        if (cell->index < 0)
            continue;
        const int row = int(cell->index / columns);
        const int col = int(cell->index % columns);
        kept.push_back({cell->index, table.Cell(col, row)});
        table.SetCell(col, row, cell->text);
    }
    // The rows only this version has go into the delta, those only the other has come out.
    for (int row = std::min(rows, m_otherRowCount); row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            const QString& text = table.Cell(col, row);
            if (!text.isEmpty())
                kept.push_back({qsizetype(row) * columns + col, text});
        }
    }
    table.SetRowCount(m_otherRowCount);
    for (auto cell = firstOtherOnly; cell != m_cells.end(); ++cell)
        table.SetCell(int(cell->index % columns), int(cell->index / columns), cell->text);

    m_cells = std::move(kept);
    m_otherRowCount = rows;
}

} // namespace pinsync
