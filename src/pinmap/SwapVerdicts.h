#pragma once

#include "core/PinTable.h"
#include "core/SignalIoStandards.h"
#include "formats/pinreport/PinReport.h"
#include "pinmap/Severity.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pinsync {

// The judgement of one swap: a QSF-table row whose "New Pin" is filled.
struct SwapVerdict {
    int row = 0;        // the QSF-table row
    QString signal;     // "Signal"
    QString oldPin;     // "Pin"
    QString newPin;     // "New Pin"
    QString oldBank;    // the old ball's bank in the report, empty when unknown
    QString newBank;    // the new ball's bank
    QString ioStandard; // the standard judged by, empty when none is known
    Severity verdict = Severity::Ok;
    QStringList reasons; // short sentences: errors first, then warnings, then notes
};

// Judges every swap of the QSF table (rows 1 to RowCount - 1 whose "New Pin" is neither empty
// nor a single blank), in table order, against the pin report. A signal's I/O standard comes
// from ioStandards (signal -> standard, as the assignment file gives it), else from the
// report's row of its old ball; its direction from that row.
// - error: the new ball is not in the report; it is no I/O ball (power, ground, NC, DNU, a
//   dedicated configuration or JTAG pin, no bank); its bank's VCCIO is not the voltage the
//   standard needs; another row of the table ends on the same ball; it is the negative leg
//   of a pair that stays where it is.
// - warning: a differential pair's polarity turns over (a positive leg lands on a ball the
//   report names as a pair's "(n)" leg, or the reverse); the standard or the new bank's
//   VCCIO is unknown; the old ball has no row; the new ball serves the configuration, is an
//   unused input (GND+) for an output, or is a ball no row of the table holds ("Pin") where
//   the report names a signal the table lacks.
// - ok: otherwise. A change of bank is stated in every verdict ("банк 7 → 6").
// A ball some row holds is free when that row moves away, whatever the report calls its
// occupant; a negative leg is taken while the row on its positive leg stays there.
// Balls are compared ignoring letter case.
std::vector<SwapVerdict> JudgeSwaps(const PinTable& qsfTable, const PinReport& report,
                                    const IoStandards& ioStandards);

// The swaps of the QSF table as JudgeSwaps lists them, judged against nothing: every verdict
// Severity::Unchecked, no reasons, the standard as ioStandards gives it. What is shown and
// written without package data.
std::vector<SwapVerdict> UncheckedSwaps(const PinTable& qsfTable, const IoStandards& ioStandards);

// The rows a user accepts unless told otherwise: every swap that is not an error (an
// unchecked one included).
std::vector<int> AcceptedByDefault(const std::vector<SwapVerdict>& verdicts);

} // namespace pinsync
