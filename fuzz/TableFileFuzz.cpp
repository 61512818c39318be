// Any bytes as a TLB table file, then the loaded table through what users do next: saved
// again and turned into block diagrams in both modes. Errors are the listed ones; no
// crash, hang or undefined behaviour.
#include "core/Sinks.h"
#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/blockfile/BdfDocument.h"
#include "formats/tlb/TableFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = pinsync::DecodeLines(bytes).lines;
    for (int columns : {pinsync::PinTable::kNetColumns, pinsync::PinTable::kQsfColumns}) {
        pinsync::PinTable table(columns);
        pinsync::CollectingSink log;
        int currentRow = 0;
        try {
            currentRow = pinsync::ReadTableFileLines(lines, table, log);
        } catch (const pinsync::UserError&) {
        }
        // What is saved reads back as the same cells (every line break as CR LF).
        pinsync::PinTable again(columns);
        log.logLines.clear();
        pinsync::ReadTableFileLines(pinsync::TableFileLines(table, 0), again, log);
        if (again.RowCount() != table.RowCount() + 2 || !log.logLines.isEmpty())
            __builtin_trap();

        pinsync::BdfOptions options;
        options.typeColumn = columns == pinsync::PinTable::kNetColumns ? pinsync::kNetTypeColumn
                                                                       : pinsync::kQsfTypeColumn;
        options.bus = true;
        options.deleteSubStrings = true;
        options.deletionList = {QStringLiteral("FPGA_")};
        options.deleteDifferential = true;
        options.withConnects = size % 2 == 0;
        options.anyTypePin = size % 3 == 0;
        const auto measure = [](const QString& text) { return static_cast<int>(7 * text.size()); };
        for (pinsync::BdfMode mode : {pinsync::BdfMode::NetTable, pinsync::BdfMode::QsfTable}) {
            options.mode = mode;
            try {
                pinsync::BuildBdf(table, options, measure);
            } catch (const pinsync::UserError&) {
            }
        }
        (void)currentRow;
    }
    return 0;
}
