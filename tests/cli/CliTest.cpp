// pinsync-cli run as a user runs it: the built executable, its exit status, what it prints
// and the files it writes.
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

namespace pinsync {
namespace {

using test::DataPath;
using test::ReadBytes;

struct CliRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the tool in folder (the fixtures' folder unless named), so that paths stay short.
CliRun RunCli(const QStringList& arguments, const QString& folder = DataPath(QStringLiteral("cli")))
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(PINSYNC_CLI), arguments);
    CliRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "pinsync-cli did not finish";
        return run;
    }
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

const QStringList kBoard = {"--netlist", "board.net", "--designator", "U1"};

QStringList With(QStringList arguments, const QStringList& more)
{
    arguments.append(more);
    return arguments;
}

TEST(Cli, CommandsPrintTheirGoldenOutputInEachFormat)
{
    const QStringList swaps =
        With(QStringList{"swaps"}, With(kBoard, {"--constraints", "blink_uart.qsf"}));
    struct Case {
        QStringList arguments;
        const char* golden;
        int status;
    };
    const std::vector<Case> cases = {
        {swaps, "swaps.txt", 0},
        {With(swaps, {"--format", "text"}), "swaps.txt", 0},
        {With(swaps, {"--format", "csv"}), "swaps.csv", 0},
        {With(swaps, {"--format", "json"}), "swaps.json", 0},
        {{"netlist", "board.net", "--designator", "U1", "--format", "json"}, "netlist.json", 0},
        {{"constraints", "blink_uart.qsf", "--format", "csv"}, "constraints.csv", 0},
        // Two nets of the board land on several pins of U1: error level.
        {With(QStringList{"duplicates"}, kBoard), "duplicates.txt", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, ReadBytes(DataPath(QStringLiteral("cli/") + QLatin1String(c.golden))));
        EXPECT_EQ(run.err, QByteArray());
    }
}

TEST(Cli, HelpAndVersion)
{
    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* command :
         {"netlist", "constraints", "swaps", "apply", "rename", "assign", "duplicates", "bdf"})
        EXPECT_TRUE(help.out.contains(QByteArray("\n  ") + command)) << command;

    const CliRun commandHelp = RunCli({"apply", "--help"});
    EXPECT_EQ(commandHelp.status, 0);
    EXPECT_TRUE(commandHelp.out.contains("--reject <SIGNAL>"));
    EXPECT_TRUE(commandHelp.out.contains("Example:\n  pinsync-cli apply "));

    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QByteArray("pinsync-cli " PINSYNC_VERSION "\n"));
}

TEST(Cli, UsageErrorsAndUnreadableInputsExitWithTwoAndOneLine)
{
    struct Case {
        QStringList arguments;
        QByteArray message;
    };
    const std::vector<Case> cases = {
        {{}, "pinsync-cli: no command given; try 'pinsync-cli --help'\n"},
        {{"frob"}, "pinsync-cli: unknown command 'frob'; try 'pinsync-cli --help'\n"},
        {{"swaps", "--netlist", "board.net", "--constraints", "blink_uart.qsf"},
         "pinsync-cli: swaps: --designator is required\n"},
        {{"swaps", "--netlist", "board.net", "--designator", "U1", "--bogus"},
         "pinsync-cli: swaps: Unknown option 'bogus'.\n"},
        {With(QStringList{"duplicates"}, With(kBoard, {"--format", "xml"})),
         "pinsync-cli: --format must be text, csv or json, not 'xml'\n"},
        {{"netlist", "--designator", "U1"},
         "pinsync-cli: netlist: usage: pinsync-cli netlist "
         "FILE --designator REF [--prefix] [--format "
         "text|csv|json]\n"},
        {{"netlist", "missing.net", "--designator", "U1"},
         "pinsync-cli: Cannot open file \"missing.net\". No such file or directory\n"},
        // A broken file names itself and the line.
        {{"netlist", "empty_line_in_block.net", "--designator", "U1"},
         "pinsync-cli: empty_line_in_block.net:4: Range check error\n"},
        {{"assign", "--netlist", "board.net", "--designator", "U1", "--dialect", "vhd", "--output",
          "x.qsf"},
         "pinsync-cli: assign: --dialect vhd is not one this tool writes (qsf)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.out, QByteArray());
    }
}

TEST(Cli, ApplyChangesOnlyThePinTokensOfTheAppliedSwaps)
{
    QTemporaryDir folder;
    const QString qsf = folder.filePath(QStringLiteral("blink_uart.qsf"));
    ASSERT_TRUE(QFile::copy(DataPath(QStringLiteral("cli/blink_uart.qsf")), qsf));
    const QByteArray input = ReadBytes(qsf);
    const CliRun run = RunCli(With(
        QStringList{"apply"}, {"--netlist", DataPath(QStringLiteral("cli/board.net")),
                               "--designator", "U1", "--constraints", qsf, "--reject", "UART_RX"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "applied LED0: 87 -> 86\napplied LED1: 86 -> 87\n"
                       "applied UART_TX: 114 -> 115\nskipped UART_RX: 115 -> 114\nwrote "
                           + folder.filePath(QStringLiteral("blink_uart_new.qsf")).toUtf8() + "\n");
    EXPECT_EQ(ReadBytes(qsf), input) << "the input is never written";

    QByteArray expected = input;
    expected.replace("PIN_87 -to LED0", "PIN_86 -to LED0");
    expected.replace("PIN_86 -to LED1", "PIN_87 -to LED1");
    expected.replace("PIN_114 -to UART_TX", "PIN_115 -to UART_TX");
    EXPECT_EQ(ReadBytes(folder.filePath(QStringLiteral("blink_uart_new.qsf"))), expected);
}

// Lines of the bytes with their line ends, so that a changed line end shows.
QList<QByteArray> LinesWithEnds(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        lines.append(bytes.mid(start, end - start));
        start = end;
    }
    return lines;
}

TEST(Cli, ApplyOnARealProjectKeepsEveryOtherLineByteForByte)
{
    const QString corpusQsf = test::CorpusPath(QStringLiteral("quartus/fpga_board.qsf"));
    const QString corpusNet = test::CorpusPath(QStringLiteral("netlists/fpga_board_tango.net"));
    if (!QFile::exists(corpusQsf) || !QFile::exists(corpusNet))
        GTEST_SKIP() << "the shared corpus is not beside the project";
    QTemporaryDir folder;
    const QString qsf = folder.filePath(QStringLiteral("fpga_board.qsf"));
    ASSERT_TRUE(QFile::copy(corpusQsf, qsf));
    const CliRun before = RunCli({"swaps", "--netlist", corpusNet, "--designator", "U3",
                                  "--constraints", qsf, "--format", "csv"});
    ASSERT_EQ(before.status, 0) << before.err.toStdString();

    const CliRun run = RunCli({"apply", "--netlist", corpusNet, "--designator", "U3",
                               "--constraints", qsf, "--output", folder.filePath("out.qsf")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QList<QByteArray> in = LinesWithEnds(ReadBytes(qsf));
    const QList<QByteArray> out = LinesWithEnds(ReadBytes(folder.filePath("out.qsf")));
    ASSERT_EQ(in.size(), out.size());
    const qsizetype swapped = LinesWithEnds(before.out).size() - 1;
    qsizetype changed = 0;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in.at(i) == out.at(i))
            continue;
        ++changed;
        // Only the pin token of a location line differs.
        const QList<QByteArray> a = in.at(i).split(' ');
        const QList<QByteArray> b = out.at(i).split(' ');
        ASSERT_EQ(a.size(), b.size()) << in.at(i).toStdString();
        EXPECT_TRUE(a.at(0).contains("set_location_assignment")) << in.at(i).toStdString();
        for (qsizetype k = 0; k < a.size(); ++k) {
            if (a.at(k) != b.at(k)) {
                EXPECT_TRUE(a.at(k).startsWith("PIN_") && b.at(k).startsWith("PIN_"));
            }
        }
    }
    EXPECT_GT(swapped, 0);
    EXPECT_EQ(changed, swapped);
}

} // namespace
} // namespace pinsync
