#pragma once

#include "core/PinTable.h"
#include "formats/package/PackageData.h"
#include "pinmap/BankSupplies.h"
#include "pinmap/Severity.h"

#include <QString>

#include <vector>

namespace pinsync {

// One thing the board check found about one ball of the FPGA.
struct BoardFinding {
    Severity severity = Severity::Warning;
    QString ball; // the location
    QString net;  // the net, empty when the ball is on none
    QString text; // a short sentence naming ball, net and why
};

// Checks the board's connections of the FPGA against its package data, of any vendor.
// boardNodes is a net table that holds every node of the netlist (read with the designator
// filter "*" and repeats kept), so that a net's other nodes are known; fpgaDesignator picks
// the FPGA's nodes (letter case ignored). Findings come in the package's ball order:
// - error: a supply ball sits on a net whose name states a voltage other than its own (a
//   bank's supply ball: the bank's voltage as the file states it; another: the file's
//   voltage for the ball);
// - error, at a bank's first supply ball: the file states no voltage for the bank and the
//   names of the nets on its supply balls state several;
// - warning: a ball the file places a signal on is on no net or on a net with no other node;
//   a ground ball is on a net whose name has neither GND nor VSS in it; an I/O the compile
//   left unused (RESERVED..., GND*, GND+) or a reserved ball is on a net with other nodes,
//   except nets whose name starts with NC, balls whose name asks for ground (GND*, GND+,
//   RSVDGND) on a ground net, and reserved balls the vendor ties to a supply (RSVDVCC...);
// then, in netlist order, an error for every FPGA node whose ball the package data lacks
// (the data of another device, or a cut file, is no clean board).
std::vector<BoardFinding> CheckBoard(const PinTable& boardNodes, const QString& fpgaDesignator,
                                     const PackageData& package);

// Every node of the netlist at netListPath (net names as written, no deletion list): the
// table the board check and the banks' board voltages read. Throws the reader's errors.
PinTable LoadBoardNodes(const QString& netListPath);

// The board check of files: the netlist at netListPath against package. Throws the readers'
// errors.
std::vector<BoardFinding> CheckBoardFiles(const QString& netListPath, const QString& fpgaDesignator,
                                          const PackageData& package);

} // namespace pinsync
