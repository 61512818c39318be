// Any bytes as a netlist: rows or one of the reader's errors, never a crash or a hang. Read
// line by line from the bytes, the same rows and the same error as from the decoded lines.
#include "core/LineCursor.h"
#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/netlist/TangoNetList.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const pinsync::TextLines text = pinsync::DecodeLines(bytes);
    for (const char* filter : {"U1", "*", ""}) {
        pinsync::PinTable table(pinsync::PinTable::kNetColumns);
        pinsync::PinTable streamed(pinsync::PinTable::kNetColumns);
        pinsync::NetListOptions options;
        options.designatorFilter = QString::fromLatin1(filter);
        options.equalDesignator = size % 2 == 0;
        options.withoutRepeats = size % 3 == 0;
        options.deleteSubStrings = true;
        options.deletionList = {QStringLiteral("FPGA_"), QStringLiteral("-")};
        const std::optional<QString> error =
            pinsync::fuzz::PlacedErrorOf([&] { pinsync::LoadNetList(text.lines, options, table); });
        const std::optional<QString> streamedError = pinsync::fuzz::PlacedErrorOf([&] {
            pinsync::LineCursor lines(bytes);
            pinsync::LoadNetList(lines, options, streamed);
        });
        if (table.RowCount() < 2 || error != streamedError
            || !pinsync::fuzz::SameCells(table, streamed))
            __builtin_trap();
    }
    return 0;
}
