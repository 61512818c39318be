// The swap review from end to end on a small board: netlist, QSF and pin report -> verdicts
// -> the accepted swaps written -> the new file's bytes; and the board check of the same
// board.
#include "core/TableColumns.h"
#include "core/TextFile.h"
#include "formats/netlist/TangoNetList.h"
#include "formats/package/PackageFile.h"
#include "formats/qsf/QsfReader.h"
#include "formats/qsf/QsfReplacement.h"
#include "pinmap/BoardCheck.h"
#include "pinmap/PinCorrespondence.h"
#include "pinmap/SwapVerdicts.h"

#include "TableBuilders.h"
#include "TestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

namespace pinsync {
namespace {

using test::DataPath;
using test::ReadBytes;
using test::WriteBytes;

QString Summary(const SwapVerdict& v)
{
    return v.signal + u' ' + v.oldPin + QStringLiteral("->") + v.newPin + u' '
           + SeverityText(v.verdict) + QStringLiteral(": ")
           + v.ReasonTexts().join(QStringLiteral(" | "));
}

TEST(SwapChain, SmallBoardFromNetlistToTheNewFile)
{
    QTemporaryDir dir;
    const QString qsfPath = dir.filePath("top.qsf");
    const QByteArray input = ReadBytes(DataPath("swapreview/top.qsf"));
    WriteBytes(qsfPath, input);
    const QStringList netLines = LoadLines(DataPath("swapreview/board.net")).lines;

    PinTable net = test::EmptyNetTable();
    NetListOptions netOptions;
    netOptions.designatorFilter = "U1";
    LoadNetList(netLines, netOptions, net);
    PinTable qsf = test::EmptyQsfTable();
    CollectingSink log;
    ReadQsfLines(LoadLines(qsfPath).lines, {}, qsf, log);
    EXPECT_EQ(BuildPinCorrespondence(net, qsf, log), 5);

    const PackageData package = LoadPackageData(DataPath("pinreport/qfp_numbered_banks.pin"));
    const std::vector<SwapVerdict> verdicts =
        JudgeSwaps(qsf, package, SwapJudgeInputs{IoStandards{{"spi_cs", "2.5 V"}}, {}, nullptr});
    QStringList summaries;
    for (const SwapVerdict& v : verdicts)
        summaries.append(Summary(v));
    EXPECT_EQ(summaries,
              QStringList({
                  "led[0] 5->6 ок: ",
                  "led[1] 6->5 ок: ",
                  "uart_rx 10->9 ок: ",
                  "clk 14->23 предупреждение: Пин 23 служит конфигурации (~ALTERA_nCEO~ / "
                  "RESERVED_OUTPUT_OPEN_DRAIN). | банк 3 → 4",
                  "spi_cs 18->1 ошибка: Банк 1 питается 3.3 V, а стандарт \"2.5 V\" требует 2.5 V. "
                  "| банк 4 → 1",
              }));

    const std::vector<int> accepted = AcceptedByDefault(verdicts);
    EXPECT_EQ(accepted, std::vector<int>({2, 3, 4, 5}));
    const QSet<int> acceptedRows(accepted.begin(), accepted.end());
    const QString written =
        WriteAcceptedSwaps(qsfPath, qsf, [&](int row) { return acceptedRows.contains(row); });
    EXPECT_EQ(written, dir.filePath("top_new.qsf"));
    EXPECT_EQ(ReadBytes(written), ReadBytes(DataPath("swapreview/top_new.golden.qsf")));
    EXPECT_EQ(ReadBytes(qsfPath), input) << "the QSF read is never written";

    // The board check reads every node of the netlist; against the report of the old
    // placement it points at each moved signal and at the wrongly supplied bank 4.
    QStringList findings;
    for (const BoardFinding& f : CheckBoardFiles(DataPath("swapreview/board.net"), "U1", package))
        findings.append(f.ball + u' ' + SeverityText(f.severity) + u' ' + f.net);
    EXPECT_EQ(findings, QStringList({"1 предупреждение spi_cs", "9 предупреждение uart_rx",
                                     "10 предупреждение ", "14 предупреждение ",
                                     "18 предупреждение ", "19 ошибка +3V3"}));
}

} // namespace
} // namespace pinsync
