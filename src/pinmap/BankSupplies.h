#pragma once

#include "core/PinTable.h"
#include "formats/package/PackageData.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace pinsync {

// The voltages a net's name states, in millivolts, in the order written: "3V3", "+3.3V",
// "VCC1V8", "2,5V", "1V35", "5V" (digits, then "V" or a point or comma and digits then "V").
std::vector<int> VoltagesInNetName(QStringView name);

// The FPGA's balls as the board connects them: per ball its nets, per net its count of
// distinct nodes. Made from a net table that holds every node of the netlist (read with the
// designator filter "*" and repeats kept).
struct BoardNets {
    QHash<QString, int> nodesOfNet;         // net -> distinct nodes
    QHash<QString, QStringList> netsOfBall; // upper-case FPGA ball -> its nets, in order
    std::vector<std::pair<QString, QString>> fpgaNodes; // (ball, net) in netlist order

    // The nets on a ball, letter case of the ball ignored.
    QStringList NetsOf(QStringView ball) const;
};
BoardNets CollectBoardNets(const PinTable& boardNodes, const QString& fpgaDesignator);

// Where a bank's voltage was learnt.
enum class BankVoltageSource {
    None,  // neither the package data nor the board tells it
    File,  // the package data states it (the .pin VCCIO list, the port table's Board Voltage)
    Board, // the names of the nets the board puts on the bank's supply balls
};

// One bank's I/O supply.
struct BankSupply {
    QString bank;
    std::optional<int> millivolts; // what the swap judge reads; nothing when unknown
    BankVoltageSource source = BankVoltageSource::None;
    QStringList nets;               // the board's nets on the bank's supply balls, in order
    std::vector<int> netMillivolts; // the distinct voltages their names state, in order met
    // The board states several voltages on the bank's supply balls (the file states none):
    // an error of the board, and the judge takes the bank's voltage as unknown.
    bool Conflict() const { return source == BankVoltageSource::None && netMillivolts.size() > 1; }
};

// The I/O supply of every bank of the package: the voltage the package data states, else the
// one voltage the names of the board's nets on the bank's supply balls state.
class BankSupplies {
public:
    BankSupplies() = default;
    // board may be null: then only the package data speaks.
    BankSupplies(const PackageData& package, const BoardNets* board);

    std::optional<int> Millivolts(QStringView bank) const;
    // The bank of that name (letter case ignored), or nullptr.
    const BankSupply* Find(QStringView bank) const;
    // Every bank of the package, in its order.
    const std::vector<BankSupply>& Banks() const { return m_banks; }

private:
    std::vector<BankSupply> m_banks;
    QHash<QString, int> m_byName; // upper-case bank -> index
};

// "3.3 V, 2.5 V": voltages for a message.
QString VoltagesText(const std::vector<int>& millivolts);

} // namespace pinsync
