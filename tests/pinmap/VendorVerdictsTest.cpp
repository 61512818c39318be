// The swap judge on the package data of every vendor: one table of cases, a case per reason
// code per kind of file where that code can arise. The kinds differ in what they tell: a pin
// report names signals, standards and bank voltages but no clock-capable or VREF balls; an
// AMD package file and a Lattice pinout name every pair and doubled function but no signal and
// no voltage (the board's supply nets tell it); the Vivado port table tells all of it.
#include "formats/package/PackageFile.h"
#include "pinmap/BankSupplies.h"
#include "pinmap/SwapVerdicts.h"

#include "TableBuilders.h"
#include "TestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

#include <optional>

namespace pinsync {
namespace {

using test::MakeNetTable;
using test::MakeQsfTable;
using test::NetRow;
using test::QsfRow;

// Where the package data of a case comes from.
enum class Data {
    // Cases marked so never reach Package: the test sends them to UncheckedSwaps, which is given
    // no package data and no board.
    None,      // no package data: the swaps are unchecked
    Quartus,   // pinreport/bga_named_banks.pin: banks 3A 3.3 V, 3B and 4A 2.5 V, 5A 1.8 V, ...
    AmdText,   // package/vendor/xc7s15_hr_banks_pkg.txt: HR banks 14 and 15, no voltage
    AmdCsv,    // package/vendor/xcku3p_two_banks_pkg.csv: HP bank 65, HD bank 84, no voltage
    PortTable, // package/vendor/ports_two_banks.csv: bank 14 at 3.3 V, bank 15 silent
    Lattice,   // package/vendor/lfe5u_two_packages.csv, package CABGA256: no voltage
};

// Hands out the package data behind a Data value. The objects are function-local statics, so the
// first call loads the files of all the kinds, whichever one is asked for, and later calls only
// pick. The returned reference stays valid for the rest of the run, so cases share one parsed copy
// and must not depend on changing it.
const PackageData& Package(Data data)
{
    static const PackageData quartus =
        LoadPackageData(test::DataPath(QStringLiteral("pinreport/bga_named_banks.pin")));
    static const PackageData amdText =
        LoadPackageData(test::DataPath(QStringLiteral("package/vendor/xc7s15_hr_banks_pkg.txt")));
    static const PackageData amdCsv =
        LoadPackageData(test::DataPath(QStringLiteral("package/vendor/xcku3p_two_banks_pkg.csv")));
    static const PackageData portTable =
        LoadPackageData(test::DataPath(QStringLiteral("package/vendor/ports_two_banks.csv")));
    // The pinout describes more than one package, so the name picks the one whose balls the
    // Lattice cases use. A ball such as F1 or A4 in those cases is a CABGA256 ball and means
    // nothing for the other package.
    static const PackageData lattice =
        LoadPackageData(test::DataPath(QStringLiteral("package/vendor/lfe5u_two_packages.csv")),
                        QStringLiteral("CABGA256"));
    static const PackageData none;
    // The switch has no default label, so a compiler that warns about unhandled enumerators can
    // point here when a kind is added to Data. None leaves by break and gets the empty object
    // below.
    switch (data) {
    case Data::Quartus:
        return quartus;
    case Data::AmdText:
        return amdText;
    case Data::AmdCsv:
        return amdCsv;
    case Data::PortTable:
        return portTable;
    case Data::Lattice:
        return lattice;
    case Data::None:
        break;
    }
    return none;
}

// A node on the FPGA. The designator must stay U1, because that is the part the test asks
// CollectBoardNets about; under any other designator the ball would not count as one of the
// FPGA's.
NetRow Supply(const char* net, const char* ball)
{
    return NetRow{QString::fromUtf8(net), QString::fromUtf8(ball), QStringLiteral("U1")};
}

// The boards: the nets on the FPGA's supply balls, each net with a capacitor beside it.
std::vector<NetRow> WithCapacitors(std::vector<NetRow> nodes)
{
    // Nets that already have their capacitor. A net on several supply balls gets one only: the
    // five nodes of kAmdTextBoard name +3V3, +1V8 and VCC1V8, so three capacitor rows are added
    // and eight rows come back.
    QSet<QString> nets;
    // Walks a copy because the body appends to nodes. Growing the vector under its own range-for
    // could reallocate it and leave the loop's iterators dangling, and the copy also keeps the
    // added capacitor rows out of the walk.
    for (const NetRow& node : std::vector<NetRow>(nodes)) {
        if (!nets.contains(node.signal))
            nodes.push_back(NetRow{node.signal, QStringLiteral("1"), QStringLiteral("C1")});
        nets.insert(node.signal);
    }
    return nodes;
}

// 7 series: bank 14 at 3.3 V, bank 15 at 1.8 V.
const std::vector<NetRow> kAmdTextBoard =
    WithCapacitors({Supply("+3V3", "C3"), Supply("+3V3", "C4"), Supply("+1V8", "F1"),
                    Supply("VCC1V8", "F2"), Supply("+3V3", "G1")});
// The same with bank 15's supply balls on nets of two voltages.
const std::vector<NetRow> kAmdTextConflict = WithCapacitors(
    {Supply("+3V3", "C3"), Supply("+3V3", "C4"), Supply("+1V8", "F1"), Supply("+3V3", "F2")});
// UltraScale+: HP bank 65 at 1.8 V, HD bank 84 at 3.3 V.
const std::vector<NetRow> kAmdCsvBoard = WithCapacitors(
    {Supply("VCC1V8", "B3"), Supply("VCC1V8", "B4"), Supply("+3.3V", "D1"), Supply("+3.3V", "D2")});
// Port table: bank 15 at 1.8 V by the board; bank 14's nets name 2.5 V against the file's 3.3 V.
const std::vector<NetRow> kPortBoard = WithCapacitors(
    {Supply("+2V5", "C1"), Supply("+2V5", "C2"), Supply("+1V8", "F1"), Supply("+1V8", "F2")});
// ECP5: bank 0 at 3.3 V, bank 2 at 2.5 V, bank 8 at 3.3 V.
const std::vector<NetRow> kLatticeBoard =
    WithCapacitors({Supply("+3V3", "F1"), Supply("+3V3", "F2"), Supply("2.5V", "F3"),
                    Supply("2.5V", "F4"), Supply("+3V3", "F5")});

// One row of the table: a small assignment table with its swaps, the surroundings it is judged in,
// and the result expected for one of its rows. Case fills the members without defaults; the
// chained setters below add the optional ones, so a case spells out only what matters to it. The
// order of the members matters, since Case initialises them by position.
struct VendorCase {
    const char* what;
    Data data;
    // Each row is the present ball, the signal and the new ball. An empty new ball means the
    // signal stays where it is; such rows are there to hold a ball or to be the other half of a
    // pair.
    std::vector<QsfRow> rows;
    // Counted from 1 in the order of rows. With ref_clk staying in row 1 and uart_tx moving in row
    // 2, a case about uart_tx says 2.
    int row; // the QSF row whose verdict is checked
    Severity verdict;
    // Compared as a whole list, so both the set of codes and their order count: {kBankVoltage,
    // kBankChange} does not match the same two turned round. An empty list demands that there is
    // no reason at all.
    QStringList codes;
    // Signal to standard, as the assignment file would give it. Left empty, the judge has only
    // what the package data says, which is enough for the pin report and the port table but not
    // for the AMD package files or the Lattice pinout.
    IoStandards ioStandards = {};
    QStringList clocks = {}; // the ports the assignment file declares clocks
    // No value means the judge gets a null board pointer, that is, no netlist at hand. This is how
    // the cases of unknown bank voltage are made.
    std::optional<std::vector<NetRow>> board = std::nullopt;
    // Empty means the sentences are not compared, not that none are expected. Where given, the
    // list must hold the sentence of every reason in order, including the one for a bank change.
    QStringList texts = {}; // the reasons' exact sentences, where the case checks them

    // The setters can be called only on a temporary, which fits the chain
    // Case(...).Std(...).On(...). Each returns a new object by value, so the next call again works
    // on a temporary and no reference to a dead one is left behind.
    VendorCase Std(IoStandards standards) &&
    {
        ioStandards = std::move(standards);
        // Inside a && method *this is still an lvalue, so without std::move the return would copy
        // the rows and strings of the case at each link of the chain.
        return std::move(*this);
    }
    VendorCase Clocks(QStringList ports) &&
    {
        clocks = std::move(ports);
        return std::move(*this);
    }
    VendorCase On(const std::vector<NetRow>& nodes) &&
    {
        // Copies rather than moves: the boards are shared constants that many cases use.
        board = nodes;
        return std::move(*this);
    }
    VendorCase Texts(QStringList sentences) &&
    {
        texts = std::move(sentences);
        return std::move(*this);
    }
};

// Sets what each case must state and leaves the standards, clocks, board and texts at their
// defaults. Without Std, Clocks or On the judge therefore sees no standards from the assignment
// file, no declared clocks and no board.
VendorCase Case(const char* what, Data data, std::vector<QsfRow> rows, int row, Severity verdict,
                QStringList codes)
{
    VendorCase c{what, data, std::move(rows), row, verdict, std::move(codes)};
    return c;
}

constexpr Severity kOk = Severity::Ok;
constexpr Severity kWarning = Severity::Warning;
constexpr Severity kError = Severity::Error;

// The judge's reason codes as QString, so that the lists in the cases can be compared directly
// with ReasonCodes(). Taking them from the reason constants keeps the table in step when a code's
// spelling changes; VendorChainTest.cpp spells the codes out and would then fail.
const QString kNotIo = QString::fromLatin1(reason::kNotIo);
const QString kTaken = QString::fromLatin1(reason::kTaken);
const QString kBankVoltage = QString::fromLatin1(reason::kBankVoltage);
const QString kPairPolarity = QString::fromLatin1(reason::kPairPolarity);
const QString kPairSplit = QString::fromLatin1(reason::kPairSplit);
const QString kClockCapable = QString::fromLatin1(reason::kClockCapable);
const QString kVrefBall = QString::fromLatin1(reason::kVrefBall);
const QString kConfigBall = QString::fromLatin1(reason::kConfigBall);
const QString kUnknownVoltage = QString::fromLatin1(reason::kUnknownVoltage);
const QString kUnknownStandard = QString::fromLatin1(reason::kUnknownStandard);
const QString kTakenInReport = QString::fromLatin1(reason::kTakenInReport);
const QString kBankChange = QString::fromLatin1(reason::kBankChange);

// Builds the whole table. Every case gets its own pin table in the test, so cases cannot take each
// other's balls and their order does not matter. Several come as twins that differ in a single
// input, such as a declared clock or the board; when changing one, keep the other alike or the
// contrast is lost.
std::vector<VendorCase> Cases()
{
    using D = Data;
    std::vector<VendorCase> cases;
    // Takes the case by value and moves it in, so the result of a setter chain goes into the
    // vector without copying its rows.
    const auto add = [&cases](VendorCase c) { cases.push_back(std::move(c)); };

    // Quartus pin report. It names no clock-capable or VREF ball, and gives the standards.
    add(Case("report: supply ball", D::Quartus, {{"A3", "led[0]", "A6"}}, 1, kError, {kNotIo}));
    // Row 2 has no new ball, so led[1] keeps A4 and led[0] cannot have it. If led[1] moved away as
    // well, the ball would be free.
    add(Case("report: another row stays on the ball", D::Quartus,
             {{"A3", "led[0]", "A4"}, {"A4", "led[1]", ""}}, 1, kError, {kTaken}));
    // No row lists F6. It is taken because ref_clk stays on F5 and its pair reaches over to F6, so
    // a check of the listed balls alone would miss this.
    add(Case("report: N leg of a pair that stays", D::Quartus,
             {{"F5", "ref_clk", ""}, {"C5", "uart_tx", "F6"}}, 2, kError, {kTaken, kBankChange}));
    // Shows how reasons combine: a bank change alone is Ok, as a later case expects, so the Error
    // here comes from the voltage and the verdict follows the gravest reason. The standard comes
    // from the report, as the case gives none.
    add(Case("report: 3.3 V standard into a 2.5 V bank", D::Quartus, {{"A2", "clk_in", "C1"}}, 1,
             kError, {kBankVoltage, kBankChange}));
    add(Case("report: pair turned over", D::Quartus, {{"B2", "tx", "B3"}, {"B3", "tx(n)", "B2"}}, 1,
             kWarning, {kPairPolarity})
            .Texts({"Полярность пары перевёрнута: P-вывод tx ложится на пин B3, N-вывод пары."}));
    add(Case("report: its N half", D::Quartus, {{"B2", "tx", "B3"}, {"B3", "tx(n)", "B2"}}, 2,
             kWarning, {kPairPolarity}));
    // ref_clk moves to A5 only to free F5; if it stayed, the expected result would be kTaken
    // instead. tx(n) stays on B3, so the halves end on two different pairs.
    add(Case("report: P half moved onto another pair", D::Quartus,
             {{"B2", "tx", "F5"}, {"B3", "tx(n)", ""}, {"F5", "ref_clk", "A5"}}, 1, kWarning,
             {kPairSplit}));
    // Both halves of ref_clk have to leave, since F6 is held as long as either its own row or the
    // pair's P leg on F5 stays.
    add(Case("report: N half moved onto another pair", D::Quartus,
             {{"B2", "tx", ""},
              {"B3", "tx(n)", "F6"},
              {"F5", "ref_clk", "A5"},
              {"F6", "ref_clk(n)", "A4"}},
             2, kWarning, {kPairSplit}));
    add(Case("report: configuration pin", D::Quartus, {{"A3", "led[0]", "D5"}}, 1, kWarning,
             {kConfigBall}));
    add(Case("report: bank of no voltage", D::Quartus, {{"A3", "led[0]", "E4"}}, 1, kWarning,
             {kUnknownVoltage, kBankChange}));
    // The unknown standard is set through Std, and it has to win over the one the report names for
    // led[0]: without Std the same signal draws no such code, as in the configuration pin case.
    add(Case("report: standard not in the table", D::Quartus, {{"A3", "led[0]", "A5"}}, 1, kWarning,
             {kUnknownStandard})
            .Std({{"led[0]", "FOO_STD"}}));
    // The signal on E6 is known to the report only, so it may be a leftover of an earlier compile.
    // This is a warning, whereas a ball held by a row of the table is an error.
    add(Case("report: ball of a signal the table lacks", D::Quartus, {{"C5", "uart_tx", "E6"}}, 1,
             kWarning, {kTakenInReport}));
    // A change of bank is information only: the code is listed but the verdict stays Ok.
    add(Case("report: bank change", D::Quartus, {{"C5", "uart_tx", "B1"}}, 1, kOk, {kBankChange}));

    // AMD 7 series package file: every pair and function named, no signal, no voltage.
    const IoStandards led33{{"led", "LVCMOS33"}};
    // A dedicated ball can still belong to a bank, here 0, so kBankChange comes along. No voltage
    // code is expected although led has a standard: a ball that is no I/O is not judged further on
    // its bank's supply.
    add(Case("7 series: DONE", D::AmdText, {{"A1", "led", "G2"}}, 1, kError, {kNotIo, kBankChange})
            .Std(led33)
            .On(kAmdTextBoard)
            .Texts({"Пин G2 — выделенный вывод (DONE_0), не ввод-вывод.", "банк 14 → 0"}));
    add(Case("7 series: XADC input", D::AmdText, {{"A1", "led", "G5"}}, 1, kError,
             {kNotIo, kBankChange})
            .Std(led33)
            .On(kAmdTextBoard)
            .Texts({"Пин G5 — аналоговый вывод (VP_0), не ввод-вывод.", "банк 14 → 0"}));
    add(Case("7 series: transceiver", D::AmdText, {{"A1", "led", "H2"}}, 1, kError,
             {kNotIo, kBankChange})
            .Std(led33)
            .On(kAmdTextBoard));
    add(Case("7 series: NC", D::AmdText, {{"A1", "led", "K1"}}, 1, kError, {kNotIo})
            .Std(led33)
            .On(kAmdTextBoard));
    // C3 supplies bank 14, the bank led is already in, so the bank change seen with DONE is absent
    // here.
    add(Case("7 series: VCCO", D::AmdText, {{"A1", "led", "C3"}}, 1, kError, {kNotIo})
            .Std(led33)
            .On(kAmdTextBoard)
            .Texts({"Пин C3 — питание (VCCO_14), не ввод-вывод."}));
    // ref is placed by one port, yet its LVDS_25 standard makes it occupy the pair B1 and B2. The
    // standard is what tells the judge, as the package file names no signals.
    add(Case("7 series: N leg of a pair a single-port LVDS signal holds", D::AmdText,
             {{"B1", "ref", ""}, {"A1", "led", "B2"}}, 2, kError, {kTaken})
            .Std({{"ref", "LVDS_25"}, {"led", "LVCMOS33"}})
            .On(kAmdTextBoard)
            .Texts({"Пин B2 — N-вывод пары, которую занимает дифференциальный сигнал ref (пин "
                    "B1)."}));
    // Bank 15 is fed by two nets of different names. Both give 1.8 V, so they agree and the
    // voltage counts as known; the sentence lists both nets.
    add(Case("7 series: 3.3 V signal into the 1.8 V bank of the board", D::AmdText,
             {{"A1", "led", "D1"}}, 1, kError, {kBankVoltage, kBankChange})
            .Std(led33)
            .On(kAmdTextBoard)
            .Texts({"Банк 15 питается 1.8 V (цепь платы +1V8, VCC1V8), а стандарт \"LVCMOS33\" "
                    "требует 3.3 V.",
                    "банк 14 → 15"}));
    add(Case("7 series: 3.3 V signal within the 3.3 V bank of the board", D::AmdText,
             {{"A1", "led", "C2"}}, 1, kOk, {})
            .Std(led33)
            .On(kAmdTextBoard));
    add(Case("7 series: 1.8 V signal within the 1.8 V bank of the board", D::AmdText,
             {{"D1", "dbg", "E5"}}, 1, kOk, {})
            .Std({{"dbg", "LVCMOS18"}})
            .On(kAmdTextBoard));
    add(Case("7 series: AMD's LVDS needs 1.8 V", D::AmdText, {{"E3", "lvds_out", "B5"}}, 1, kError,
             {kBankVoltage, kBankChange})
            .Std({{"lvds_out", "LVDS"}})
            .On(kAmdTextBoard)
            .Texts({"Банк 14 питается 3.3 V (цепь платы +3V3), а стандарт \"LVDS\" требует 1.8 V.",
                    "банк 15 → 14"}));
    add(Case("7 series: LVDS_25 needs 2.5 V", D::AmdText, {{"A4", "hdmi_d0", "D2"}}, 1, kError,
             {kBankVoltage, kBankChange})
            .Std({{"hdmi_d0", "LVDS_25"}})
            .On(kAmdTextBoard)
            .Texts({"Банк 15 питается 1.8 V (цепь платы +1V8, VCC1V8), а стандарт \"LVDS_25\" "
                    "требует 2.5 V.",
                    "банк 14 → 15"}));
    // Both halves stay together on the pair D4 and D5 but crosswise: rx_p lands on D5, the N leg.
    // That is a matter of polarity; kPairSplit is for halves that end on different pairs.
    add(Case("7 series: pair turned over", D::AmdText, {{"D2", "rx_p", "D5"}, {"D3", "rx_n", "D4"}},
             1, kWarning, {kPairPolarity})
            .Std({{"rx_p", "LVDS"}, {"rx_n", "LVDS"}})
            .On(kAmdTextBoard)
            .Texts({"Полярность пары перевёрнута: P-вывод rx_p ложится на пин D5, N-вывод пары."}));
    // Each half is compared with where the other one ends, not with where it was: rx_p on D4 would
    // be right if rx_n went to D5, but it goes to E2.
    add(Case("7 series: halves on two pairs", D::AmdText,
             {{"D2", "rx_p", "D4"}, {"D3", "rx_n", "E2"}}, 1, kWarning, {kPairSplit})
            .Std({{"rx_p", "LVDS"}, {"rx_n", "LVDS"}})
            .On(kAmdTextBoard)
            .Texts({"Половины пары rx_p и rx_n разошлись: пины D4 и E2 — не одна пара."}));
    // Same swaps as the case before, seen from row 2. Each row collects its own reasons, so only
    // rx_n, which lands on E2, gets kVrefBall beside the split they share.
    add(Case("7 series: the other half, onto a VREF ball", D::AmdText,
             {{"D2", "rx_p", "D4"}, {"D3", "rx_n", "E2"}}, 2, kWarning, {kVrefBall, kPairSplit})
            .Std({{"rx_p", "LVDS"}, {"rx_n", "LVDS"}})
            .On(kAmdTextBoard));
    // A single differential signal has no second row to compare with, so here the ball itself is
    // at fault: E5 belongs to no pair.
    add(Case("7 series: differential onto a ball of no pair", D::AmdText,
             {{"E3", "lvds_out", "E5"}}, 1, kWarning, {kPairSplit})
            .Std({{"lvds_out", "LVDS"}})
            .On(kAmdTextBoard)
            .Texts({"Сигнал lvds_out дифференциальный, а пин E5 не входит ни в одну пару."}));
    // No clocks are declared, so the name sys_clk alone has to mark the signal as a clock.
    add(Case("7 series: clock by its name off an MRCC ball", D::AmdText, {{"B3", "sys_clk", "C2"}},
             1, kWarning, {kClockCapable})
            .Std({{"sys_clk", "LVCMOS33"}})
            .On(kAmdTextBoard)
            .Texts({"Тактовый сигнал sys_clk уходит с тактового пина B3 на пин C2, который "
                    "тактовым входом не служит."}));
    // The name pixel says nothing about a clock, so the warning depends on the declaration. The
    // next case makes the same move from B1 to A1 with another port declared and expects no
    // reason.
    add(Case("7 series: declared clock off an SRCC ball", D::AmdText, {{"B1", "pixel", "A1"}}, 1,
             kWarning, {kClockCapable})
            .Std({{"pixel", "LVCMOS33"}})
            .Clocks({"pixel"})
            .On(kAmdTextBoard));
    add(Case("7 series: the same signal declared no clock", D::AmdText, {{"B1", "pixel", "A1"}}, 1,
             kOk, {})
            .Std({{"pixel", "LVCMOS33"}})
            .Clocks({"other"})
            .On(kAmdTextBoard));
    // What counts is whether the new ball can take a clock at all; going from MRCC to SRCC is not
    // reported.
    add(Case("7 series: clock from MRCC to SRCC", D::AmdText, {{"B3", "sys_clk", "B1"}}, 1, kOk, {})
            .Std({{"sys_clk", "LVCMOS33"}})
            .On(kAmdTextBoard));
    add(Case("7 series: VREF ball", D::AmdText, {{"B5", "led", "C1"}}, 1, kWarning, {kVrefBall})
            .Std(led33)
            .On(kAmdTextBoard)
            .Texts({"Пин C1 — также VREF банка 14: банк с опорным напряжением его потеряет."}));
    add(Case("7 series: configuration ball", D::AmdText, {{"C2", "led", "A2"}}, 1, kWarning,
             {kConfigBall})
            .Std(led33)
            .On(kAmdTextBoard)
            .Texts({"Пин A2 служит конфигурации (IO_L1P_T0_D00_MOSI_14)."}));
    // A4 is a configuration ball already, so the move brings no risk that was not there before and
    // nothing is reported. The next case expects the same of VREF balls: C1 to E2 gives only the
    // bank change.
    add(Case("7 series: from a configuration ball to another", D::AmdText, {{"A4", "led", "A2"}}, 1,
             kOk, {})
            .Std(led33)
            .On(kAmdTextBoard));
    add(Case("7 series: from a VREF ball to another", D::AmdText, {{"C1", "dbg", "E2"}}, 1, kOk,
             {kBankChange})
            .Std({{"dbg", "LVCMOS18"}})
            .On(kAmdTextBoard));
    // The same swap is Ok with kAmdTextBoard. Without a board nothing names the voltage of bank
    // 14, and a missing voltage gives a warning, not a silent Ok.
    add(Case("7 series: no board, no voltage", D::AmdText, {{"A1", "led", "C2"}}, 1, kWarning,
             {kUnknownVoltage})
            .Std(led33)
            .Texts({"Напряжение банка 14 неизвестно."}));
    // F1 is on +1V8 and F2 on +3V3. The judge must not pick one of them, even though 1.8 V would
    // suit dbg; the voltage stays unknown and the sentence lists both values.
    add(Case("7 series: the board's supply nets disagree", D::AmdText, {{"D1", "dbg", "E5"}}, 1,
             kWarning, {kUnknownVoltage})
            .Std({{"dbg", "LVCMOS18"}})
            .On(kAmdTextConflict)
            .Texts({"Напряжение банка 15 неизвестно: цепи его питания называют 1.8 V, 3.3 V."}));
    add(Case("7 series: no standard", D::AmdText, {{"A1", "led", "C2"}}, 1, kWarning,
             {kUnknownStandard})
            .On(kAmdTextBoard));
    // gpio needs 1.8 V and starts in the 3.3 V bank 14. Only the bank it moves into is checked, so
    // the present mismatch is not reported.
    add(Case("7 series: bank change", D::AmdText, {{"A1", "gpio", "D1"}}, 1, kOk, {kBankChange})
            .Std({{"gpio", "LVCMOS18"}})
            .On(kAmdTextBoard)
            .Texts({"банк 14 → 15"}));

    // AMD UltraScale+ package file (CSV): VREF is a ball of its own, no I/O doubles as it.
    const IoStandards led18{{"led", "LVCMOS18"}};
    // On the 7 series a VREF ball also serves as I/O and gives a warning. Here B2 is VREF only, so
    // the same wish is an error under kNotIo.
    add(Case("UltraScale: the bank's VREF ball", D::AmdCsv, {{"A3", "led", "B2"}}, 1, kError,
             {kNotIo})
            .Std(led18)
            .On(kAmdCsvBoard)
            .Texts({"Пин B2 — выделенный вывод (VREF_65), не ввод-вывод."}));
    add(Case("UltraScale: transceiver clock", D::AmdCsv, {{"A3", "led", "E2"}}, 1, kError,
             {kNotIo, kBankChange})
            .Std(led18)
            .On(kAmdCsvBoard));
    add(Case("UltraScale: N leg of a pair a single-port LVDS signal holds", D::AmdCsv,
             {{"A5", "ref", ""}, {"A3", "led", "A6"}}, 2, kError, {kTaken})
            .Std({{"ref", "LVDS"}, {"led", "LVCMOS18"}})
            .On(kAmdCsvBoard));
    // Uses led33 from the 7 series block; led18 would fit the 1.8 V bank and give no voltage
    // error.
    add(Case("UltraScale: 3.3 V signal into the 1.8 V HP bank", D::AmdCsv, {{"C5", "led", "A3"}}, 1,
             kError, {kBankVoltage, kBankChange})
            .Std(led33)
            .On(kAmdCsvBoard)
            .Texts({"Банк 65 питается 1.8 V (цепь платы VCC1V8), а стандарт \"LVCMOS33\" требует "
                    "3.3 V.",
                    "банк 84 → 65"}));
    add(Case("UltraScale: 3.3 V signal within the 3.3 V HD bank", D::AmdCsv, {{"C5", "led", "C6"}},
             1, kOk, {})
            .Std(led33)
            .On(kAmdCsvBoard));
    add(Case("UltraScale: AMD's LVDS into the 3.3 V HD bank", D::AmdCsv, {{"A3", "d_out", "C1"}}, 1,
             kError, {kBankVoltage, kBankChange})
            .Std({{"d_out", "LVDS"}})
            .On(kAmdCsvBoard)
            .Texts({"Банк 84 питается 3.3 V (цепь платы +3.3V), а стандарт \"LVDS\" требует 1.8 V.",
                    "банк 65 → 84"}));
    add(Case("UltraScale: pair turned over", D::AmdCsv,
             {{"A1", "rx_p", "A4"}, {"A2", "rx_n", "A3"}}, 1, kWarning, {kPairPolarity})
            .Std({{"rx_p", "LVDS"}, {"rx_n", "LVDS"}})
            .On(kAmdCsvBoard));
    // A2 is the ball rx_n stays on while rx_p goes to A3, so moving one half without the other is
    // enough for a split.
    add(Case("UltraScale: P half moved onto another pair", D::AmdCsv,
             {{"A1", "rx_p", "A3"}, {"A2", "rx_n", ""}}, 1, kWarning, {kPairSplit})
            .Std({{"rx_p", "LVDS"}, {"rx_n", "LVDS"}})
            .On(kAmdCsvBoard));
    add(Case("UltraScale: clock off an HDGC ball", D::AmdCsv, {{"C3", "clk_in", "C5"}}, 1, kWarning,
             {kClockCapable})
            .Std({{"clk_in", "LVCMOS33"}})
            .On(kAmdCsvBoard));
    add(Case("UltraScale: declared clock off a GC ball", D::AmdCsv, {{"A5", "refin", "A3"}}, 1,
             kWarning, {kClockCapable})
            .Std({{"refin", "LVCMOS18"}})
            .Clocks({"refin"})
            .On(kAmdCsvBoard));
    add(Case("UltraScale: configuration ball", D::AmdCsv, {{"A3", "led", "A8"}}, 1, kWarning,
             {kConfigBall})
            .Std(led18)
            .On(kAmdCsvBoard)
            .Texts({"Пин A8 служит конфигурации (IO_L24N_T3U_N11_DOUT_CSO_B_65)."}));
    // This case and the next make the same move and each lack one of the two things the voltage
    // check compares: here the bank's supply, there the signal's standard. The code names the one
    // that is absent.
    add(Case("UltraScale: no board, no voltage", D::AmdCsv, {{"A3", "led", "A4"}}, 1, kWarning,
             {kUnknownVoltage})
            .Std(led18));
    add(Case("UltraScale: no standard", D::AmdCsv, {{"A3", "led", "A4"}}, 1, kWarning,
             {kUnknownStandard})
            .On(kAmdCsvBoard));
    add(Case("UltraScale: bank change", D::AmdCsv, {{"A3", "gpio", "C1"}}, 1, kOk, {kBankChange})
            .Std({{"gpio", "LVCMOS33"}})
            .On(kAmdCsvBoard));

    // Vivado port table: signals, standards, directions and legs; bank 14's voltage stated.
    add(Case("port table: DONE", D::PortTable, {{"A1", "led[0]", "G2"}}, 1, kError,
             {kNotIo, kBankChange}));
    // tx_p is the only row of its pair, and D4 is still held as its N leg. No Std is needed, since
    // the port table itself tells that the signal is differential.
    add(Case("port table: N leg of the pair whose P port alone is placed", D::PortTable,
             {{"D3", "tx_p", ""}, {"E4", "dbg", "D4"}}, 2, kError, {kTaken})
            .On(kPortBoard)
            .Texts({"Пин D4 — N-вывод пары, которую занимает дифференциальный сигнал tx_p (пин "
                    "D3)."}));
    // The sentence names no board net because the 3.3 V comes from the port table, not from a
    // netlist.
    add(Case("port table: 1.8 V output into the bank the file states 3.3 V", D::PortTable,
             {{"E4", "dbg", "B5"}}, 1, kError, {kBankVoltage, kBankChange})
            .Texts({"Банк 14 питается 3.3 V, а стандарт \"LVCMOS18\" требует 1.8 V.",
                    "банк 15 → 14"}));
    // kPortBoard puts bank 14 on +2V5 while the file states 3.3 V. A 3.3 V output passes only if
    // the file wins; if the nets were preferred, this would be a kBankVoltage error.
    add(Case("port table: the file's voltage, not the board's nets", D::PortTable,
             {{"A1", "led[0]", "B5"}}, 1, kOk, {})
            .On(kPortBoard));
    // The file is silent about bank 15, so the board's 1.8 V fills the gap. The board is asked
    // only where the file gives no voltage.
    add(Case("port table: 3.3 V output into the bank the board gives 1.8 V", D::PortTable,
             {{"A1", "led[0]", "D5"}}, 1, kError, {kBankVoltage, kBankChange})
            .On(kPortBoard));
    add(Case("port table: 1.8 V output within the bank the board gives 1.8 V", D::PortTable,
             {{"E4", "dbg", "D5"}}, 1, kOk, {})
            .On(kPortBoard));
    add(Case("port table: pair turned over", D::PortTable,
             {{"D1", "adc_p", "D2"}, {"D2", "adc_n", "D1"}}, 1, kWarning, {kPairPolarity}));
    add(Case("port table: one half moved onto another pair", D::PortTable,
             {{"D1", "adc_p", "D5"}, {"D2", "adc_n", ""}}, 1, kWarning, {kPairSplit})
            .Texts({"Половины пары adc_p и adc_n разошлись: пины D5 и D2 — не одна пара."}));
    // Both halves move together onto D5 and E1, so no split is expected; what is lost is the
    // clock-capable pair. The name marks lvds_clk_p as a clock without a declaration.
    add(Case("port table: differential clock by its name off an MRCC pair", D::PortTable,
             {{"E2", "lvds_clk_p", "D5"}, {"E3", "lvds_clk_n", "E1"}}, 1, kWarning,
             {kClockCapable}));
    add(Case("port table: its N half onto the VREF ball", D::PortTable,
             {{"E2", "lvds_clk_p", "D5"}, {"E3", "lvds_clk_n", "E1"}}, 2, kWarning,
             {kVrefBall, kClockCapable}));
    // The port table does not make ref_in a clock, nor does its name. The case after this one
    // repeats the move without the declaration and expects Ok.
    add(Case("port table: declared clock off an MRCC ball", D::PortTable, {{"B1", "ref_in", "B5"}},
             1, kWarning, {kClockCapable})
            .Clocks({"ref_in"}));
    add(Case("port table: the same undeclared", D::PortTable, {{"B1", "ref_in", "B5"}}, 1, kOk,
             {}));
    add(Case("port table: VREF ball", D::PortTable, {{"A1", "led[0]", "B4"}}, 1, kWarning,
             {kVrefBall}));
    add(Case("port table: configuration ball", D::PortTable, {{"A1", "led[0]", "A2"}}, 1, kWarning,
             {kConfigBall}));
    // The move is Ok with kPortBoard, as an earlier case has it. Without the board neither source
    // gives bank 15 a voltage.
    add(Case("port table: bank the file and the board leave silent", D::PortTable,
             {{"E4", "dbg", "D5"}}, 1, kWarning, {kUnknownVoltage}));
    // The standard from the assignment file is used even when it is unknown; the judge does not
    // fall back on the one the port table gives for btn.
    add(Case("port table: standard of the assignment file unknown", D::PortTable,
             {{"B3", "btn", "B5"}}, 1, kWarning, {kUnknownStandard})
            .Std({{"btn", "LVCMOS_FOO"}}));
    // A5 has two separate faults and both are reported: it is a configuration ball, and the port
    // table has fit_spare on it. led[1] stays on A4 and has no part in the expected reasons.
    add(Case("port table: ball of a signal the table lacks", D::PortTable,
             {{"A1", "led[0]", "A5"}, {"A4", "led[1]", ""}}, 1, kWarning,
             {kConfigBall, kTakenInReport})
            .Texts({"Пин A5 служит конфигурации (IO_L2N_T0_D03_14).",
                    "В данных корпуса пин A5 занят сигналом fit_spare, которого нет в таблице."}));
    // The pair moves whole and the right way round, so there is no pair reason. Its new bank 14
    // has a voltage stated in the file, so no board is needed.
    add(Case("port table: bank change", D::PortTable,
             {{"D1", "adc_p", "A6"}, {"D2", "adc_n", "A7"}}, 1, kOk, {kBankChange}));

    // Lattice pinout, the CABGA256 package: pairs True/Comp, PCLK and VREF dual functions.
    add(Case("Lattice: VCCIO", D::Lattice, {{"A2", "led", "F1"}}, 1, kError, {kNotIo})
            .Std(led33)
            .On(kLatticeBoard)
            .Texts({"Пин F1 — питание (VCCIO0), не ввод-вывод."}));
    add(Case("Lattice: RESERVED", D::Lattice, {{"A2", "led", "G5"}}, 1, kError, {kNotIo})
            .Std(led33)
            .On(kLatticeBoard)
            .Texts({"Пин G5 — RESERVED, подключать нельзя."}));
    add(Case("Lattice: JTAG", D::Lattice, {{"A2", "led", "E5"}}, 1, kError, {kNotIo, kBankChange})
            .Std(led33)
            .On(kLatticeBoard));
    // B4 appears in no row of its own; the LVDS standard of ref on A4 makes it occupied.
    add(Case("Lattice: Comp leg of a pair a single-port LVDS signal holds", D::Lattice,
             {{"A4", "ref", ""}, {"A2", "led", "B4"}}, 2, kError, {kTaken})
            .Std({{"ref", "LVDS"}, {"led", "LVCMOS33"}})
            .On(kLatticeBoard));
    // The net is called just 2.5V, with no plus sign or VCC before it, and its name must still be
    // read as a voltage.
    add(Case("Lattice: 3.3 V signal into the 2.5 V bank of the board", D::Lattice,
             {{"A2", "led", "D2"}}, 1, kError, {kBankVoltage, kBankChange})
            .Std(led33)
            .On(kLatticeBoard)
            .Texts(
                {"Банк 2 питается 2.5 V (цепь платы 2.5V), а стандарт \"LVCMOS33\" требует 3.3 V.",
                 "банк 0 → 2"}));
    add(Case("Lattice: 3.3 V signal within the 3.3 V bank", D::Lattice, {{"A2", "led", "A6"}}, 1,
             kOk, {})
            .Std(led33)
            .On(kLatticeBoard));
    // The D form of the standard must carry the same 3.3 V need as plain LVCMOS33; otherwise it
    // would come out as kUnknownStandard.
    add(Case("Lattice: emulated LVCMOS33D pair into the 2.5 V bank", D::Lattice,
             {{"A2", "led_d", "C3"}}, 1, kError, {kBankVoltage, kBankChange})
            .Std({{"led_d", "LVCMOS33D"}})
            .On(kLatticeBoard));
    add(Case("Lattice: SUBLVDS needs 2.5 V", D::Lattice, {{"C1", "cam", "A3"}}, 1, kError,
             {kBankVoltage, kBankChange})
            .Std({{"cam", "SUBLVDS"}})
            .On(kLatticeBoard)
            .Texts(
                {"Банк 0 питается 3.3 V (цепь платы +3V3), а стандарт \"SUBLVDS\" требует 2.5 V.",
                 "банк 2 → 0"}));
    // Checks row 2, so the sentence is the one for the N half: d_n lands on C1, the P leg. The 7
    // series case covers the wording for the P half.
    add(Case("Lattice: pair turned over", D::Lattice, {{"C1", "d_p", "C2"}, {"C2", "d_n", "C1"}}, 2,
             kWarning, {kPairPolarity})
            .Std({{"d_p", "LVDS"}, {"d_n", "LVDS"}})
            .On(kLatticeBoard)
            .Texts({"Полярность пары перевёрнута: N-вывод d_n ложится на пин C1, P-вывод пары."}));
    add(Case("Lattice: P half moved onto another pair", D::Lattice,
             {{"C1", "d_p", "C3"}, {"C2", "d_n", ""}}, 1, kWarning, {kPairSplit})
            .Std({{"d_p", "LVDS"}, {"d_n", "LVDS"}})
            .On(kLatticeBoard));
    add(Case("Lattice: clock by its name off a PCLK ball", D::Lattice, {{"A4", "clk_in", "A6"}}, 1,
             kWarning, {kClockCapable})
            .Std({{"clk_in", "LVCMOS33"}})
            .On(kLatticeBoard));
    // LVCMOS25 matches the 2.5 V that the board gives bank 2, so that the lost clock input is the
    // only reason left.
    add(Case("Lattice: declared clock off a PCLK ball", D::Lattice, {{"C5", "pix", "D2"}}, 1,
             kWarning, {kClockCapable})
            .Std({{"pix", "LVCMOS25"}})
            .Clocks({"pix"})
            .On(kLatticeBoard));
    add(Case("Lattice: VREF ball", D::Lattice, {{"A2", "led", "A5"}}, 1, kWarning, {kVrefBall})
            .Std(led33)
            .On(kLatticeBoard));
    // Bank 8 has the same 3.3 V as bank 0 through the node on F5. Without that node the voltage of
    // bank 8 would be unknown and add a code.
    add(Case("Lattice: configuration ball", D::Lattice, {{"A6", "led", "E2"}}, 1, kWarning,
             {kConfigBall, kBankChange})
            .Std(led33)
            .On(kLatticeBoard)
            .Texts({"Пин E2 служит конфигурации (PB4B).", "банк 0 → 8"}));
    add(Case("Lattice: no board, no voltage", D::Lattice, {{"A2", "led", "A6"}}, 1, kWarning,
             {kUnknownVoltage})
            .Std(led33));
    add(Case("Lattice: no standard", D::Lattice, {{"A2", "led", "A6"}}, 1, kWarning,
             {kUnknownStandard})
            .On(kLatticeBoard));
    add(Case("Lattice: bank change", D::Lattice, {{"A6", "led", "E6"}}, 1, kOk, {kBankChange})
            .Std(led33)
            .On(kLatticeBoard));

    // No package data: nothing is judged, and not checked is no error.
    add(Case("no package data: a ball that would be an error", D::None, {{"A1", "led", "G2"}}, 1,
             Severity::Unchecked, {})
            .Std(led33)
            .On(kAmdTextBoard));
    return cases;
}

// Judges each case on its own: rows become a pin table, the optional board becomes nets, and the
// verdict found for the case's row is compared by severity, codes and, where given, sentences. The
// trace line puts the name of the case into each failure, as they all share the same checks.
TEST(VendorVerdictsTest, OneCasePerCodePerKindOfPackageData)
{
    for (const VendorCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        const PinTable table = MakeQsfTable(c.rows);
        // Declared outside the if because inputs keeps a plain pointer to it; the nets have to
        // live until JudgeSwaps has returned.
        std::optional<BoardNets> board;
        if (c.board)
            board = CollectBoardNets(MakeNetTable(*c.board), QStringLiteral("U1"));
        const SwapJudgeInputs inputs{c.ioStandards, QSet<QString>(c.clocks.begin(), c.clocks.end()),
                                     board ? &*board : nullptr};
        // Only the chosen branch is evaluated, so a case without package data does not call
        // Package.
        const std::vector<SwapVerdict> verdicts = c.data == Data::None
                                                      ? UncheckedSwaps(table, c.ioStandards)
                                                      : JudgeSwaps(table, Package(c.data), inputs);
        // Looks the verdict up by its row number and not by position, since rows that stay put can
        // leave the two out of step, as with uart_tx in row 2 behind a ref_clk that does not move.
        const auto it = std::find_if(verdicts.begin(), verdicts.end(),
                                     [&](const SwapVerdict& v) { return v.row == c.row; });
        // Has to be an ASSERT: the checks below dereference the iterator. A failure here ends the
        // whole test, so the cases after it are not run.
        ASSERT_NE(it, verdicts.end());
        EXPECT_EQ(it->verdict, c.verdict);
        EXPECT_EQ(it->ReasonCodes(), c.codes) << it->ReasonTexts().join(u'|').toStdString();
        if (!c.texts.isEmpty()) {
            EXPECT_EQ(it->ReasonTexts(), c.texts);
        }
        // Ties acceptance to severity for every case: a swap is left out by default exactly when
        // it is an error, so warnings and unchecked swaps are accepted.
        EXPECT_EQ(AcceptedByDefault({*it}).empty(), c.verdict == Severity::Error);
    }
}

} // namespace
} // namespace pinsync
