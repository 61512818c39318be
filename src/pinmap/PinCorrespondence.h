#pragma once

#include "core/PinTable.h"
#include "core/Sinks.h"
#include "core/UserError.h"

#include <QString>

namespace pinsync {

// The renaming options the main window reads at the moment the command runs.
struct RenameOptions {
    bool addPinName = false; // CH_AddPinName
    QString pinNamePrefix;   // LE_AddPinName, used as typed (no trimming)
};

// "Количество свопированных пинов = " and the count: the one log line of both commands.
QString SwappedPinsLine(qint64 count);

// The correspondence: every pair of a net row and a QSF row (rows 1 to RowCount - 1 of both
// tables, the blank append rows included) whose signals are equal with letter case ignored
// and whose pins differ exactly is counted, and the QSF row's "New Pin" gets the net pin;
// when several net rows pair with one QSF row, the last of them in net-table order decides.
// A pair whose pins agree leaves "New Pin" as it was. Logs SwappedPinsLine and returns the
// count. The cost grows linearly with the rows of both tables. One table passed as both is
// read as it was before the command.
qint64 BuildPinCorrespondence(const PinTable& netTable, PinTable& qsfTable, LogSink& log);

// The renaming: every pair of a net row and a QSF row whose pins are equal with letter case
// ignored (a QSF pin that is empty or a single blank pairs with nothing) is counted, and the
// QSF row's "Signal" becomes the net signal, after the prefix when addPinName is set; the last
// paired net row in net-table order decides. Logs SwappedPinsLine and returns the count.
qint64 RenameQsfSignals(const PinTable& netTable, PinTable& qsfTable, const RenameOptions& options,
                        LogSink& log);

} // namespace pinsync
