// Any bytes as a netlist of any dialect: rows or a grammar error, never a crash or a hang.
// The first byte chooses the dialect (its low three bits: 0 to 6 a dialect, 7 the one the
// text tells) and the options (the other bits); the rest is the file. A failed read of a
// dialect other than Tango leaves the table as it was. The bytes read line by line from a
// cursor give the rows or the error of their lines decoded whole.
#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/netlist/NetListReader.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t choice = data[0];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    const QStringList lines = pinsync::DecodeLines(bytes).lines;
    const int dialectBits = choice & 7;
    const pinsync::NetListDialect dialect = dialectBits == 7
                                                ? pinsync::DetectNetListDialect(lines)
                                                : static_cast<pinsync::NetListDialect>(dialectBits);

    pinsync::NetListOptions options;
    const char* filters[] = {"U1", "*", "", "R"};
    options.designatorFilter = QString::fromLatin1(filters[(choice >> 3) & 3]);
    options.equalDesignator = (choice & 0x20) != 0;
    options.withoutRepeats = (choice & 0x40) != 0;
    options.stripSheetPath = (choice & 0x80) != 0;
    options.deleteSubStrings = (choice & 0x40) == 0;
    options.deletionList = {QStringLiteral("FPGA_"), QStringLiteral("/")};

    // A table that already holds a row, as after an earlier read.
    pinsync::PinTable before(pinsync::PinTable::kNetColumns);
    before.SetHeaders(pinsync::NetTableHeaders());
    before.AppendRecord(
        {QString(), QStringLiteral("OLD"), QStringLiteral("U1"), QStringLiteral("A1")});
    pinsync::PinTable table = before;
    try {
        const QString count =
            pinsync::ReadNetList(dialect, lines, QStringLiteral("fuzz.net"), options, table);
        if (count != QString::number(table.RowCount() - 2))
            __builtin_trap();
        for (int row = 1; row < table.RowCount() - 1; ++row) {
            if (table.Cell(0, row) != QString::number(row))
                __builtin_trap();
        }
    } catch (const pinsync::UserError&) {
        if (dialect != pinsync::NetListDialect::Tango && !pinsync::fuzz::SameCells(table, before))
            __builtin_trap();
    }
    if (table.RowCount() < 2)
        __builtin_trap();

    // The row count, or the error with its place.
    const auto outcome = [](const auto& read) -> QString {
        try {
            return read();
        } catch (const pinsync::UserError& error) {
            return QStringLiteral("error ") + error.PlacedText();
        }
    };
    pinsync::PinTable fromLines = before;
    pinsync::PinTable fromBytes = before;
    const QString linesOutcome = outcome([&] {
        return pinsync::ReadNetList(dialect, pinsync::NetListLines(bytes, dialect),
                                    QStringLiteral("fuzz.net"), options, fromLines);
    });
    const QString bytesOutcome = outcome([&] {
        return pinsync::ReadNetListBytes(bytes, dialect, QStringLiteral("fuzz.net"), options,
                                         fromBytes);
    });
    if (bytesOutcome != linesOutcome || !pinsync::fuzz::SameCells(fromBytes, fromLines))
        __builtin_trap();
    return 0;
}
