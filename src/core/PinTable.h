#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pinsync {

// A rectangular table of text cells addressed by (column, row), both from 0. Row 0 holds
// the headers and column 0 the row numbers. The column count is fixed; the row count is
// set freely (new rows come empty, dropped rows are gone). The last row is the blank
// "append row" into which readers write their next record.
class PinTable {
public:
    static constexpr int kNetColumns = 7;
    static constexpr int kQsfColumns = 5;

    explicit PinTable(int colCount, int rowCount = 2);

    int ColCount() const noexcept { return m_colCount; }
    int RowCount() const noexcept { return m_rowCount; }
    // The rows below the header, the append row included.
    int RowsBelowHeader() const noexcept { return m_rowCount > 1 ? m_rowCount - 1 : 0; }
    void SetRowCount(int rowCount);
    // Makes room for rowCount rows without changing the row count (a reader that knows
    // how many rows may come saves the regrowth of a large table), and gives the table its
    // own cells: no write within that room allocates afterwards.
    void Reserve(int rowCount);

    // A position outside the table reads as the empty text.
    const QString& Cell(int col, int row) const noexcept;
    // Writes outside the table have no effect.
    void SetCell(int col, int row, const QString& text);

    // A copy of a table shares its cells with the original until either is written to
    // (an undo step compares a table with its copy from before a command for the price of
    // the cells the command wrote). True while this table and other are such copies.
    bool SharesCellsWith(const PinTable& other) const noexcept
    {
        return m_colCount == other.m_colCount && m_rowCount == other.m_rowCount
               && m_cells.isSharedWith(other.m_cells);
    }

    bool Contains(int col, int row) const noexcept
    {
        return col >= 0 && col < m_colCount && row >= 0 && row < m_rowCount;
    }

    // Empties every cell of row, then puts item k into column k; items past the last
    // column are dropped and an empty item is stored as a single blank.
    void FillRow(int row, const QStringList& items);
    void ClearRow(int row);
    // Empties every data row and leaves the header row and one blank row.
    void ClearGrid();

    // Row 0, as written by the window's constructor or a table file.
    void SetHeaders(const QStringList& headers);

    // The append-row convention: writes items by FillRow into the append row, puts the
    // row's own index into column 0 and adds a new blank append row. Returns the row.
    int AppendRecord(const QStringList& items);
    // For readers that write only some cells of a record (the others keep what the row
    // holds): returns the append row and adds the next blank append row after it. A table
    // below the empty state (fewer than two rows) is brought to it first.
    int TakeAppendRow();

    // A cell that is empty or holds the single blank FillRow stores for an empty item.
    static bool IsBlank(const QString& text) noexcept
    {
        return text.isEmpty() || (text.size() == 1 && text.at(0) == QLatin1Char(' '));
    }

private:
    int m_colCount;
    int m_rowCount = 0;
    QList<QString> m_cells; // row-major, implicitly shared between copies
};

// The headers written into row 0 of the two tables (note the trailing blanks).
QStringList NetTableHeaders();
QStringList QsfTableHeaders();

} // namespace pinsync
