#include "core/ColumnFit.h"

#include <algorithm>

namespace pinsync {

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
        widths[static_cast<size_t>(col)] = widest + 100;
    }
    return widths;
}

namespace {

int NumberColumnWidth(const PinTable& table, const TextMeasure& measure)
{
    return measure(QString::number(table.RowCount())) + 6;
}

} // namespace

ColumnFit Panel2Resize(const PinTable& netTable, int tableWidth, const TextMeasure& measure)
{
    const int w0 = NumberColumnWidth(netTable, measure);
    return {(tableWidth - w0) / 6, w0};
}

ColumnFit Panel4Resize(const PinTable& qsfTable, int tableWidth, const TextMeasure& measure)
{
    const int w0 = NumberColumnWidth(qsfTable, measure);
    return {(tableWidth - w0 - 50) / 3, w0};
}

} // namespace pinsync
