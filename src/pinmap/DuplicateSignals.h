#pragma once

#include "core/PinTable.h"
#include "core/Sinks.h"
#include "core/UserError.h"

#include <vector>

namespace pinsync {

// A signal that more than one net row carries: its rows in table order.
struct DuplicateSignal {
    QString signal;
    std::vector<int> rows;
};

// Every signal carried by more than one of rows 1 to RowCount - 1 (the blank append row
// included, signals compared exactly), in the order of their first rows.
std::vector<DuplicateSignal> FindDuplicateSignals(const PinTable& netTable);

// The duplicate-signal check: for every signal that more than one net row carries (rows 1 to
// RowCount - 1, the blank append row included, signals compared exactly), one log line
// "Sig Name = <signal>; Device = <designator>; Count = <rows>" with the signal and
// designator of its first row, in the order of those first rows. Nothing else is logged.
void CheckDuplicateSignals(const PinTable& netTable, LogSink& log);

} // namespace pinsync
