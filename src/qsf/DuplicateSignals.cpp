#include "qsf/DuplicateSignals.h"

#include "core/U_parsstrings.h"
#include "qsf/QsfColumns.h"

#include <QHash>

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
    QHash<QString, qsizetype> groupOfSignal;
    std::vector<SignalGroup> groups;
    groupOfSignal.reserve(netTable.RowCount());
    for (int r = 1; r < netTable.RowCount(); ++r) {
        const QString& signal = netTable.Cell(kNetSignalColumn, r);
        auto found = groupOfSignal.constFind(signal);
        if (found == groupOfSignal.cend()) {
            found = groupOfSignal.insert(signal, static_cast<qsizetype>(groups.size()));
            groups.push_back(SignalGroup{r, 0});
        }
        ++groups[static_cast<size_t>(*found)].rows;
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
