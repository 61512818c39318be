// The swap review from end to end per vendor: a board's netlist, the project's assignment
// file and the FPGA's package data -> the board's swaps -> verdicts -> the swaps accepted by
// default written into a new assignment file, compared byte for byte -> the board check.
#include "core/Sinks.h"
#include "formats/ClockPorts.h"
#include "formats/PinAssignmentFiles.h"
#include "formats/netlist/TangoNetList.h"
#include "formats/package/PackageFile.h"
#include "pinmap/BoardCheck.h"
#include "pinmap/PinCorrespondence.h"
#include "pinmap/SwapPlan.h"
#include "pinmap/SwapVerdicts.h"

#include "TableBuilders.h"
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pinsync {
namespace {

using test::DataPath;
using test::ReadBytes;

QString ChainPath(const QString& name)
{
    return DataPath(QStringLiteral("vendorchain/") + name);
}

// What one run of the chain gave.
struct ChainRun {
    qint64 swapped = 0;
    QStringList verdicts; // "signal old->new verdict: codes"
    std::vector<int> accepted;
    QStringList skipped;  // "signal skip-code"
    QString written;      // the path written
    QStringList findings; // "ball severity net: text"
};

// Runs the chain on a copy of the assignment file in dir; the new file is written beside it.
ChainRun RunChain(const QTemporaryDir& dir, const QString& netList, const QString& assignments,
                  const PackageData& package)
{
    ChainRun run;
    const QString path = dir.filePath(assignments);
    const QByteArray original = ReadBytes(ChainPath(assignments));
    test::WriteBytes(path, original);

    CollectingSink log;
    PinAssignmentFile file = ReadPinAssignmentFile(path, {}, log);
    PinTable netTable = test::EmptyNetTable();
    NetListOptions options;
    options.designatorFilter = QStringLiteral("U1");
    LoadNetListFile(ChainPath(netList), options, netTable);
    const CorrespondenceResult correspondence = CorrespondPins(netTable, file.table, log);
    run.swapped = correspondence.swapped;
    EXPECT_TRUE(correspondence.unresolved.empty());

    const PinTable boardNodes = LoadBoardNodes(ChainPath(netList));
    const BoardNets board = CollectBoardNets(boardNodes, QStringLiteral("U1"));
    const SwapJudgeInputs inputs{file.ioStandards, DeclaredClockPorts(QString::fromUtf8(original)),
                                 &board};
    const std::vector<SwapVerdict> verdicts = JudgeSwaps(file.table, package, inputs);
    for (const SwapVerdict& v : verdicts)
        run.verdicts.append(v.signal + u' ' + v.oldPin + QStringLiteral("->") + v.newPin + u' '
                            + SeverityText(v.verdict) + QStringLiteral(": ")
                            + v.ReasonCodes().join(u' '));

    run.accepted = AcceptedByDefault(verdicts);
    const SwapPlan plan = BuildSwapPlan(file.table, verdicts, run.accepted);
    for (const PlannedSwap& planned : plan.swaps) {
        if (!planned.Written())
            run.skipped.append(planned.swap.signal + u' ' + SwapSkipCode(planned.skip));
    }
    run.written = WriteAcceptedAssignments(file.dialect, path, file.table, plan.WrittenRows());
    EXPECT_EQ(ReadBytes(path), original) << "the file read is never written";

    for (const BoardFinding& f : CheckBoard(boardNodes, QStringLiteral("U1"), package))
        run.findings.append(f.ball + u' ' + SeverityText(f.severity) + u' ' + f.net
                            + QStringLiteral(": ") + f.text);
    return run;
}

// AMD 7 series: the package file names no voltage, the board's VCCO nets give bank 14 3.3 V
// and bank 15 1.8 V; the XDC declares two clocks.
TEST(VendorChainTest, AmdPackageFileWithXdc)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const PackageData package =
        LoadPackageData(DataPath(QStringLiteral("package/vendor/xc7s15_hr_banks_pkg.txt")));
    const ChainRun run =
        RunChain(dir, QStringLiteral("amd7.net"), QStringLiteral("amd7.xdc"), package);
    EXPECT_EQ(run.swapped, 7);
    EXPECT_EQ(run.verdicts, QStringList({
                                "pixel B1->B5 предупреждение: clock_capable",
                                "led[0] A1->C2 ок: ",
                                "led[1] C2->A1 ок: ",
                                "rx_p D2->D4 ок: ",
                                "rx_n D3->D5 ок: ",
                                "dbg E1->C1 ошибка: bank_voltage vref_ball bank_change",
                                "uart_tx B2->A2 предупреждение: config_ball",
                            }));
    EXPECT_EQ(run.accepted, std::vector<int>({2, 3, 4, 5, 6, 8}));
    EXPECT_EQ(run.skipped, QStringList({"dbg not-accepted"}));
    EXPECT_EQ(run.written, dir.filePath(QStringLiteral("amd7_new.xdc")));
    EXPECT_EQ(ReadBytes(run.written), ReadBytes(ChainPath(QStringLiteral("amd7_new.golden.xdc"))));
    EXPECT_EQ(run.findings,
              QStringList({"K2 предупреждение SPARE: Пин K2 (RSVDGND) на цепи SPARE с другими "
                           "узлами, а его подключать нельзя."}));
}

// Lattice: the pinout holds two packages, the board's is chosen by name; the LPF declares a
// clock by FREQUENCY PORT and places an LVDS pair by its P port alone.
TEST(VendorChainTest, LatticePinoutOfAChosenPackageWithLpf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pinout = DataPath(QStringLiteral("package/vendor/lfe5u_two_packages.csv"));
    EXPECT_EQ(LoadPackageVariants(pinout), QStringList({"CABGA256", "TQFP144"}));
    const PackageData package = LoadPackageData(pinout, QStringLiteral("TQFP144"));
    const ChainRun run =
        RunChain(dir, QStringLiteral("ecp5.net"), QStringLiteral("ecp5.lpf"), package);
    EXPECT_EQ(run.swapped, 6);
    EXPECT_EQ(run.verdicts, QStringList({
                                "clk_in 140->138 предупреждение: vref_ball clock_capable",
                                "led[0] 144->142 ок: ",
                                "led[1] 142->144 ок: ",
                                "cam_clk 96->95 ок: ",
                                "btn 94->99 ошибка: taken",
                                "uart_rx 55->60 предупреждение: config_ball",
                            }));
    EXPECT_EQ(run.accepted, std::vector<int>({1, 2, 3, 5, 7}));
    EXPECT_EQ(run.skipped, QStringList({"btn not-accepted"}));
    EXPECT_EQ(run.written, dir.filePath(QStringLiteral("ecp5_new.lpf")));
    EXPECT_EQ(ReadBytes(run.written), ReadBytes(ChainPath(QStringLiteral("ecp5_new.golden.lpf"))));
    EXPECT_EQ(run.findings,
              QStringList({"23 предупреждение GND: Пин 23 (RESERVED) на цепи GND с другими "
                           "узлами, а его подключать нельзя."}));
}

// Vivado's port table of the last compile: its signals, standards and bank 14's voltage; the
// board gives bank 15's. The XDC places the LVDS output by its P port alone.
TEST(VendorChainTest, VivadoPortTableWithXdc)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const PackageData package =
        LoadPackageData(DataPath(QStringLiteral("package/vendor/ports_two_banks.csv")));
    const ChainRun run =
        RunChain(dir, QStringLiteral("ports.net"), QStringLiteral("ports.xdc"), package);
    EXPECT_EQ(run.swapped, 6);
    EXPECT_EQ(run.verdicts, QStringList({
                                "led[0] A1->D5 ошибка: bank_voltage bank_change",
                                "ref_in B1->B5 предупреждение: clock_capable",
                                "btn B3->A5 предупреждение: config_ball taken_in_report",
                                "adc_p D1->D2 предупреждение: pair_polarity",
                                "adc_n D2->D1 предупреждение: pair_polarity",
                                "dbg E4->D4 ошибка: taken",
                            }));
    EXPECT_EQ(run.accepted, std::vector<int>({3, 4, 5, 6}));
    EXPECT_EQ(run.skipped, QStringList({"led[0] not-accepted", "dbg not-accepted"}));
    EXPECT_EQ(run.written, dir.filePath(QStringLiteral("ports_new.xdc")));
    EXPECT_EQ(ReadBytes(run.written), ReadBytes(ChainPath(QStringLiteral("ports_new.golden.xdc"))));
    // Against the port table of the old placement: the balls the moved signals left.
    EXPECT_EQ(run.findings,
              QStringList({
                  "A1 предупреждение : Пин A1 (led[0]) не подключён ни к одной цепи платы.",
                  "B1 предупреждение : Пин B1 (ref_in) не подключён ни к одной цепи платы.",
                  "B3 предупреждение : Пин B3 (btn) не подключён ни к одной цепи платы.",
                  "E4 предупреждение : Пин E4 (dbg) не подключён ни к одной цепи платы.",
              }));
}

} // namespace
} // namespace pinsync
