/*
 * Checks the board check's rules on a small QFP report and the reading of voltages from net names.
 * Most cases start from CleanBoard, a net list that gives no finding, take some nets away and add
 * nodes, so that what is reported comes from that change alone. CheckBoard then compares the nodes
 * of U1 with the report, and Describe turns expected and actual findings into text for comparison.
 * A change to CleanBoard therefore touches all the cases of OneCasePerRule.
 */
#include "pinmap/BoardCheck.h"
#include "formats/package/PackageFile.h"

#include "TableBuilders.h"
#include "TestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

namespace pinsync {
namespace {

using test::NetRow;

// The expected messages are Russian literals in UTF-8, so they must be decoded as such.
QString S(const char* text)
{
    return QString::fromUtf8(text);
}

// Read once and shared by the tests, which only read it.
const PackageData& QfpReport()
{
    static const PackageData report =
        LoadPackageData(test::DataPath(QStringLiteral("pinreport/qfp_numbered_banks.pin")));
    return report;
}

// The arguments run net, designator, pin, while NetRow is filled as net, pin, designator. All
// three are strings, so a swapped pair would compile and just describe another node.
NetRow Node(const char* net, const char* designator, const char* pin)
{
    return NetRow{S(net), S(pin), S(designator)};
}

// A board that connects the QFP as its report asks: no findings.
std::vector<NetRow> CleanBoard()
{
    return {
        Node("+3V3", "U1", "4"),     Node("+3V3", "U1", "11"),   Node("+3V3", "C1", "1"),
        Node("+2V5", "U1", "15"),    Node("+2V5", "U1", "19"),   Node("+2V5", "C2", "1"),
        Node("VCC1V2", "U1", "7"),   Node("VCC1V2", "C3", "1"),  Node("GND", "U1", "3"),
        Node("GND", "U1", "17"),     Node("GND", "U1", "EPAD"),  Node("GND", "C1", "2"),
        Node("BTN", "U1", "2"),      Node("BTN", "SW1", "1"),    Node("LED0", "U1", "5"),
        Node("LED0", "R1", "1"),     Node("LED1", "U1", "6"),    Node("LED1", "R2", "1"),
        Node("UART_RX", "U1", "10"), Node("UART_RX", "J1", "1"), Node("CLK", "U1", "14"),
        Node("CLK", "X1", "3"),      Node("SPI_CS", "U1", "18"), Node("SPI_CS", "J2", "1"),
    };
}

// One change to the clean board and the findings it must cause. Nets are removed whole, by exact
// name, so a case that moves one ball of a net has to add the net's other nodes again.
struct BoardCase {
    const char* what;
    QStringList removedNets;   // nets of the clean board left out
    std::vector<NetRow> added; // nodes added after it
    std::vector<BoardFinding> findings;
};

// One line for each finding, in the order given; an empty result stands for a clean board.
QString Describe(const std::vector<BoardFinding>& findings)
{
    QStringList lines;
    for (const BoardFinding& f : findings)
        lines.append(SeverityText(f.severity) + u'|' + f.ball + u'|' + f.net + u'|' + f.text);
    return lines.join(u'\n');
}

// Covers each rule with a board that breaks it and, for several, with a near miss that must stay
// silent. In the first faulty case ball 15 moves to +3V3 while ball 19 stays on +2V5: 3300 against
// bank 3's 2500 gives one error, for ball 15 only.
TEST(BoardCheckTest, OneCasePerRule)
{
    const BoardCase cases[] = {
        {"clean board", {}, {}, {}},
        {"VCCIO on a net of another voltage",
         {S("+2V5")},
         {Node("+3V3", "U1", "15"), Node("+2V5", "U1", "19"), Node("+2V5", "C2", "1")},
         {{Severity::Error, S("15"), S("+3V3"),
           S("Пин 15 (VCCIO3) на цепи +3V3 (3.3 V), а банк 3 питается 2.5 V.")}}},
        {"voltage spellings of the right voltage",
         {S("+3V3"), S("+2V5")},
         {Node("3.3V", "U1", "4"), Node("VCC3V3", "U1", "11"), Node("2,5V", "U1", "15"),
          Node("VCCIO_2V5", "U1", "19"), Node("VCCIO_2V5", "C2", "1")},
         {}},
        {"VCCIO on a net that states no voltage",
         {S("+2V5")},
         {Node("VCCIO_B3", "U1", "15"), Node("VCCIO_B3", "C2", "1"), Node("+2V5", "U1", "19")},
         {}},
        {"core supply on a net of another voltage",
         {S("VCC1V2")},
         {Node("+3V3", "U1", "7")},
         {{Severity::Error, S("7"), S("+3V3"),
           S("Пин 7 (VCCINT) на цепи +3V3 (3.3 V), а ему нужно 1.2 V.")}}},
        {"signal alone on its net",
         {S("LED1")},
         {Node("LED1", "U1", "6"), Node("LED1", "U1", "6")}, // a node line twice counts once
         {{Severity::Warning, S("6"), S("LED1"),
           S("Пин 6 (led[1]) — единственный узел цепи LED1.")}}},
        {"signal on no net",
         {S("LED1")},
         {},
         {{Severity::Warning, S("6"), S(""),
           S("Пин 6 (led[1]) не подключён ни к одной цепи платы.")}}},
        {"ground ball on a net without GND or VSS",
         {S("GND")},
         {Node("GND", "U1", "3"), Node("GND", "U1", "EPAD"), Node("GND", "C1", "2"),
          Node("SHIELD", "U1", "17"), Node("SHIELD", "J9", "1")},
         {{Severity::Warning, S("17"), S("SHIELD"),
           S("Пин 17 (GND) на цепи SHIELD, в имени которой нет GND или VSS.")}}},
        {"ground names with GND or VSS inside",
         {S("GND")},
         {Node("GND", "U1", "3"), Node("agnd", "U1", "17"), Node("VSS_PAD", "U1", "EPAD")},
         {}},
        {"unused ball on a net with other nodes",
         {},
         {Node("SPARE", "u1", "9"), Node("SPARE", "J3", "1")}, // designator case ignored
         {{Severity::Warning, S("9"), S("SPARE"),
           S("Неиспользуемый пин 9 (RESERVED_INPUT_WITH_WEAK_PULLUP) на цепи SPARE с другими "
             "узлами.")}}},
        {"unused ball alone on its net", {}, {Node("TP1", "U1", "1")}, {}},
        {"nets named NC excepted",
         {},
         {Node("NC_16", "U1", "16"), Node("NC_16", "J3", "2"), Node("nc", "U1", "20"),
          Node("nc", "J3", "3")},
         {}},
        {"GND* and GND+ on ground, as the legend allows",
         {},
         {Node("GND", "U1", "8"), Node("GND", "U1", "12")},
         {}},
        {"GND+ on a signal net",
         {},
         {Node("SIG24", "U1", "24"), Node("SIG24", "R5", "1")},
         {{Severity::Warning, S("24"), S("SIG24"),
           S("Неиспользуемый пин 24 (GND+) на цепи SIG24 с другими узлами.")}}},
        {"DNU ball on a net with other nodes",
         {},
         {Node("DBG", "U1", "21"), Node("DBG", "J4", "1")},
         {{Severity::Warning, S("21"), S("DBG"),
           S("Пин 21 (DNU) на цепи DBG с другими узлами, а его подключать нельзя.")}}},
        // A report of another device or a cut one: the board is not clean.
        {"board ball the report lacks",
         {},
         {Node("EXTRA", "U1", "99"), Node("EXTRA", "R9", "1")},
         {{Severity::Error, S("99"), S("EXTRA"), S("Пина 99 (цепь EXTRA) нет в данных корпуса.")}}},
        {"other parts and dedicated pins are not judged",
         {},
         {Node("X", "R7", "9"), Node("X", "R8", "1"), Node("NCONFIG", "U1", "13"),
          Node("NCEO", "U1", "23"), Node("NCEO", "R6", "1")},
         {}},
    };
    for (const BoardCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<NetRow> nodes;
        // CleanBoard returns a fresh list on each call, so one case's changes do not reach the
        // next.
        for (const NetRow& node : CleanBoard()) {
            if (!c.removedNets.contains(node.signal))
                nodes.push_back(node);
        }
        // Added nodes come after the removal, so a case can remove a net and put part of it back
        // under the same name, as the LED1 and GND cases do.
        nodes.insert(nodes.end(), c.added.begin(), c.added.end());
        const std::vector<BoardFinding> findings =
            CheckBoard(test::MakeNetTable(nodes), QStringLiteral("U1"), QfpReport());
        EXPECT_EQ(Describe(findings), Describe(c.findings));
    }
}

// Findings follow the report's balls and not the net list, where 99 and 24 stand first. The
// numbers do not sort as text either: 10 comes after 6. A ball that only the board knows has no
// place in that order and goes to the end.
TEST(BoardCheckTest, FindingsInBallOrderThenTheBoardsOwn)
{
    // This list does not start from CleanBoard, so most of the FPGA's balls are on no net. Only
    // the signals among them are reported; unconnected supply and ground balls, such as 4 and 3,
    // give no finding.
    std::vector<NetRow> nodes = {Node("EXTRA", "U1", "99"), Node("EXTRA", "R1", "1"),
                                 Node("SIG24", "U1", "24"), Node("SIG24", "R2", "1"),
                                 Node("+3V3", "U1", "15")};
    const std::vector<BoardFinding> findings =
        CheckBoard(test::MakeNetTable(nodes), QStringLiteral("U1"), QfpReport());
    QStringList balls;
    for (const BoardFinding& f : findings)
        balls.append(f.ball);
    // Signals 2, 5, 6, 10, 14, 18 are on no net; 15 errs; 24 warns; 99 comes last.
    EXPECT_EQ(balls, QStringList({S("2"), S("5"), S("6"), S("10"), S("14"), S("15"), S("18"),
                                  S("24"), S("99")}));
}

// Pins down which spellings count as a voltage. The V may stand in place of the decimal point or
// after the number, in either case, and a comma works like a point. The result is in millivolts,
// in the order of the name, and is empty if nothing fits.
TEST(BoardCheckTest, VoltagesInNetNames)
{
    // The digits after the V are a decimal fraction: 1V35 is 1.35 V, so 1350, and 3V3 is 3300. In
    // 12V_IN the underscore ends the number, which gives 12000, while in LED3VAL letters follow
    // the V and nothing is read. A bare 3.3 without a V after it gives nothing, even with one in
    // front.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"3V3", {3300}},
        {"+3.3V", {3300}},
        {"+2V5", {2500}},
        {"VCC1V8", {1800}},
        {"2,5V", {2500}},
        {"VCCIO_1V35", {1350}},
        {"+5V", {5000}},
        {"12V_IN", {12000}},
        {"3v3_to_1v8", {3300, 1800}},
        {"VCCIO", {}},
        {"GND", {}},
        {"DDR3_VTT", {}}, // a digit before an underscore is no voltage
        {"LED3VAL", {}},  // a whole number run into a word
        {"NET1234V", {}}, // four digits are a number
        {"1V2345", {}},   // four fraction digits too
        {"3.3", {}},
        {"V3.3", {}},
    };
    for (const auto& [name, voltages] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(VoltagesInNetName(QString::fromUtf8(name)), voltages);
    }
}

} // namespace
} // namespace pinsync
