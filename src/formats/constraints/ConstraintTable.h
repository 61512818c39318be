#pragma once

#include "core/PinTable.h"
#include "formats/constraints/ConstraintDocument.h"

#include <QString>

namespace pinsync {

// The reading options the main window reads at the moment of a load (CH_Delete_Skobki).
struct PinNameOptions {
    bool deleteBrackets = false; // the first "[" and then the first "]" go from each signal
};

// A signal as the QSF table holds it.
QString SignalAsRead(const QString& signal, const PinNameOptions& options);

// Appends one QSF-table row per pin assignment, in file order, as the QSF reader does:
// "№" the row, "Pin" the pin, "Signal" the signal.
void AppendAssignmentRows(const ConstraintDocument& document, const PinNameOptions& options,
                          PinTable& qsfTable);

// The I/O standard of each signal: the settings in file order, a later one replacing an
// earlier one; a pattern applies to every signal the file names that it matches.
IoStandards CollectIoStandards(const ConstraintDocument& document, const PinNameOptions& options);

// "*" any run of characters, "?" any one; everything else compared exactly.
bool MatchesPattern(QStringView name, QStringView pattern);

} // namespace pinsync
