#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace pinsync {

// What a ball of the package is for, the same words for every vendor.
enum class BallRole {
    UserIo,      // an I/O the design may place a signal on (it may double as VREF, ...)
    BankSupply,  // the I/O supply of its bank: VCCO_<bank>, VCCIO<n>
    Power,       // every other supply: VCCINT, VCCAUX, VCCBRAM, VCC, MGTAVCC, ...
    Ground,      // GND, VSS, VSSIO, GNDADC
    NoConnect,   // NC
    Dedicated,   // a dedicated configuration or JTAG pin: DONE, CCLK, TCK, PROGRAM_B, ...
    Transceiver, // a serial transceiver's data or reference clock pin: MGT..., HDRX..., REFCLK...
    Analog,      // the analog inputs of the on-chip ADC: VP, VN, VREFP, DXP, ...
    Reserved,    // do-not-use, RESERVED, RSVD: a ball the board must leave as the vendor says
};

// The leg of a differential pair: AMD's P and N, Lattice's True and Comp, Intel's p and (n).
enum class PairLeg { None, P, N };

// Which kind of file the package data came from.
enum class PackageFileKind {
    QuartusPinReport, // Quartus <project>.pin
    AmdPackageText,   // AMD <device><package>pkg.txt of the 7 series, columns in blanks
    AmdPackageCsv,    // the same for UltraScale and UltraScale+, as CSV
    VivadoPortTable,  // Vivado's I/O port table (write_csv)
    LatticePinout,    // Lattice family pinout CSV, one package chosen
};

// One ball of the package.
struct PackageBall {
    int line = 0;         // line of the file it was read from, from 1
    QString location;     // as the vendor writes it: "A5", "AB12", "23"
    QString function;     // the vendor's pin name: "IO_L1P_T0_34", "PL11A", "VCCIO3", "led[0]"
    QString dualFunction; // Lattice's dual functions ("PCLKT7_0", "D7/IO7"); else empty
    BallRole role = BallRole::UserIo;
    QString bank;   // "34", "7", "3B"; empty when the ball belongs to none
    QString ioType; // AMD's I/O type ("HR", "HP", "HD"); else empty
    PairLeg leg = PairLeg::None;
    QString partner;            // location of the pair's other leg; empty when none is bonded
    bool clockCapable = false;  // MRCC, SRCC, GC, HDGC, PCLK..., GPLL..._IN
    bool vref = false;          // doubles as the bank's VREF input
    bool configuration = false; // doubles as a configuration pin (D00_MOSI, FCS_B, MCLK, ...)
    bool dqs = false;           // a DQS strobe pin of a memory byte group
    QString signal;             // the signal the file places on it (port table, pin report)
    QString ioStandard;         // that signal's I/O standard where the file names one
    PairLeg signalLeg = PairLeg::None; // the leg the file names the signal as (DiffPair Type)
    QString pairSignal;                // the signal of the other leg where the file names one
    QString direction;     // the signal's direction where the file names one: "input", "output",
                           // "bidir" (lower case, the port table's IN/OUT/INOUT read as these)
    bool unusedIo = false; // an I/O the compile left unused and parked: Quartus's RESERVED...,
                           // GND* (may go to ground), GND+ (an input tied low)
    std::optional<int> supplyMillivolts; // a supply ball's own voltage where the file states it
};

// A bank of the package: its name and its supply voltage where the file states one.
struct PackageBank {
    QString name;
    std::optional<int> millivolts; // from the file; nothing when it is silent
    int voltageLine = 0;           // the line that stated it, 0 when none did
};

// The package data of an FPGA, vendor-neutral. A value: its members are Qt's implicitly
// shared containers, so a copy costs a few reference counts until one side writes. The
// readers fill balls and banks and call Index() once; the lookups read only the index.
class PackageData {
public:
    PackageFileKind kind = PackageFileKind::QuartusPinReport;
    QString source;           // the file it came from, for messages
    QString design;           // the compiled design the file reports on (.pin CHIP); else empty
    QString device;           // "xc7a100t", "ECP5U-85", "EP4CE6E22C8"; empty when unnamed
    QString package;          // "fgg484", "CABGA381"; empty when the file does not name it
    QList<PackageBall> balls; // in the file's order
    // Every differential pair of the package is named, used or not (package files, port
    // tables, pinouts); a pin report names only the pairs its compile used.
    bool everyPairNamed = true;
    QList<PackageBank> banks; // every bank a ball or a voltage names, in order of first mention

    // Builds the lookups from balls and banks; every bank a ball names is added to banks
    // (without a voltage) when the reader did not list it.
    void Index();

    // The ball at a location, letter case ignored; nullptr when the package has none.
    const PackageBall* Ball(QStringView location) const;
    // Indexes into balls of the balls of a bank (supplies included), in file order; bank
    // names compared ignoring letter case.
    const QList<int>& BallsOfBank(QStringView bank) const;
    // Indexes into balls of the bank's supply balls (role BankSupply).
    const QList<int>& SupplyBallsOfBank(QStringView bank) const;
    // The bank's voltage where the file states one.
    std::optional<int> BankMillivolts(QStringView bank) const;
    // The bank of that name, or nullptr.
    const PackageBank* Bank(QStringView bank) const;

private:
    QHash<QString, int> m_ballByLocation; // upper-case location -> index into balls
    QHash<QString, int> m_bankByName;     // upper-case bank -> index into banks
    QList<QList<int>> m_bankBalls;        // per index into banks
    QList<QList<int>> m_bankSupplies;     // per index into banks
};

// The role's name in the program's words, for the log and the package view.
QString RoleText(BallRole role);

} // namespace pinsync
