// The banks' voltages from the package data and the board's supply nets, and the board check
// on AMD and Lattice package data.
#include "pinmap/BankSupplies.h"
#include "formats/package/PackageFile.h"
#include "pinmap/BoardCheck.h"

#include "TableBuilders.h"
#include "TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace pinsync {
namespace {

using test::MakeNetTable;
using test::NetRow;

// Decodes the literal as UTF-8, which the Russian finding texts below need to compare equal.
QString S(const char* text)
{
    return QString::fromUtf8(text);
}

// Takes net, pin, designator in the order of NetRow's own fields. The designator defaults to U1,
// the part under test, so only nodes of other parts have to name theirs.
NetRow Node(const char* net, const char* pin, const char* designator = "U1")
{
    return NetRow{S(net), S(pin), S(designator)};
}

// The package name matters for files that describe several packages, such as the Lattice one; the
// other callers leave it empty.
PackageData Load(const char* relative, const QString& packageName = QString())
{
    return LoadPackageData(test::DataPath(S(relative)), packageName);
}

// The file is read on the first call and kept for the rest of the run. The case tables below store
// references to this data, so it has to be a static and not a temporary.
const PackageData& AmdText()
{
    static const PackageData data = Load("package/vendor/xc7s15_hr_banks_pkg.txt");
    return data;
}

const PackageData& PortTable()
{
    static const PackageData data = Load("package/vendor/ports_two_banks.csv");
    return data;
}

// The first call loads both packages from the same file, whichever one is asked for. A name other
// than TQFP144 gives the CABGA256.
const PackageData& Lattice(const QString& packageName)
{
    static const PackageData bga = Load("package/vendor/lfe5u_two_packages.csv", S("CABGA256"));
    static const PackageData qfp = Load("package/vendor/lfe5u_two_packages.csv", S("TQFP144"));
    return packageName == u"TQFP144" ? qfp : bga;
}

// Checks which source wins for a bank's voltage: the package file if it states one, otherwise the
// board's supply nets if they agree on one, otherwise none. The nets are reported in each case
// with a board, even when they do not decide the voltage.
TEST(BankSuppliesTest, FileFirstThenTheBoardsNets)
{
    struct Case {
        const char* what;
        const PackageData& data;
        // Empty means no board at all, which reaches BankSupplies as a null pointer, and not a
        // board without nodes.
        std::optional<std::vector<NetRow>> board;
        const char* bank;
        std::optional<int> millivolts;
        BankVoltageSource source;
        // A net that feeds several balls is listed once: C1 and C2 both on +2V5 give one entry.
        QStringList nets;
        // Holds distinct voltages, not one for each net: VCC1V8 and +1.8V are two nets but give
        // the single value 1800.
        std::vector<int> netMillivolts;
        // True only where the board's own nets disagree. Bank 14 of the port table has 3300 from
        // the file and 2500 from its net, yet that is no conflict here; the board check reports it
        // instead.
        bool conflict;
    };
    // Bank 14's supply balls on nets naming 2.5 V, bank 15's on 1.8 V ones.
    const std::vector<NetRow> portBoard = {Node("+2V5", "C1"), Node("+2V5", "C2"),
                                           Node("VCC1V8", "F1"), Node("+1.8V", "F2")};
    // 7 series: bank 14 on 3.3 V, bank 15's two supply balls on two voltages, bank 0 on a
    // net that names none.
    const std::vector<NetRow> amdBoard = {Node("+3V3", "C3"), Node("+3V3", "C4"),
                                          Node("+1V8", "F1"), Node("+3V3", "F2"),
                                          Node("VCCO_CFG", "G1")};
    // In the 7 series conflict case F1 is on +1V8 and F2 on +3V3, so netMillivolts is {1800,
    // 3300}. Neither value is preferred: the voltage stays empty, the source is None and
    // Conflict() is true. A net such as VCCO_CFG also leaves the voltage empty, but without a
    // conflict, since it adds no value to the list.
    const Case cases[] = {
        {"the file's voltage beats the board's nets",
         PortTable(),
         portBoard,
         "14",
         3300,
         BankVoltageSource::File,
         {S("+2V5")},
         {2500},
         false},
        {"the board's voltage where the file is silent",
         PortTable(),
         portBoard,
         "15",
         1800,
         BankVoltageSource::Board,
         {S("VCC1V8"), S("+1.8V")},
         {1800},
         false},
        {"the file's voltage without a board",
         PortTable(),
         std::nullopt,
         "0",
         3300,
         BankVoltageSource::File,
         {},
         {},
         false},
        {"no board, a silent file",
         PortTable(),
         std::nullopt,
         "15",
         std::nullopt,
         BankVoltageSource::None,
         {},
         {},
         false},
        {"one voltage on every supply ball",
         AmdText(),
         amdBoard,
         "14",
         3300,
         BankVoltageSource::Board,
         {S("+3V3")},
         {3300},
         false},
        {"two voltages on one bank",
         AmdText(),
         amdBoard,
         "15",
         std::nullopt,
         BankVoltageSource::None,
         {S("+1V8"), S("+3V3")},
         {1800, 3300},
         true},
        {"a supply net that names no voltage",
         AmdText(),
         amdBoard,
         "0",
         std::nullopt,
         BankVoltageSource::None,
         {S("VCCO_CFG")},
         {},
         false},
        {"a bank with no supply ball",
         AmdText(),
         amdBoard,
         "216",
         std::nullopt,
         BankVoltageSource::None,
         {},
         {},
         false},
        {"Lattice VCCIO balls",
         Lattice(S("CABGA256")),
         std::vector<NetRow>{Node("VCCIO2_2V5", "F3"), Node("VCCIO2_2V5", "F4")},
         "2",
         2500,
         BankVoltageSource::Board,
         {S("VCCIO2_2V5")},
         {2500},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared outside the if below because BankSupplies is given its address; the nets must
        // still exist while the supplies are queried.
        std::optional<BoardNets> board;
        if (c.board)
            board = CollectBoardNets(MakeNetTable(*c.board), S("U1"));
        const BankSupplies supplies(c.data, board ? &*board : nullptr);
        const BankSupply* supply = supplies.Find(S(c.bank));
        // Find has to return an entry even for a bank whose voltage is unknown, such as 216 with
        // no supply ball. The assertion ends the test on null, before the pointer is dereferenced.
        ASSERT_NE(supply, nullptr);
        EXPECT_EQ(supply->bank, S(c.bank));
        EXPECT_EQ(supply->millivolts, c.millivolts);
        // The lookup by name must give the same answer as the bank's entry, including an empty
        // one.
        EXPECT_EQ(supplies.Millivolts(S(c.bank)), c.millivolts);
        EXPECT_EQ(supply->source, c.source);
        EXPECT_EQ(supply->nets, c.nets);
        EXPECT_EQ(supply->netMillivolts, c.netMillivolts);
        EXPECT_EQ(supply->Conflict(), c.conflict);
    }
}

// Without a board the banks still come from the package data alone. The order is that of the
// package and not sorted, so 0 stands after 15, and bank 216 is listed although it has no supply
// ball. An unknown bank gives a null pointer or an empty optional, not an error.
TEST(BankSuppliesTest, EveryBankOfThePackageInItsOrder)
{
    const BankSupplies supplies(AmdText(), nullptr);
    QStringList banks;
    for (const BankSupply& supply : supplies.Banks())
        banks.append(supply.bank);
    EXPECT_EQ(banks, QStringList({S("14"), S("15"), S("0"), S("216")}));
    EXPECT_EQ(supplies.Find(u"99"), nullptr);
    EXPECT_EQ(supplies.Millivolts(u"99"), std::nullopt);
}

// Turns the findings into text with one line each, so that a failed comparison prints them
// readably. The order of the findings counts, and no findings give an empty string.
QString Describe(const std::vector<BoardFinding>& findings)
{
    QStringList lines;
    for (const BoardFinding& f : findings)
        lines.append(SeverityText(f.severity) + u'|' + f.ball + u'|' + f.net + u'|' + f.text);
    return lines.join(u'\n');
}

// Every signal of the port table on a net with a connector's pin beside it.
std::vector<NetRow> PortTableSignals()
{
    std::vector<NetRow> nodes;
    int pin = 0;
    for (const PackageBall& ball : PortTable().balls) {
        // Balls without a signal, the supply and ground ones among them, are left to the test,
        // which puts them on nets of its own choice.
        if (ball.signal.isEmpty())
            continue;
        const QString net = ball.signal.toUpper();
        nodes.push_back(NetRow{net, ball.location, S("U1")});
        // The second node keeps the net from having the FPGA's ball as its only node, which the
        // board check would warn about. The counter gives each connector node its own pin number.
        nodes.push_back(NetRow{net, QString::number(++pin), S("J1")});
    }
    return nodes;
}

// Runs the whole board check on package data of other vendors. A bank whose voltage the file
// leaves open is judged by whether its supply nets agree; one with a voltage in the file has each
// supply ball compared with that value.
TEST(BoardCheckTest, AmdAndLatticePackageData)
{
    struct Case {
        const char* what;
        const PackageData& data;
        std::vector<NetRow> board;
        std::vector<BoardFinding> findings;
    };
    std::vector<NetRow> portBoard = PortTableSignals();
    // Only C1 is wrong here: its net says 2500 mV while the file gives bank 14 3300 mV, and C2 on
    // +3V3 fits. Bank 15 has no voltage in the file, so F1 and F2 need only agree, and both are on
    // 1.8 V.
    for (const NetRow& supply : {Node("+2V5", "C1"), Node("+3V3", "C2"), Node("+1V8", "F1"),
                                 Node("+1V8", "F2"), Node("+3V3", "G1"), Node("GND", "H1")})
        portBoard.push_back(supply);
    // Two voltages on one bank make one finding, not one for each ball: it carries the first ball,
    // F1 or F3, and both net names joined by a comma.
    const Case cases[] = {
        {"7 series: a clean board",
         AmdText(),
         {Node("+3V3", "C3"), Node("+3V3", "C4"), Node("+1V8", "F1"), Node("+1V8", "F2"),
          Node("GND", "J3"), Node("GND", "J4"), Node("LED", "A1"), Node("LED", "1", "R1")},
         {}},
        {"7 series: a bank's supply balls on two voltages",
         AmdText(),
         {Node("+3V3", "C3"), Node("+3V3", "C4"), Node("+1V8", "F1"), Node("+3V3", "F2")},
         {{Severity::Error, S("F1"), S("+1V8, +3V3"),
           S("Банк 15 питают цепи разных напряжений: +1V8, +3V3 (1.8 V, 3.3 V).")}}},
        {"7 series: a ball the package lacks",
         AmdText(),
         {Node("+3V3", "C3"), Node("LED", "Z9"), Node("LED", "1", "R1")},
         {{Severity::Error, S("Z9"), S("LED"), S("Пина Z9 (цепь LED) нет в данных корпуса.")}}},
        {"port table: a VCCO on a net of another voltage than the file's",
         PortTable(),
         portBoard,
         {{Severity::Error, S("C1"), S("+2V5"),
           S("Пин C1 (VCCO_14) на цепи +2V5 (2.5 V), а банк 14 питается 3.3 V.")}}},
        {"Lattice: a bank's supply balls on two voltages",
         Lattice(S("CABGA256")),
         {Node("+3V3", "F1"), Node("+3V3", "F2"), Node("2.5V", "F3"), Node("3.3V", "F4"),
          Node("+3V3", "F5")},
         {{Severity::Error, S("F3"), S("2.5V, 3.3V"),
           S("Банк 2 питают цепи разных напряжений: 2.5V, 3.3V (2.5 V, 3.3 V).")}}},
        // The board names the balls of the CABGA256 while the TQFP144 was chosen.
        {"Lattice: the balls of another package",
         Lattice(S("TQFP144")),
         {Node("+3V3", "130"), Node("LED", "A2"), Node("LED", "1", "R1")},
         {{Severity::Error, S("A2"), S("LED"), S("Пина A2 (цепь LED) нет в данных корпуса.")}}},
    };
    // Both sides go through Describe, so severity, ball, net, text and order must all match.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Describe(CheckBoard(MakeNetTable(c.board), S("U1"), c.data)),
                  Describe(c.findings));
    }
}

// A real open board (its FPGA a CABGA381 ECP5) against the vendor's family pinout, both read
// in place: every I/O bank's voltage is learnt from the board's VCCIO nets, and the board has
// no finding.
TEST(BoardCheckTest, RealBoardAgainstItsFamilyPinout)
{
    const QString pinout = test::CorpusPath(S("pinouts/ECP5U85Pinout.csv"));
    const QString netList = test::CorpusPath(S("netlists/ulx3s_kicad_d.net"));
    // The corpus files may be absent from a machine, and then the test is skipped and does not
    // fail.
    if (!QFile::exists(pinout) || !QFile::exists(netList))
        GTEST_SKIP() << "no corpus at " << pinout.toStdString();
    const PackageData package = LoadPackageData(pinout, S("CABGA381"));
    const PinTable nodes = LoadBoardNodes(netList);
    const BoardNets board = CollectBoardNets(nodes, S("U1"));
    const BankSupplies supplies(package, &board);
    // Each bank becomes one string of name, millivolts and nets. A bank without a voltage shows a
    // dash, and one without nets ends in a space, hence "40 - ".
    QStringList voltages;
    for (const BankSupply& supply : supplies.Banks())
        voltages.append(supply.bank + u' '
                        + (supply.millivolts ? QString::number(*supply.millivolts) : S("-")) + u' '
                        + supply.nets.join(u','));
    // Bank 40 is the JTAG bank: no VCCIO ball of its own.
    EXPECT_EQ(voltages, QStringList({"7 3300 +3V3", "6 3300 +3V3", "8 3300 +3V3", "40 - ",
                                     "3 3300 +3V3", "2 3300 +3V3", "1 3300 +3V3", "0 3300 +3V3"}));
    // Shows that the FPGA's nodes were really found under U1, so that the voltages and the empty
    // list of findings rest on a full board.
    EXPECT_GT(board.fpgaNodes.size(), 300u);
    EXPECT_EQ(Describe(CheckBoard(nodes, S("U1"), package)), QString());
    // Against another package of the same pinout the board's balls do not fit.
    const std::vector<BoardFinding> wrong =
        CheckBoard(nodes, S("U1"), LoadPackageData(pinout, S("CSFBGA285")));
    EXPECT_TRUE(std::any_of(wrong.begin(), wrong.end(), [](const BoardFinding& f) {
        return f.severity == Severity::Error && f.text.contains(S("нет в данных корпуса"));
    }));
}

} // namespace
} // namespace pinsync
