#pragma once

#include "core/PinTable.h"

namespace pinsync {

// For readers that write only some cells of a record (the others keep what the row holds):
// returns the append row and adds the next blank append row after it. A table below the
// empty state (fewer than two rows) is brought to it first.
inline int TakeAppendRow(PinTable& table)
{
    if (table.RowCount() < 2)
        table.SetRowCount(2);
    const int row = table.RowCount() - 1;
    table.SetRowCount(row + 2);
    return row;
}

} // namespace pinsync
