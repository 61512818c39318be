#pragma once

// Net tables for the netlist tests: an empty one with its headers, its data rows as lists of
// cells, and a read of a fixture.

#include "core/PinTable.h"
#include "core/TextFile.h"
#include "formats/netlist/NetListReader.h"

#include "TestSupport.h"

#include <vector>

namespace pinsync::test {

inline PinTable EmptyNetTable()
{
    PinTable table(PinTable::kNetColumns);
    table.SetHeaders(NetTableHeaders());
    return table;
}

// The data rows (between the header row and the blank append row), every column.
inline std::vector<QStringList> DataRows(const PinTable& table)
{
    std::vector<QStringList> rows;
    for (int row = 1; row < table.RowCount() - 1; ++row) {
        QStringList cells;
        for (int col = 0; col < table.ColCount(); ++col)
            cells.append(table.Cell(col, row));
        rows.push_back(cells);
    }
    return rows;
}

// Every node of every net: no filter, a row per node.
inline NetListOptions AllNodes()
{
    NetListOptions options;
    options.designatorFilter = QStringLiteral("*");
    options.withoutRepeats = false;
    return options;
}

inline PinTable ReadFixture(const QString& relative, const NetListOptions& options)
{
    PinTable table = EmptyNetTable();
    const QString path = DataPath(relative);
    ReadNetList(LoadLines(path).lines, path, options, table);
    return table;
}

} // namespace pinsync::test
