// Any bytes as a BDF or BSF: rows, never a crash, a hang or an error. Each element gives one
// row and one log line, and never more elements than half the lines that may open one.
#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/blockfile/BlockPinReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const pinsync::TextLines text = pinsync::DecodeLines(bytes);
    // The first byte chooses how many rows the table already holds: the reader appends.
    const int rowsBefore = size > 0 ? data[0] % 4 : 0;
    pinsync::PinTable table(pinsync::PinTable::kQsfColumns);
    for (int row = 0; row < rowsBefore; ++row)
        table.AppendRecord({QString(), QStringLiteral("pin"), QStringLiteral("x")});
    pinsync::CollectingSink log;
    pinsync::ReadBlockPinLines(text.lines, table, log);

    const int added = table.RowCount() - 2 - rowsBefore;
    const qsizetype openable = std::max<qsizetype>(text.lines.size() - 5, 0);
    if (added < 0 || added != log.logLines.size() || added > (openable + 1) / 2)
        __builtin_trap();
    for (int row = rowsBefore + 1; row < table.RowCount() - 1; ++row) {
        const QString& kind = table.Cell(1, row);
        if (kind != QLatin1String("pin") && kind != QLatin1String("connector"))
            __builtin_trap();
        if (!table.Cell(0, row).isEmpty())
            __builtin_trap();
    }
    return 0;
}
