// Any text pasted into either table, and the copy of what it gave: never a crash; the
// table keeps its columns and every row below the header carries its number.
#include "core/PinTable.h"
#include "core/U_parsstrings.h"
#include "tables/ClipboardText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (int columns : {pinsync::PinTable::kNetColumns, pinsync::PinTable::kQsfColumns}) {
        pinsync::PinTable table(columns);
        pinsync::PasteTableText(text, table);
        if (table.RowCount() < 2 || table.ColCount() != columns)
            __builtin_trap();
        if (table.RowCount() > 2) {
            for (int row = 1; row < table.RowCount(); ++row) {
                if (table.Cell(0, row) != pinsync::NumberToText(row))
                    __builtin_trap();
            }
        }
        pinsync::PinTable again(columns);
        pinsync::PasteTableText(pinsync::CopyTableText(table), again);
    }
    return 0;
}
