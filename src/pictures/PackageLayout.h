#pragma once

#include "core/PinTable.h"
#include "formats/package/PackageData.h"
#include "pinmap/Severity.h"
#include "pinmap/SwapVerdicts.h"

#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace pinsync {

// The side of a numbered package a pin sits on, counted counter-clockwise from pin 1's.
enum class PackageSide { None = -1, Left = 0, Bottom = 1, Right = 2, Top = 3 };

// What a ball is for, as the package view colours it.
enum class DrawnRole {
    UserIo,
    Power,
    Ground,
    NoConnect,     // NC, and balls to leave as the vendor says (DNU, RSVD)
    UnusedIo,      // an I/O the compile parked
    Configuration, // dedicated configuration and JTAG, and I/Os serving the configuration
    Special,       // transceivers and the analog inputs
};

struct DrawnBall {
    QString name; // the location: "A5", "AA12", "23", "EPAD"
    DrawnRole role = DrawnRole::UserIo;
    int bank = -1;  // index into PackageLayout::banks; -1 when the ball has none
    QString usage;  // the vendor's pin name: "IO_L1P_T0_34", "VCCIO3", a signal of the .pin
    QString net;    // the board's net on the ball
    QString signal; // the FPGA project's signal on the ball
    QPointF center;
    PackageSide side = PackageSide::None; // perimeter: its side; None on a grid
    int number = 0;                       // perimeter: the pin's place counted from pin 1
};

struct DrawnBank {
    QString name;    // "3", "3B"
    QString voltage; // "2.5 V", empty when the package data does not tell
};

// One swap: a QSF-table row whose "New Pin" moves its signal from one ball to another.
struct SwapArrow {
    int qsfRow = 0;
    int from = -1; // ball indices; a swap whose ball the package lacks draws no arrow
    int to = -1;
    Severity verdict = Severity::Ok;
    QString signal;
};

// One line of the legend: a bank's colour, a role's colour or a verdict's arrow.
struct LegendEntry {
    enum class Kind { Bank, Role, Verdict };
    Kind kind = Kind::Bank;
    int index = 0; // the bank's index, the DrawnRole or the Severity as a number
    QString text;
};

enum class PackageShape {
    Grid,      // BGA: lettered rows, numbered columns
    Perimeter, // QFP, QFN: numbered pins around four sides
};

// The package drawn: where every ball sits, its role and bank, and the swaps between
// balls. Scene units; one ball pitch is kPitch.
struct PackageLayout {
    static constexpr double kPitch = 24;

    PackageShape shape = PackageShape::Grid;
    QString title;                // design and device, or where the balls came from
    std::vector<DrawnBall> balls; // package data order, then balls the tables add
    std::vector<DrawnBank> banks; // package data order
    QStringList rows;             // grid: row names top to bottom (A, B, ..., AA)
    QStringList columns;          // grid: column numbers left to right
    std::array<int, 4> sides{};   // perimeter: pins on the left, bottom, right, top side
    std::vector<int> others;      // balls that fit neither: below the body, or EPAD
    std::vector<SwapArrow> arrows;
    std::vector<LegendEntry> legendEntries;
    QRectF body;          // the package outline
    QRectF legend;        // where the legend goes
    double textScale = 1; // the legend and the title grow with a large package
    QRectF bounds;        // everything drawn

    // The ball whose disc holds the point, or -1.
    int BallAt(QPointF point) const;
    // The ball of that location, letter case ignored, or -1.
    int BallNamed(const QString& name) const;
    // The arrows starting or ending at a ball, in arrow order.
    std::vector<int> ArrowsOfBall(int ball) const;
    // The arrow of a QSF-table row, or -1.
    int ArrowOfRow(int qsfRow) const;
    // The exposed pads of a numbered package (a name holding "PAD", as "EPAD"): counted
    // apart, so that a 144-pin QFP with its pad reads "144 pins and an exposed pad".
    int ExposedPadCount() const;
    double BallRadius() const { return kPitch * 0.4; }

    // Called once the balls have their centres: the lookups of BallAt and BallNamed.
    void Index();

private:
    QHash<QString, int> m_byName;
    QMultiHash<qint64, int> m_byCell;
};

// Where the view's balls come from. Without package data the balls are those the tables name:
// the net table's pins of the designator (every row when it is empty), the QSF table's
// "Pin" and "New Pin".
struct PackageSources {
    const PackageData* package = nullptr;
    const PinTable* netTable = nullptr;
    QString designator;
    const PinTable* qsfTable = nullptr;
    // The judged swaps; without them every "New Pin" of the QSF table is an unchecked swap.
    const std::vector<SwapVerdict>* verdicts = nullptr;
};

PackageLayout BuildPackageLayout(const PackageSources& sources);

// "A" < "B" < ... < "Y" < "AA" < "AB": the order of a package's row names.
bool RowNameLess(const QString& a, const QString& b);

} // namespace pinsync
