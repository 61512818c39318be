#pragma once

#include "core/PinTable.h"
#include "core/TextMeasure.h"

#include <optional>
#include <vector>

namespace pinsync {

// New width per column: the widest text of the column (header included) plus 100, or
// nothing (the column keeps its width) where the header cell is empty.
std::vector<std::optional<int>> AutoSizeColumns(const PinTable& table, const TextMeasure& measure);

// The fit of Panel2Resize and Panel4Resize: every column but 0 gets the default width.
struct ColumnFit {
    int defaultWidth = 0;
    int firstColumnWidth = 0;
};

// Net table: (W - w0) / 6; QSF table: (W - w0 - 50) / 3; w0 = width of the row count's
// decimal text plus 6. Division truncates toward zero.
ColumnFit Panel2Resize(const PinTable& netTable, int tableWidth, const TextMeasure& measure);
ColumnFit Panel4Resize(const PinTable& qsfTable, int tableWidth, const TextMeasure& measure);

} // namespace pinsync
