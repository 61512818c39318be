#pragma once

#include "core/PinTable.h"
#include "formats/pinreport/PinReport.h"
#include "pinmap/Severity.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace pinsync {

// One thing the board check found about one ball of the FPGA.
struct BoardFinding {
    Severity severity = Severity::Warning;
    QString ball; // the location
    QString net;  // the net, empty when the ball is on none
    QString text; // a short sentence naming ball, net and why
};

// The voltages a net's name states, in millivolts, in the order written: "3V3", "+3.3V",
// "VCC1V8", "2,5V", "1V35", "5V" (digits, then "V" or a point or comma and digits then "V").
std::vector<int> VoltagesInNetName(QStringView name);

// Checks the board's connections of the FPGA against its pin report. boardNodes is a net
// table that holds every node of the netlist (read with the designator filter "*" and
// repeats kept), so that a net's other nodes are known; fpgaDesignator picks the FPGA's
// nodes (letter case ignored). Findings come in the report's ball order:
// - error: a power ball sits on a net whose name states a voltage other than its own (a
//   VCCIO ball: its bank's VCCIO; another: the report's Voltage);
// - warning: a signal's ball is on no net or on a net with no other node; a ground ball is
//   on a net whose name has neither GND nor VSS in it; an unused ball (RESERVED..., GND*,
//   GND+) or a DNU ball is on a net with other nodes, except nets whose name starts with NC
//   and GND* or GND+ balls on a ground net, which the report's legend allows;
// then, in netlist order, an error for every FPGA node whose ball the report does not have
// (a report of another device, or a cut one, is no clean board).
std::vector<BoardFinding> CheckBoard(const PinTable& boardNodes, const QString& fpgaDesignator,
                                     const PinReport& report);

// The board check of files: every node of the netlist at netListPath (net names as written,
// no deletion list) against the report at reportPath. Throws the readers' errors.
std::vector<BoardFinding> CheckBoardFiles(const QString& netListPath, const QString& fpgaDesignator,
                                          const QString& reportPath);

} // namespace pinsync
