// Any bytes as a netlist: rows or one of the reader's errors, never a crash or a hang. Read
// line by line from the bytes, the same rows and the same error as from the decoded lines.
#include "core/LineCursor.h"
#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/netlist/TangoNetList.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace {

// The rows and the error's placed text of one read.
std::optional<QString> Read(const std::function<void()>& read)
{
    try {
        read();
    } catch (const pinsync::UserError& error) {
        return error.PlacedText();
    }
    return std::nullopt;
}

bool SameCells(const pinsync::PinTable& a, const pinsync::PinTable& b)
{
    if (a.RowCount() != b.RowCount() || a.ColCount() != b.ColCount())
        return false;
    for (int row = 0; row < a.RowCount(); ++row) {
        for (int col = 0; col < a.ColCount(); ++col) {
            if (a.Cell(col, row) != b.Cell(col, row))
                return false;
        }
    }
    return true;
}

} // namespace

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
            Read([&] { pinsync::LoadNetList(text.lines, options, table); });
        const std::optional<QString> streamedError = Read([&] {
            pinsync::LineCursor lines(bytes);
            pinsync::LoadNetList(lines, options, streamed);
        });
        if (table.RowCount() < 2 || error != streamedError || !SameCells(table, streamed))
            __builtin_trap();
    }
    return 0;
}
