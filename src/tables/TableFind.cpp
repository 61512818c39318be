#include "tables/TableFind.h"

#include <algorithm>
#include <limits>

namespace pinsync {

namespace {

// Positions are worked in 64 bits so that no step overflows; a position that no scan
// reached is handed back saturated to the 32-bit range.
int Saturated(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

FindResult NotFound(qint64 row, qint64 column)
{
    return {{Saturated(row), Saturated(column)}, false, 0, 0};
}

FindResult Found(int row, int column)
{
    return {{row, column}, true, std::max(row, 1), std::max(column, 1)};
}

} // namespace

bool CellMatches(const PinTable& table, int row, int col, const QString& findText)
{
    if (findText.isEmpty() || !table.Contains(col, row))
        return false;
    return table.CellView(col, row).contains(findText);
}

FindResult FindNext(const PinTable& table, const QString& findText, FindPosition position)
{
    const int rowCount = table.RowCount();
    const int colCount = table.ColCount();
    qint64 row = position.row == rowCount ? 0 : position.row;
    qint64 column = qint64(position.column) + 1;
    if (row >= rowCount)
        return NotFound(row, column); // beyond this table: the scan does not run

    if (!findText.isEmpty()) {
        // Rows above the table and columns left of it hold nothing: the scan would pass
        // them and reach row 0, column 0.
        if (row < 0) {
            row = 0;
            column = 0;
        }
        column = std::max<qint64>(column, 0);
        for (int r = static_cast<int>(row); r < rowCount; ++r, column = 0) {
            for (int c = static_cast<int>(std::min<qint64>(column, colCount)); c < colCount; ++c) {
                if (table.CellView(c, r).contains(findText))
                    return Found(r, c);
            }
        }
    }
    return NotFound(rowCount, 0);
}

FindResult FindPrevious(const PinTable& table, const QString& findText, FindPosition position)
{
    const int rowCount = table.RowCount();
    const int colCount = table.ColCount();
    qint64 row = position.row == 0 ? rowCount : position.row;
    qint64 column = qint64(position.column) - 1;
    if (row <= 0)
        return NotFound(row, column); // nothing above row 0: the scan does not run

    if (!findText.isEmpty()) {
        // Rows below the table and columns right of it hold nothing: the scan would pass
        // them and reach the last row at its last column.
        if (row >= rowCount) {
            row = qint64(rowCount) - 1;
            column = colCount - 1;
        }
        column = std::min<qint64>(column, colCount - 1);
        for (int r = static_cast<int>(row); r > 0; --r, column = colCount - 1) {
            for (int c = static_cast<int>(std::max<qint64>(column, -1)); c >= 0; --c) {
                if (table.CellView(c, r).contains(findText))
                    return Found(r, c);
            }
        }
    }
    return NotFound(0, colCount);
}

} // namespace pinsync
