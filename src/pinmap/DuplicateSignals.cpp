#include "pinmap/DuplicateSignals.h"

#include "core/ColumnViews.h"
#include "core/KeyIndex.h"
#include "core/U_parsstrings.h"

#include <vector>

namespace pinsync {

std::vector<DuplicateSignal> FindDuplicateSignals(const PinTable& netTable)
{
    // Rows grouped by their exact signal; groups are created in the order of their first
    // rows, which is the order they are reported in.
    TextIndex signalIndex(netTable.RowCount());
    std::vector<std::vector<int>> groups;
    const std::vector<int> groupOfRow = signalIndex.AddAll(ColumnViews(netTable, kNetSignalColumn));
    for (int r = 1; r < netTable.RowCount(); ++r) {
        const auto groupId = static_cast<size_t>(groupOfRow[static_cast<size_t>(r - 1)]);
        if (groupId == groups.size())
            groups.emplace_back();
        groups[groupId].push_back(r);
    }
    std::vector<DuplicateSignal> duplicates;
    for (std::vector<int>& rows : groups) {
        if (rows.size() >= 2)
            duplicates.push_back({netTable.Cell(kNetSignalColumn, rows.front()), std::move(rows)});
    }
    return duplicates;
}

void CheckDuplicateSignals(const PinTable& netTable, LogSink& log)
{
    for (const DuplicateSignal& duplicate : FindDuplicateSignals(netTable)) {
        const int firstRow = duplicate.rows.front();
        log.AppendLog(QStringLiteral("Sig Name = ") + duplicate.signal
                      + QStringLiteral("; Device = ")
                      + netTable.Cell(kNetDesignatorColumn, firstRow) + QStringLiteral("; Count = ")
                      + NumberToText(static_cast<qint64>(duplicate.rows.size())));
    }
}

} // namespace pinsync
