#pragma once

// Helpers for the tests of the readers that fill the QSF table.

#include "core/PinTable.h"

#include <QString>
#include <QStringList>

namespace pinsync::test {

inline PinTable EmptyQsfTable()
{
    PinTable table(PinTable::kQsfColumns);
    table.SetHeaders(QsfTableHeaders());
    return table;
}

inline QStringList Row(const PinTable& table, int row)
{
    QStringList cells;
    for (int col = 0; col < table.ColCount(); ++col)
        cells.append(table.Cell(col, row));
    return cells;
}

// Every data row, the append row not included.
inline std::vector<QStringList> DataRows(const PinTable& table)
{
    std::vector<QStringList> rows;
    for (int row = 1; row < table.RowCount() - 1; ++row)
        rows.push_back(Row(table, row));
    return rows;
}

inline const QStringList kBlankQsfRow(PinTable::kQsfColumns, QString());

} // namespace pinsync::test
