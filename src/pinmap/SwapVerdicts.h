#pragma once

#include "core/PinTable.h"
#include "core/SignalIoStandards.h"
#include "formats/package/PackageData.h"
#include "pinmap/BankSupplies.h"
#include "pinmap/Severity.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace pinsync {

// Why a swap got its verdict. The code is stable (the command-line tool prints it, scripts
// read it); the text is a short sentence in the current language.
struct SwapReason {
    Severity severity = Severity::Ok;
    QString code;
    QString text;

    friend bool operator==(const SwapReason&, const SwapReason&) = default;
};

// The reason codes, one set for every vendor's package data.
namespace reason {
inline constexpr char kNotIo[] = "not_io";                       // error
inline constexpr char kTaken[] = "taken";                        // error
inline constexpr char kBankVoltage[] = "bank_voltage";           // error
inline constexpr char kPairPolarity[] = "pair_polarity";         // warning
inline constexpr char kPairSplit[] = "pair_split";               // warning
inline constexpr char kClockCapable[] = "clock_capable";         // warning
inline constexpr char kVrefBall[] = "vref_ball";                 // warning
inline constexpr char kConfigBall[] = "config_ball";             // warning
inline constexpr char kUnknownVoltage[] = "unknown_voltage";     // warning
inline constexpr char kUnknownStandard[] = "unknown_standard";   // warning
inline constexpr char kTakenInReport[] = "taken_in_report";      // warning
inline constexpr char kOldNotInPackage[] = "old_not_in_package"; // warning
inline constexpr char kUnusedInput[] = "unused_input";           // warning
inline constexpr char kBankChange[] = "bank_change";             // note
} // namespace reason

// The judgement of one swap: a QSF-table row whose "New Pin" is filled.
struct SwapVerdict {
    int row = 0;        // the QSF-table row
    QString signal;     // "Signal"
    QString oldPin;     // "Pin"
    QString newPin;     // "New Pin"
    QString oldBank;    // the old ball's bank in the package data, empty when unknown
    QString newBank;    // the new ball's bank
    QString ioStandard; // the standard judged by, empty when none is known
    Severity verdict = Severity::Ok;
    std::vector<SwapReason> reasons; // errors first, then warnings, then notes

    // The reasons' sentences, in order.
    QStringList ReasonTexts() const;
    // The reasons' codes, in order.
    QStringList ReasonCodes() const;
};

// What the judge reads beside the QSF table and the package data.
struct SwapJudgeInputs {
    // Each signal's I/O standard as the assignment file gives it.
    IoStandards ioStandards;
    // The ports the assignment file declares clocks, lower case (DeclaredClockPorts).
    QSet<QString> clockPorts;
    // The board's nets on the FPGA's balls, for the banks whose voltage the package data does
    // not state; null when no netlist is at hand.
    const BoardNets* board = nullptr;
};

// Judges every swap of the QSF table (rows 1 to RowCount - 1 whose "New Pin" is neither empty
// nor a single blank), in table order, against the package data of any vendor. A signal's
// I/O standard comes from the inputs, else from the package data's signal on its old ball;
// its direction from that ball where the file names one (else it is judged as an output).
// - error not_io: the new ball is not in the package or is no user I/O (a supply, ground,
//   NC, reserved, dedicated configuration or JTAG, transceiver or analog ball, or an I/O of
//   no bank); taken: another row ends on the ball, or the ball is the other leg of a pair a
//   differential signal holds alone; bank_voltage: the bank's voltage is not the one the
//   standard needs.
// - warning pair_polarity: a differential signal (by its standard, or named a pair's leg by
//   the file or by its name) lands on the opposite leg; pair_split: its two halves no longer
//   sit on one pair, or the new ball is in none (told where the data names every pair);
//   clock_capable: a clock (declared, or a name holding CLK or CLOCK) leaves a clock-capable ball
//   for one that is not; vref_ball, config_ball: the new ball doubles as VREF or a configuration
//   pin and the old one did not; unknown_voltage, unknown_standard; taken_in_report: a ball no row
//   holds carries a signal of the file the table lacks; old_not_in_package; unused_input: an output
//   onto a ball the compile tied as an unused input (GND+).
// - note bank_change: the bank changes.
// A ball some row holds is free when that row moves away. Balls are compared ignoring letter
// case. Bank voltages: BankSupplies of the package and inputs.board.
std::vector<SwapVerdict> JudgeSwaps(const PinTable& qsfTable, const PackageData& package,
                                    const SwapJudgeInputs& inputs);

// The swaps of the QSF table as JudgeSwaps lists them, judged against nothing: every verdict
// Severity::Unchecked, no reasons, the standard as ioStandards gives it. What is shown and
// written without package data.
std::vector<SwapVerdict> UncheckedSwaps(const PinTable& qsfTable, const IoStandards& ioStandards);

// The rows a user accepts unless told otherwise: every swap that is not an error (an
// unchecked one included).
std::vector<int> AcceptedByDefault(const std::vector<SwapVerdict>& verdicts);

} // namespace pinsync
