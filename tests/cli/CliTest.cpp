// pinsync-cli run as a user runs it: the built executable, its exit status, what it prints
// and the files it writes. The commands read the files of examples/, as docs/cli.md does.
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <vector>

namespace pinsync {
namespace {

using test::DataPath;
using test::ReadBytes;

const QString kExamples = QStringLiteral(PINSYNC_EXAMPLES);

struct CliRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the tool in folder (examples/ unless named), so that paths stay short.
CliRun RunCli(const QStringList& arguments, const QString& folder = kExamples)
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

QByteArray Golden(const QString& name)
{
    return ReadBytes(DataPath(QStringLiteral("cli/") + name));
}

const QStringList kBoard = {"--netlist", "board.net", "--designator", "U1"};

QStringList With(QStringList arguments, const QStringList& more)
{
    arguments.append(more);
    return arguments;
}

QStringList Command(const char* name, const QStringList& more)
{
    return With(With(QStringList{QLatin1String(name)}, kBoard), more);
}

// A folder holding copies of the examples and of the assignment files of every dialect,
// for the commands that write beside their input.
class Workspace {
public:
    Workspace()
    {
        for (const char* name : {"board.net", "blink_uart.qsf", "blink_uart.pin"})
            Copy(kExamples + u'/' + QLatin1String(name), QLatin1String(name));
        for (const char* extension : {"xdc", "lpf", "pcf", "cst", "pdc"}) {
            const QString name = QStringLiteral("blink.") + QLatin1String(extension);
            Copy(DataPath(QStringLiteral("cli/") + name), name);
        }
    }

    QString Path() const { return m_folder.path(); }
    QString File(const QString& name) const { return m_folder.filePath(name); }
    QStringList Names() const { return QDir(m_folder.path()).entryList(QDir::Files, QDir::Name); }

private:
    void Copy(const QString& from, const QString& name)
    {
        ASSERT_TRUE(QFile::copy(from, m_folder.filePath(name))) << from.toStdString();
    }

    QTemporaryDir m_folder;
};

TEST(Cli, ReportsPrintTheirGoldenOutputInEachFormat)
{
    const QStringList swaps =
        Command("swaps", {"--constraints", "blink_uart.qsf", "--pin-report", "blink_uart.pin"});
    const QStringList check = Command("check", {"--pin-report", "blink_uart.pin"});
    const QString kicad = DataPath(QStringLiteral("netlist/kicad_e_quoted.net"));
    struct Case {
        QStringList arguments;
        const char* golden;
        int status;
    };
    const std::vector<Case> cases = {
        {{"netlist", "board.net", "--designator", "U1"}, "netlist.txt", 0},
        {{"netlist", "board.net", "--designator", "U1", "--format", "csv"}, "netlist.csv", 0},
        {{"netlist", "board.net", "--designator", "U1", "--format", "json"}, "netlist.json", 0},
        {{"netlist", "board.net", "--designator", "U1", "--netlist-format", "tango", "--format",
          "csv"},
         "netlist.csv",
         0},
        // Quoted fields in CSV; the dialect told by the content or named gives the same rows.
        {{"netlist", kicad, "--designator", "U1", "--format", "csv"}, "netlist_kicad.csv", 0},
        {{"netlist", kicad, "--designator", "U1", "--netlist-format", "kicad", "--format", "csv"},
         "netlist_kicad.csv",
         0},
        {{"constraints", "blink_uart.qsf"}, "constraints.txt", 0},
        {{"constraints", "blink_uart.qsf", "--format", "csv"}, "constraints.csv", 0},
        {{"constraints", "blink_uart.qsf", "--format", "json"}, "constraints.json", 0},
        // One verdict of each kind: the error sets the exit status.
        {swaps, "swaps.txt", 1},
        {With(swaps, {"--format", "text"}), "swaps.txt", 1},
        {With(swaps, {"--format", "csv"}), "swaps.csv", 1},
        {With(swaps, {"--format", "json"}), "swaps.json", 1},
        {Command("swaps", {"--constraints", "blink_uart.qsf"}), "swaps_without_report.txt", 0},
        // Two nets of the board land on several pins of U1: error level.
        {Command("duplicates", {}), "duplicates.txt", 1},
        {Command("duplicates", {"--format", "csv"}), "duplicates.csv", 1},
        {Command("duplicates", {"--format", "json"}), "duplicates.json", 1},
        // VCCINT on the 3.3 V net is an error, an I/O ball on ground a warning.
        {check, "check.txt", 1},
        {With(check, {"--format", "csv"}), "check.csv", 1},
        {With(check, {"--format", "json"}), "check.json", 1},
        {{"check", "--netlist", "board.net", "--designator", "U1", "--prefix", "--pin-report",
          "blink_uart.pin", "--format", "json"},
         "check.json",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, Golden(QLatin1String(c.golden)));
        EXPECT_EQ(run.err, QByteArray());
        if (QByteArray(c.golden).endsWith(".json")) {
            QJsonParseError error;
            EXPECT_TRUE(QJsonDocument::fromJson(run.out, &error).isObject())
                << error.errorString().toStdString();
        }
    }
}

// --prefix takes every part whose designator starts with the text.
TEST(Cli, PrefixTakesEveryPartTheTextStarts)
{
    const CliRun run =
        RunCli({"netlist", "board.net", "--designator", "SW", "--prefix", "--format", "csv"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "signal,designator,pin,part,description,type\r\nRESET_N,SW1,1,,,\r\n"
                       "KEY0,SW2,1,,,\r\nKEY1,SW3,1,,,\r\nGND,SW1,2,,,\r\nGND,SW2,2,,,\r\n"
                       "GND,SW3,2,,,\r\n");
    // Exactly: no part is called SW.
    EXPECT_EQ(RunCli({"netlist", "board.net", "--designator", "SW"}).status, 2);
}

// The same assignments in every vendor's dialect read to the same table; iCE40 files name
// no I/O standard.
TEST(Cli, EveryDialectReadsItsAssignmentsAndStandards)
{
    for (const char* extension : {"xdc", "lpf", "cst", "pdc", "pcf"}) {
        const QString path = DataPath(QStringLiteral("cli/blink.") + QLatin1String(extension));
        SCOPED_TRACE(extension);
        const CliRun run = RunCli({"constraints", path, "--format", "csv"});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, Golden(QLatin1String(extension) == QLatin1String("pcf")
                                      ? QStringLiteral("constraints_pcf.csv")
                                      : QStringLiteral("constraints_dialects.csv")));
    }
}

TEST(Cli, WritingCommandsWriteTheirFilesByteForByte)
{
    struct Case {
        QStringList arguments;
        QString written; // in the workspace
        QString golden;  // in cli/written
        QByteArray out;
        int status;
        QByteArray err = {}; // what apply did, swap by swap, and the file
    };
    std::vector<Case> cases = {
        {Command("apply", {"--constraints", "blink_uart.qsf", "--pin-report", "blink_uart.pin",
                           "--only-legal"}),
         "blink_uart_new.qsf", "applied.qsf", "", 0,
         "applied LED0: 87 -> 86\napplied LED1: 86 -> 87\n"
         "skipped UART_TX: 114 -> 115 (error, --only-legal)\n"
         "skipped UART_RX: 115 -> 114 (warning, exchange: обмен пинами пишется только целиком, а "
         "сигнал UART_TX остаётся на пине 114)\nwrote blink_uart_new.qsf\n"},
        {Command("rename", {"--constraints", "blink_uart.qsf", "--everywhere"}),
         "blink_uart_new.qsf", "renamed_everywhere.qsf", "renamed 14\nwrote blink_uart_new.qsf\n",
         0},
        // Without --everywhere only the location lines take the new names.
        {Command("rename", {"--constraints", "blink_uart.qsf", "--name-prefix", "FPGA_", "--output",
                            "r.qsf"}),
         "r.qsf", "renamed.qsf", "renamed 14\nwrote r.qsf\n", 0},
        {Command("rename", {"--constraints", "blink.xdc", "--output", "r.xdc"}), "r.xdc",
         "renamed.xdc", "renamed 6\nwrote r.xdc\n", 0},
        {Command("bdf", {"--connectors", "--output", "board.bdf"}), "board.bdf", "board.bdf",
         "wrote board.bdf\n", 0},
        {{"bdf", "--constraints", "blink_uart.qsf", "--bus", "--output", "b.bdf"},
         "b.bdf",
         "blink_uart.bdf",
         "wrote b.bdf\n",
         0},
    };
    const QByteArray legalOnly =
        "applied led0: 87 -> 86\napplied led1: 86 -> 87\n"
        "skipped uart_tx: 114 -> 115 (error, --only-legal)\n"
        "skipped uart_rx: 115 -> 114 (warning, exchange: обмен пинами пишется только целиком, а "
        "сигнал uart_tx остаётся на пине 114)\n";
    for (const char* dialect : {"qsf", "xdc", "lpf", "pcf", "cst", "pdc"}) {
        const QString extension = QLatin1String(dialect);
        const QString fresh = QStringLiteral("fresh.") + extension;
        cases.push_back({Command("assign", {"--dialect", extension, "--output", fresh}), fresh,
                         QStringLiteral("assign.") + extension, "wrote " + fresh.toUtf8() + '\n',
                         0});
        if (extension == QLatin1String("qsf"))
            continue;
        const QString input = QStringLiteral("blink.") + extension;
        const QString applied = QStringLiteral("blink_new.") + extension;
        cases.push_back({Command("apply", {"--constraints", input, "--pin-report", "blink_uart.pin",
                                           "--only-legal"}),
                         applied, QStringLiteral("applied.") + extension, "", 0,
                         legalOnly + "wrote " + applied.toUtf8() + '\n'});
        const QString renamed = QStringLiteral("e.") + extension;
        cases.push_back(
            {Command("rename", {"--constraints", input, "--everywhere", "--output", renamed}),
             renamed, QStringLiteral("renamed_everywhere.") + extension,
             "renamed 6\nwrote " + renamed.toUtf8() + '\n', 0});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        Workspace space;
        const QStringList before = space.Names();
        QList<QByteArray> inputs;
        for (const QString& name : before)
            inputs.append(ReadBytes(space.File(name)));

        const CliRun run = RunCli(c.arguments, space.Path());
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(ReadBytes(space.File(c.written)),
                  ReadBytes(DataPath(QStringLiteral("cli/written/") + c.golden)));
        // Nothing else is written: no backup copy, the inputs as they were.
        QStringList expectedNames = With(before, {c.written});
        expectedNames.sort();
        EXPECT_EQ(space.Names(), expectedNames);
        for (qsizetype i = 0; i < before.size(); ++i)
            EXPECT_EQ(ReadBytes(space.File(before.at(i))), inputs.at(i))
                << before.at(i).toStdString();
    }
}

// Skipping one half of an exchange keeps the other half too: the file never puts two
// signals on one pin. The rest of the file is the input's bytes.
TEST(Cli, ApplySkipsTheSwapsOntoAPinThatStaysTaken)
{
    Workspace space;
    const QByteArray input = ReadBytes(space.File(QStringLiteral("blink_uart.qsf")));
    struct Case {
        QStringList more;
        QByteArray err;
        int status;
        std::vector<std::pair<QByteArray, QByteArray>> changes;
    };
    const std::vector<Case> cases = {
        {{"--reject", "UART_RX"},
         "applied LED0: 87 -> 86 (unchecked)\napplied LED1: 86 -> 87 (unchecked)\n"
         "skipped UART_TX: 114 -> 115 (unchecked, exchange: обмен пинами пишется только целиком, "
         "а сигнал UART_RX остаётся на пине 115)\n"
         "skipped UART_RX: 115 -> 114 (unchecked, --reject)\n",
         0,
         {{"PIN_87 -to LED0", "PIN_86 -to LED0"}, {"PIN_86 -to LED1", "PIN_87 -to LED1"}}},
        {{"--reject", "LED0", "--reject", "LED1"},
         "skipped LED0: 87 -> 86 (unchecked, --reject)\n"
         "skipped LED1: 86 -> 87 (unchecked, --reject)\n"
         "applied UART_TX: 114 -> 115 (unchecked)\napplied UART_RX: 115 -> 114 (unchecked)\n",
         0,
         {{"PIN_114 -to UART_TX", "PIN_115 -to UART_TX"},
          {"PIN_115 -to UART_RX", "PIN_114 -to UART_RX"}}},
        // Every swap, the error among them: the file is written and the status says so.
        {{"--pin-report", "blink_uart.pin"},
         "applied LED0: 87 -> 86\napplied LED1: 86 -> 87\n"
         "applied UART_TX: 114 -> 115 (error)\napplied UART_RX: 115 -> 114 (warning)\n",
         1,
         {{"PIN_87 -to LED0", "PIN_86 -to LED0"},
          {"PIN_86 -to LED1", "PIN_87 -to LED1"},
          {"PIN_114 -to UART_TX", "PIN_115 -to UART_TX"},
          {"PIN_115 -to UART_RX", "PIN_114 -to UART_RX"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.more.join(u' ').toStdString());
        const CliRun run =
            RunCli(Command("apply", With({"--constraints", "blink_uart.qsf", "--output", "out.qsf"},
                                         c.more)),
                   space.Path());
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, QByteArray());
        EXPECT_EQ(run.err, c.err + "wrote out.qsf\n");
        QByteArray expected = input;
        for (const auto& [from, to] : c.changes)
            expected.replace(from, to);
        EXPECT_EQ(ReadBytes(space.File(QStringLiteral("out.qsf"))), expected);
    }

    // Nothing left to write: it says so, and no file is made.
    const CliRun none =
        RunCli(Command("apply", {"--constraints", "blink_uart.qsf", "--reject", "LED0", "--reject",
                                 "UART_RX", "--output", "none.qsf"}),
               space.Path());
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, QByteArray());
    EXPECT_TRUE(none.err.endsWith("nothing to write: no swap is applied\n"))
        << none.err.toStdString();
    EXPECT_FALSE(none.err.contains("wrote"));
    EXPECT_FALSE(QFile::exists(space.File(QStringLiteral("none.qsf"))));
}

TEST(Cli, HelpAndVersion)
{
    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* command : {"netlist", "constraints", "swaps", "apply", "rename", "assign",
                                "duplicates", "check", "bdf", "map"})
        EXPECT_TRUE(help.out.contains(QByteArray("\n  ") + command)) << command;

    const CliRun commandHelp = RunCli({"apply", "--help"});
    EXPECT_EQ(commandHelp.status, 0);
    for (const char* option :
         {"--reject <SIGNAL>", "--only-legal", "--pin-report <FILE>", "--netlist-format <NAME>",
          "Example:\n  pinsync-cli apply ", "1 done, an applied swap's verdict is error;"})
        EXPECT_TRUE(commandHelp.out.contains(option)) << option;

    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QByteArray("pinsync-cli " PINSYNC_VERSION "\n"));
}

// Every example of the help runs as written from the project's folder.
TEST(Cli, HelpExamplesRun)
{
    QTemporaryDir folder;
    const CliRun help = RunCli({"--help"});
    QByteArrayList ran;
    for (const QByteArray& line : help.out.split('\n')) {
        const QByteArray command = line.trimmed().split(' ').value(0);
        if (!line.startsWith("  ") || command.isEmpty())
            continue;
        const CliRun commandHelp = RunCli({QString::fromUtf8(command), "--help"});
        const QByteArray example =
            commandHelp.out.split('\n').value(commandHelp.out.split('\n').indexOf("Example:") + 1);
        SCOPED_TRACE(example.toStdString());
        QStringList arguments = QString::fromUtf8(example.trimmed()).split(u' ');
        ASSERT_EQ(arguments.value(0), QStringLiteral("pinsync-cli"));
        arguments.removeFirst();
        for (QString& argument : arguments) {
            if (argument.startsWith(QLatin1String("examples/")))
                argument = kExamples + argument.mid(8);
            else if (!argument.startsWith(u'-') && argument.contains(u'.'))
                argument = folder.filePath(argument); // an output
        }
        const qsizetype output = arguments.indexOf(QStringLiteral("--output"));
        if (command == "apply" && output < 0)
            arguments << QStringLiteral("--output") << folder.filePath(QStringLiteral("a.qsf"));
        const CliRun run = RunCli(arguments);
        EXPECT_TRUE(run.status == 0 || run.status == 1) << run.err.toStdString();
        // apply tells on standard error what it wrote, swap by swap; the others say nothing.
        if (command == "apply") {
            EXPECT_TRUE(run.err.endsWith("wrote " + folder.filePath("a.qsf").toUtf8() + '\n'))
                << run.err.toStdString();
        } else {
            EXPECT_EQ(run.err, QByteArray());
        }
        ran.append(command);
    }
    EXPECT_EQ(ran, QByteArrayList({"netlist", "constraints", "swaps", "apply", "rename", "assign",
                                   "duplicates", "check", "bdf", "map"}));
}

// docs/cli.md shows what the tool prints: every pinsync-cli command of its console blocks is
// run in a copy of examples/ (other shell commands are skipped with their output), and
// "echo $?" shows the status of the command before it.
TEST(Cli, TheManualShowsWhatTheToolPrints)
{
    QFile manual(QStringLiteral(PINSYNC_CLI_MANUAL));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = manual.readAll().split('\n');
    QTemporaryDir project;
    ASSERT_TRUE(QDir(project.path()).mkdir(QStringLiteral("examples")));
    for (const char* name : {"board.net", "blink_uart.qsf", "blink_uart.pin"})
        ASSERT_TRUE(
            QFile::copy(kExamples + u'/' + QLatin1String(name),
                        project.filePath(QStringLiteral("examples/") + QLatin1String(name))));

    QByteArrayList commands;
    bool inConsole = false;
    int status = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        if (line.startsWith("```"))
            inConsole = line == "```console";
        if (!inConsole || !line.startsWith("$ "))
            continue;
        QByteArray shown;
        for (qsizetype k = i + 1;
             k < lines.size() && !lines.at(k).startsWith("$ ") && !lines.at(k).startsWith("```");
             ++k)
            shown += lines.at(k) + '\n';
        commands.append(line);
        SCOPED_TRACE(line.toStdString());
        if (line == "$ echo $?") {
            EXPECT_EQ(shown, QByteArray::number(status) + '\n');
            continue;
        }
        if (!line.startsWith("$ pinsync-cli "))
            continue;
        const QStringList arguments = QString::fromUtf8(line.mid(14)).split(u' ');
        const CliRun run = RunCli(arguments, project.path());
        status = run.status;
        QByteArray printed = run.out + run.err;
        EXPECT_EQ(printed.replace("\r\n", "\n"), shown);
    }
    EXPECT_TRUE(commands.contains("$ pinsync-cli check --netlist examples/board.net --designator "
                                  "U1 --pin-report examples/blink_uart.pin"));
}

// The pictures are drawn with no display and no platform named: standard error stays empty.
TEST(Cli, MapAndBdfDrawPicturesWithoutADisplay)
{
    Workspace space;
    const auto run = [&](const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
            environment.remove(QLatin1String(name));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(space.Path());
        process.start(QStringLiteral(PINSYNC_CLI), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.readAllStandardError(), QByteArray());
        EXPECT_EQ(process.exitCode(), 0);
        return process.readAllStandardOutput();
    };
    EXPECT_EQ(run(Command("map", {"--constraints", "blink_uart.qsf", "--pin-report",
                                  "blink_uart.pin", "--output", "board.svg"})),
              "wrote board.svg: 145 balls, 4 swaps (1 error, 1 warning)\n");
    const QByteArray svg = ReadBytes(space.File(QStringLiteral("board.svg")));
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(100).toStdString();
    EXPECT_TRUE(svg.contains("blink_uart EP4CE6E22C8"));
    // Without the board: the report's balls, no swaps.
    EXPECT_EQ(run({"map", "--pin-report", "blink_uart.pin", "--output", "report.PNG"}),
              "wrote report.PNG: 145 balls, 0 swaps (0 error, 0 warning)\n");
    EXPECT_TRUE(ReadBytes(space.File(QStringLiteral("report.PNG"))).startsWith("\x89PNG\r\n"));
    // Without the report: the balls the two files name.
    EXPECT_EQ(run(Command("map", {"--constraints", "blink_uart.qsf", "--output", "tables.svg"})),
              "wrote tables.svg: 18 balls, 4 swaps (0 error, 0 warning)\n");

    EXPECT_EQ(run({"bdf", "--constraints", "blink_uart.qsf", "--any-type", "--connectors",
                   "--picture", "diagram.svg"}),
              "wrote diagram.svg\n");
    const QByteArray diagram = ReadBytes(space.File(QStringLiteral("diagram.svg")));
    EXPECT_TRUE(diagram.contains("FLASH_CS_N"));
    EXPECT_FALSE(QFile::exists(space.File(QStringLiteral("diagram.bdf"))))
        << "--output was not asked for";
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
        {Command("swaps", {}), "pinsync-cli: swaps: --constraints is required\n"},
        {Command("check", {}), "pinsync-cli: check: --pin-report is required\n"},
        {Command("swaps", {"--bogus"}), "pinsync-cli: swaps: Unknown option 'bogus'.\n"},
        {Command("duplicates", {"--format", "xml"}),
         "pinsync-cli: --format must be text, csv or json, not 'xml'\n"},
        {{"netlist", "--designator", "U1"},
         "pinsync-cli: netlist: usage: pinsync-cli netlist FILE --designator REF [--prefix] "
         "[--netlist-format NAME] [--format text|csv|json]\n"},
        {{"netlist", "board.net", "--designator", "U1", "--netlist-format", "eagle"},
         "pinsync-cli: netlist: --netlist-format must be one of tango, kicad, orcad, allegro, "
         "telesis, pads, cadnetix, not 'eagle'\n"},
        // A designator that picks nothing is a typing error, not a clean board.
        {Command("swaps", {"--constraints", "blink_uart.qsf"}).replaceInStrings("U1", "U9"),
         "pinsync-cli: swaps: no node of board.net has a designator equal to U9\n"},
        {{"check", "--netlist", "board.net", "--designator", "S", "--prefix", "--pin-report",
          "blink_uart.pin"},
         "pinsync-cli: check: --prefix S picks several parts (SW1, SW2, SW3); the check takes "
         "one\n"},
        {Command("apply", {"--constraints", "blink_uart.qsf", "--reject", "UART_RXX"}),
         "pinsync-cli: apply: --reject UART_RXX: no swap of that signal\n"},
        {Command("apply", {"--constraints", "blink_uart.qsf", "--only-legal"}),
         "pinsync-cli: apply: --only-legal needs --pin-report\n"},
        {Command("assign", {"--dialect", "vhd", "--output", "x.qsf"}),
         "pinsync-cli: assign: --dialect must be one of qsf, xdc, lpf, pcf, cst, pdc, not "
         "'vhd'\n"},
        {Command("assign", {"--output", "x.qsf"}), "pinsync-cli: assign: --dialect is required\n"},
        {{"bdf", "--output", "x.bdf"},
         "pinsync-cli: bdf: give either --netlist or --constraints\n"},
        {{"bdf", "--constraints", "blink_uart.qsf", "--picture", "x.jpg"},
         "pinsync-cli: bdf: --picture must end in .png or .svg, not 'x.jpg'\n"},
        {{"bdf", "--constraints", "blink_uart.qsf"}, "pinsync-cli: bdf: --output is required\n"},
        {{"map", "--pin-report", "blink_uart.pin"}, "pinsync-cli: map: --output is required\n"},
        {{"map", "--pin-report", "blink_uart.pin", "--output", "x.bdf"},
         "pinsync-cli: map: --output must end in .png or .svg, not 'x.bdf'\n"},
        {{"map", "--output", "x.svg"},
         "pinsync-cli: map: give --pin-report, or --netlist and --constraints\n"},
        {{"map", "--pin-report", "missing.pin", "--output", "x.svg"},
         "pinsync-cli: Cannot open file \"missing.pin\". No such file or directory\n"},
        // Unreadable inputs name the file; a broken file names the line.
        {{"netlist", "missing.net", "--designator", "U1"},
         "pinsync-cli: Cannot open file \"missing.net\". No such file or directory\n"},
        {{"netlist", DataPath(QStringLiteral("netlist/empty_line_in_block.net")), "--designator",
          "U1"},
         "pinsync-cli: empty_line_in_block.net:4: Range check error\n"},
        {{"netlist", "board.net", "--designator", "U1", "--netlist-format", "kicad"},
         "pinsync-cli: Файл \"board.net\", строка 1: ожидалось \"(export\"\n"},
        {{"constraints", "board.net"},
         "pinsync-cli: Cannot open file \"board.net\". Its extension names no pin-assignment "
         "file (.qsf, .xdc, .lpf, .pcf, .cst, .pdc)\n"},
        {{"constraints", "missing.xdc"},
         "pinsync-cli: Cannot open file \"missing.xdc\". No such file or directory\n"},
        {Command("swaps", {"--constraints", "blink_uart.qsf", "--pin-report", "missing.pin"}),
         "pinsync-cli: Cannot open file \"missing.pin\". No such file or directory\n"},
        {Command("check", {"--pin-report", "board.net"}),
         "pinsync-cli: board.net:238: Отчёт о пинах \"board.net\", строка 238: нет таблицы пинов "
         "(строки \"Pin Name/Usage : Location : ...\")\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.out, QByteArray());
    }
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

// A real project whose supply and ground nets reach many balls: apply names every swap,
// never writes two swaps onto one ball, and changes nothing but the pins it applies.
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
    const qsizetype listed = LinesWithEnds(before.out).size() - 1;

    const QString output = folder.filePath("out.qsf");
    const CliRun run = RunCli({"apply", "--netlist", corpusNet, "--designator", "U3",
                               "--constraints", qsf, "--output", output});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QByteArray());
    QSet<QByteArray> newBalls;
    qsizetype applied = 0;
    qsizetype skipped = 0;
    for (const QByteArray& line : run.err.split('\n')) {
        if (line.startsWith("skipped "))
            ++skipped;
        if (!line.startsWith("applied "))
            continue;
        ++applied;
        const QByteArray ball = line.mid(line.indexOf("-> ") + 3).split(' ').constFirst();
        EXPECT_FALSE(newBalls.contains(ball)) << "two swaps onto " << ball.toStdString();
        newBalls.insert(ball);
    }
    EXPECT_EQ(applied + skipped, listed);
    if (applied == 0) {
        EXPECT_TRUE(run.err.endsWith("nothing to write: no swap is applied\n"));
        EXPECT_FALSE(QFile::exists(output));
        return;
    }
    const QList<QByteArray> in = LinesWithEnds(ReadBytes(qsf));
    const QList<QByteArray> out = LinesWithEnds(ReadBytes(output));
    ASSERT_EQ(in.size(), out.size());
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
    EXPECT_EQ(changed, applied);
}

} // namespace
} // namespace pinsync
