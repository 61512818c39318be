#include "ColumnFit.h"

#include <algorithm>

namespace pinsync {

namespace {

// What a column gets beyond its widest text when the table is fitted to its contents.
constexpr int kAutoSizeMargin = 100;
// What the number column gets beyond the width of the row count's text.
constexpr int kNumberColumnMargin = 6;
// The net table's six columns after the number column share its width.
constexpr int kNetSharedColumns = 6;
// The QSF table's width, less this for the vertical scroll bar, is shared by three columns.
constexpr int kQsfScrollBarReserve = 50;
constexpr int kQsfSharedColumns = 3;

} // namespace

std::vector<std::optional<int>> AutoSizeColumns(const PinTable& table, const TextMeasure& measure)
{
    std::vector<std::optional<int>> widths(static_cast<size_t>(table.ColCount()));
    for (int col = 0; col < table.ColCount(); ++col) {
        if (table.Cell(col, 0).isEmpty())
            continue;
        int widest = 0;
        for (int row = 0; row < table.RowCount(); ++row) {
            const QString& text = table.Cell(col, row);
            if (!text.isEmpty())
                widest = std::max(widest, measure(text));
        }
        widths[static_cast<size_t>(col)] = widest + kAutoSizeMargin;
    }
    return widths;
}

namespace {

int NumberColumnWidth(const PinTable& table, const TextMeasure& measure)
{
    return measure(QString::number(table.RowCount())) + kNumberColumnMargin;
}

} // namespace

ColumnFit Panel2Resize(const PinTable& netTable, int tableWidth, const TextMeasure& measure)
{
    const int w0 = NumberColumnWidth(netTable, measure);
    return {(tableWidth - w0) / kNetSharedColumns, w0};
}

ColumnFit Panel4Resize(const PinTable& qsfTable, int tableWidth, const TextMeasure& measure)
{
    const int w0 = NumberColumnWidth(qsfTable, measure);
    return {(tableWidth - w0 - kQsfScrollBarReserve) / kQsfSharedColumns, w0};
}

} // namespace pinsync
