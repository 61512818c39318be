#pragma once

#include "core/PinTable.h"
#include "core/TableColumns.h"

#include <QStringView>

#include <vector>

namespace pinsync {

// Views of the cells of one column from row 1 to RowCount - 1 (the append row included):
// element i is row i + 1. They stay valid while those cells are not written.
std::vector<QStringView> ColumnViews(const PinTable& table, int column);

// The same cells in lower case (LowerCase), stored one after another in a single buffer
// with a view of each, so that a column of 10^5 rows costs no string per cell.
class LowerCaseColumn {
public:
    LowerCaseColumn(const PinTable& table, int column);
    const std::vector<QStringView>& Views() const noexcept { return m_views; }

private:
    std::vector<char16_t> m_buffer;
    std::vector<QStringView> m_views;
};

} // namespace pinsync
