#pragma once

// Building the two tables for tests and reading them back: rows written cell by cell (an
// empty text stays empty, unlike FillRow), single rows, columns and every cell.

#include "core/PinTable.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pinsync::test {

struct NetRow {
    QString signal;
    QString pin;
    QString designator = QStringLiteral("DD1");
};

struct QsfRow {
    QString pin;
    QString signal;
    QString newPin = {};
};

// A table with its headers and nothing but the blank append row.
inline PinTable EmptyNetTable()
{
    PinTable table(PinTable::kNetColumns);
    table.SetHeaders(NetTableHeaders());
    return table;
}

inline PinTable EmptyQsfTable()
{
    PinTable table(PinTable::kQsfColumns);
    table.SetHeaders(QsfTableHeaders());
    return table;
}

// Data rows 1..n, then the blank append row.
inline PinTable MakeNetTable(const std::vector<NetRow>& rows)
{
    PinTable table(PinTable::kNetColumns, static_cast<int>(rows.size()) + 2);
    table.SetHeaders(NetTableHeaders());
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        table.SetCell(0, row, QString::number(row));
        table.SetCell(1, row, rows[i].signal);
        table.SetCell(2, row, rows[i].designator);
        table.SetCell(3, row, rows[i].pin);
    }
    return table;
}

inline PinTable MakeQsfTable(const std::vector<QsfRow>& rows)
{
    PinTable table(PinTable::kQsfColumns, static_cast<int>(rows.size()) + 2);
    table.SetHeaders(QsfTableHeaders());
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        table.SetCell(0, row, QString::number(row));
        table.SetCell(1, row, rows[i].pin);
        table.SetCell(2, row, rows[i].signal);
        table.SetCell(3, row, rows[i].newPin);
    }
    return table;
}

// The cells of one row, column 0 included.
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

// One column, rows 1 to RowCount - 1 (the append row included).
inline QStringList Column(const PinTable& table, int column)
{
    QStringList cells;
    for (int row = 1; row < table.RowCount(); ++row)
        cells.append(table.Cell(column, row));
    return cells;
}

// Every cell, row by row, header included.
inline QStringList AllCells(const PinTable& table)
{
    QStringList cells;
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int column = 0; column < table.ColCount(); ++column)
            cells.append(table.Cell(column, row));
    }
    return cells;
}

inline const QStringList kBlankQsfRow(PinTable::kQsfColumns, QString());

} // namespace pinsync::test
