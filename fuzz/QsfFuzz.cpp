// Any bytes as a QSF: rows or the short-line error, never a crash or a hang. Every location
// line read gives exactly one row, numbered by its row. Read in one pass line by line from
// the bytes, the same rows, log, I/O standards and error as from the decoded lines.
#include "core/LineCursor.h"
#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/qsf/QsfReader.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const pinsync::TextLines text = pinsync::DecodeLines(bytes);
    pinsync::PinTable table(pinsync::PinTable::kQsfColumns);
    pinsync::CollectingSink log;
    pinsync::QsfReadOptions options;
    options.deleteBrackets = size > 0 && (data[0] & 1) != 0;
    pinsync::IoStandards standards;
    const std::optional<QString> error = pinsync::fuzz::PlacedErrorOf([&] {
        pinsync::ReadQsfLines(text.lines, options, table, log);
        standards = pinsync::ReadQsfIoStandards(text.lines, options);
    });
    if (table.RowCount() < 2 || log.logLines.size() > 2)
        __builtin_trap();
    for (int row = 1; row < table.RowCount() - 1; ++row) {
        if (table.Cell(0, row) != QString::number(row))
            __builtin_trap();
    }
    for (int col = 0; col < table.ColCount(); ++col) {
        if (!table.Cell(col, table.RowCount() - 1).isEmpty())
            __builtin_trap();
    }

    pinsync::PinTable streamed(pinsync::PinTable::kQsfColumns);
    pinsync::CollectingSink streamedLog;
    pinsync::IoStandards streamedStandards;
    const std::optional<QString> streamedError = pinsync::fuzz::PlacedErrorOf([&] {
        pinsync::LineCursor lines(bytes);
        streamedStandards = pinsync::ReadQsf(lines, options, streamed, streamedLog);
    });
    if (streamedError != error || streamedLog.logLines != log.logLines
        || !pinsync::fuzz::SameCells(streamed, table)
        || (!error && !(streamedStandards == standards)))
        __builtin_trap();
    return 0;
}
