#include "pinmap/DuplicateSignals.h"

#include "core/ColumnViews.h"
#include "core/KeyIndex.h"
#include "core/U_parsstrings.h"

#include <QCoreApplication>

#include <vector>

namespace pinsync {

std::vector<DuplicateSignal> FindDuplicateSignals(const PinTable& netTable)
{
    // Rows grouped by their exact signal; groups are numbered in the order of their first
    // rows, which is the order they are reported in. Rows are gathered only for the groups
    // that repeat, so a table of distinct signals allocates nothing per row.
    TextIndex signalIndex(netTable.RowCount());
    const std::vector<int> groupOfRow = signalIndex.AddAll(ColumnViews(netTable, kNetSignalColumn));
    std::vector<int> rowsInGroup;
    for (const int group : groupOfRow) {
        if (static_cast<size_t>(group) == rowsInGroup.size())
            rowsInGroup.push_back(0);
        ++rowsInGroup[static_cast<size_t>(group)];
    }
    std::vector<int> duplicateOfGroup(rowsInGroup.size(), -1);
    std::vector<DuplicateSignal> duplicates;
    for (size_t i = 0; i < groupOfRow.size(); ++i) {
        const auto group = static_cast<size_t>(groupOfRow[i]);
        if (rowsInGroup[group] < 2)
            continue;
        const int row = static_cast<int>(i) + 1;
        if (duplicateOfGroup[group] < 0) {
            duplicateOfGroup[group] = static_cast<int>(duplicates.size());
            duplicates.push_back({netTable.Cell(kNetSignalColumn, row), {}});
            duplicates.back().rows.reserve(static_cast<size_t>(rowsInGroup[group]));
        }
        duplicates[static_cast<size_t>(duplicateOfGroup[group])].rows.push_back(row);
    }
    return duplicates;
}

void CheckDuplicateSignals(const PinTable& netTable, LogSink& log)
{
    for (const DuplicateSignal& duplicate : FindDuplicateSignals(netTable)) {
        const int firstRow = duplicate.rows.front();
        log.AppendLog(QCoreApplication::translate("pinsync::DuplicateSignals",
                                                  "Sig Name = %1; Device = %2; Count = %3")
                          .arg(duplicate.signal, netTable.Cell(kNetDesignatorColumn, firstRow),
                               NumberToText(static_cast<qint64>(duplicate.rows.size()))));
    }
}

} // namespace pinsync
