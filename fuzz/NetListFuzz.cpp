// Any bytes as a netlist: rows or one of the reader's errors, never a crash or a hang.
#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/netlist/TangoNetList.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const pinsync::TextLines text = pinsync::DecodeLines(bytes);
    for (const char* filter : {"U1", "*", ""}) {
        pinsync::PinTable table(pinsync::PinTable::kNetColumns);
        pinsync::NetListOptions options;
        options.designatorFilter = QString::fromLatin1(filter);
        options.equalDesignator = size % 2 == 0;
        options.withoutRepeats = size % 3 == 0;
        options.deleteSubStrings = true;
        options.deletionList = {QStringLiteral("FPGA_"), QStringLiteral("-")};
        try {
            pinsync::LoadNetList(text.lines, options, table);
        } catch (const pinsync::UserError&) {
        }
        if (table.RowCount() < 2)
            __builtin_trap();
    }
    return 0;
}
