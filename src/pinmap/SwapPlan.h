#pragma once

#include "core/LineEdits.h"
#include "core/PinTable.h"
#include "pinmap/SwapVerdicts.h"

#include <QString>

#include <vector>

namespace pinsync {

// Why a swap is left out of the file written; None for a swap that is written.
enum class SwapSkip {
    None,
    NotAccepted, // the user did not accept it
    SameBall,    // another accepted swap goes to the same ball: neither is written
    PinHeld,     // its new ball stays held by a row that keeps its pin
    Exchange,    // one member of its exchange or cycle is not written, so none is
};

// The stable name of a skip for scripts: "not-accepted", "same-ball", "pin-held", "exchange";
// empty for None.
QString SwapSkipCode(SwapSkip skip);

// One judged swap and what the plan does with it.
struct PlannedSwap {
    SwapVerdict swap;
    SwapSkip skip = SwapSkip::None;
    QString reason; // why it is skipped, in the user's language; empty when written

    bool Written() const noexcept { return skip == SwapSkip::None; }
};

// What a write of the accepted swaps puts into the assignment file: the judged swaps in
// their order, each written or skipped with its reason.
struct SwapPlan {
    std::vector<PlannedSwap> swaps;

    int WrittenCount() const;
    // The QSF-table rows whose "New Pin" the file takes, for the dialect's minimal patch.
    RowFilter WrittenRows() const;
};

// Decides which of the judged swaps are written, so that the file never puts two signals on
// one ball:
// - a swap whose row acceptedRows lacks is skipped (not accepted);
// - two or more accepted swaps onto one ball are all skipped;
// - then, until none is left, a swap onto a ball that a row of the table keeps ("Pin" of a
//   row that is not written: no swap, or a skipped one) is skipped; so an exchange or a
//   cycle is written whole or not at all, and the skip of its members names the member that
//   stays.
// Balls are compared ignoring letter case and outer blanks. The table gives the other rows'
// pins; judged must describe it (the verdicts of the table as it is).
SwapPlan BuildSwapPlan(const PinTable& qsfTable, const std::vector<SwapVerdict>& judged,
                       const std::vector<int>& acceptedRows);

// The log line of one swap: "Записан своп led[0]: 5 → 6" or "Пропущен своп led[0]: 5 → 6 —
// <reason>", in the user's language.
QString PlannedSwapLine(const PlannedSwap& planned);

} // namespace pinsync
