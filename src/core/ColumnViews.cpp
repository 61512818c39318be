#include "core/ColumnViews.h"

namespace pinsync {

std::vector<QStringView> ColumnViews(const PinTable& table, int column)
{
    std::vector<QStringView> views;
    views.reserve(static_cast<size_t>(table.RowsBelowHeader()));
    for (int row = 1; row < table.RowCount(); ++row)
        views.emplace_back(table.CellView(column, row));
    return views;
}

} // namespace pinsync
