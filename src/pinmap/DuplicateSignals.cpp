#include "pinmap/DuplicateSignals.h"

#include "core/ColumnViews.h"
#include "core/KeyIndex.h"
#include "core/U_parsstrings.h"

#include <vector>

namespace pinsync {

void CheckDuplicateSignals(const PinTable& netTable, LogSink& log)
{
    // Rows grouped by their exact signal; groups are created in the order of their first
    // rows, which is the order the lines are reported in.
    struct SignalGroup {
        int firstRow = 0;
        int rows = 0;
    };
    TextIndex signalIndex(netTable.RowCount());
    std::vector<SignalGroup> groups;
    const std::vector<int> groupOfRow = signalIndex.AddAll(ColumnViews(netTable, kNetSignalColumn));
    for (int r = 1; r < netTable.RowCount(); ++r) {
        const int groupId = groupOfRow[static_cast<size_t>(r - 1)];
        if (static_cast<size_t>(groupId) == groups.size())
            groups.push_back(SignalGroup{r, 0});
        ++groups[static_cast<size_t>(groupId)].rows;
    }

    for (const SignalGroup& group : groups) {
        if (group.rows < 2)
            continue;
        log.AppendLog(
            QStringLiteral("Sig Name = ") + netTable.Cell(kNetSignalColumn, group.firstRow)
            + QStringLiteral("; Device = ") + netTable.Cell(kNetDesignatorColumn, group.firstRow)
            + QStringLiteral("; Count = ") + NumberToText(group.rows));
    }
}

} // namespace pinsync
