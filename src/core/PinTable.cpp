#include "core/PinTable.h"

#include <algorithm>

namespace pinsync {

namespace {
const QString kEmpty;
const QString kSingleBlank = QStringLiteral(" ");
} // namespace

PinTable::PinTable(int colCount, int rowCount) : m_colCount(std::max(colCount, 1))
{
    SetRowCount(rowCount);
}

void PinTable::SetRowCount(int rowCount)
{
    m_rowCount = std::max(rowCount, 0);
    m_cells.resize(qsizetype(m_rowCount) * m_colCount);
}

void PinTable::Reserve(int rowCount)
{
    if (rowCount > m_rowCount)
        m_cells.reserve(qsizetype(rowCount) * m_colCount);
    m_cells.detach();
}

const QString& PinTable::Cell(int col, int row) const noexcept
{
    if (!Contains(col, row))
        return kEmpty;
    return m_cells[qsizetype(row) * m_colCount + col];
}

void PinTable::SetCell(int col, int row, const QString& text)
{
    if (!Contains(col, row))
        return;
    m_cells[qsizetype(row) * m_colCount + col] = text;
}

void PinTable::ClearRow(int row)
{
    if (row < 0 || row >= m_rowCount)
        return;
    auto first = m_cells.begin() + qsizetype(row) * m_colCount;
    std::for_each(first, first + m_colCount, [](QString& cell) { cell.clear(); });
}

void PinTable::FillRow(int row, const QStringList& items)
{
    if (row < 0 || row >= m_rowCount)
        return;
    ClearRow(row);
    const int count = static_cast<int>(std::min<qsizetype>(items.size(), m_colCount));
    for (int col = 0; col < count; ++col)
        SetCell(col, row, items.at(col).isEmpty() ? kSingleBlank : items.at(col));
}

void PinTable::ClearGrid()
{
    SetRowCount(std::min(m_rowCount, 1));
    SetRowCount(2);
}

void PinTable::SetHeaders(const QStringList& headers)
{
    for (int col = 0; col < m_colCount; ++col)
        SetCell(col, 0, col < headers.size() ? headers.at(col) : QString());
}

int PinTable::TakeAppendRow()
{
    if (m_rowCount < 2)
        SetRowCount(2);
    const int row = m_rowCount - 1;
    SetRowCount(row + 2);
    return row;
}

int PinTable::AppendRecord(const QStringList& items)
{
    const int row = TakeAppendRow();
    FillRow(row, items);
    SetCell(0, row, QString::number(row));
    return row;
}

QStringList NetTableHeaders()
{
    return {QStringLiteral("№"),          QStringLiteral("Signal "),
            QStringLiteral("Designator"), QStringLiteral("Pin "),
            QStringLiteral("Part Name"),  QStringLiteral("Description Pin"),
            QStringLiteral("Type Pin")};
}

QStringList QsfTableHeaders()
{
    return {QStringLiteral("№"), QStringLiteral("Pin"), QStringLiteral("Signal"),
            QStringLiteral("New Pin"), QStringLiteral("Type Pin")};
}

} // namespace pinsync
