#pragma once

#include "core/CaseFolded.h"
#include "core/PinTable.h"
#include "core/TableColumns.h"

#include <QStringView>

#include <vector>

namespace pinsync {

// Views of the cells of one column from row 1 to RowCount - 1 (the append row included):
// element i is row i + 1. They stay valid while those cells are not written.
std::vector<QStringView> ColumnViews(const PinTable& table, int column);

// Key i of the same cells compared with letter case ignored, for KeyIndex::AddEach and
// FindEach over RowsBelowHeader() keys: no copy of the column is made.
inline auto CaseFoldedCells(const PinTable& table, int column)
{
    return [&table, column](size_t i) {
        return CaseFolded{table.CellView(column, static_cast<int>(i) + 1)};
    };
}

} // namespace pinsync
