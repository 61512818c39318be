/*
 * Builds one judged board for the picture tests. JudgeBga484 reads the package, net list and
 * assignment files, matches the two tables and judges the swaps, and JudgedBoard::Layout turns the
 * stored results into a PackageLayout on request.
 */
#pragma once

// The package of the 484-ball BGA fixture with the board's swaps judged, as the window and
// the command line build it.

#include "core/Sinks.h"
#include "formats/PinAssignmentFiles.h"
#include "formats/netlist/TangoNetList.h"
#include "formats/package/PackageFile.h"
#include "pictures/PackageLayout.h"
#include "pinmap/PinCorrespondence.h"
#include "pinmap/SwapVerdicts.h"

#include "TestSupport.h"

namespace pinsync::test {

struct JudgedBoard {
    PackageData package;
    PinTable netTable{PinTable::kNetColumns};
    PinAssignmentFile assignments;
    std::vector<SwapVerdict> verdicts;

    // The sources take the addresses of this board's own members, so the board has to live until
    // BuildPackageLayout returns.
    PackageLayout Layout() const
    {
        PackageSources sources;
        sources.package = &package;
        sources.netTable = &netTable;
        sources.designator = QStringLiteral("U1");
        sources.qsfTable = &assignments.table;
        sources.verdicts = &verdicts;
        return BuildPackageLayout(sources);
    }
};

inline JudgedBoard JudgeBga484()
{
    JudgedBoard board;
    board.package = LoadPackageData(DataPath(QStringLiteral("pictures/bga484.pin")));
    NetListOptions options;
    options.designatorFilter = QStringLiteral("U1");
    options.equalDesignator = true;
    options.withoutRepeats = false;
    // The table gets its column headers before the net list's rows are read into it.
    board.netTable.SetHeaders(NetTableHeaders());
    LoadNetListFile(DataPath(QStringLiteral("pictures/bga484.net")), options, board.netTable);
    CollectingSink log;
    board.assignments =
        ReadPinAssignmentFile(DataPath(QStringLiteral("pictures/bga484.qsf")), {}, log);
    // This step takes both tables, so it follows both reads. The verdicts come last, from the same
    // assignment table that is handed over here.
    BuildPinCorrespondence(board.netTable, board.assignments.table, log);
    board.verdicts = JudgeSwaps(board.assignments.table, board.package,
                                SwapJudgeInputs{board.assignments.ioStandards, {}, nullptr});
    return board;
}

} // namespace pinsync::test
