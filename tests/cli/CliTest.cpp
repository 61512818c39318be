// pinsync-cli run as a user runs it: the built executable, its exit status, what it prints
// and the files it writes. The commands read the files of examples/, as docs/cli.md does.
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <vector>

namespace pinsync {
namespace {

using test::DataPath;
using test::ReadBytes;
using test::WriteBytes;

// The build has to define PINSYNC_EXAMPLES as a string literal, since QStringLiteral takes nothing
// else. The code that joins a name to this folder supplies the slash itself.
const QString kExamples = QStringLiteral(PINSYNC_EXAMPLES);

// What one run of the tool left behind. The status stays -1 when the process could not be started,
// crashed or ran out of time, and as the tests expect 0, 1 or 2, such a run fails their status
// checks too. Both streams are kept as raw bytes, so line ends and encoding take part in the
// comparisons.
struct CliRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The environment of a run: the test's own without the locale variables that choose the
// language, then those of more.
QProcessEnvironment Environment(const QStringList& more = {})
{
    // The rest of the inherited environment, such as the search path, is kept. The removal comes
    // before the insertions below, so a case can still set one of the four variables itself.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        environment.remove(QLatin1String(name));
    // An assignment is cut at its first equals sign, so a value may hold more of them.
    // "LANG=ru_RU.UTF-8" gives LANG and ru_RU.UTF-8, while "LC_ALL=" inserts the name with an
    // empty value, which the language test uses to show that an empty variable is skipped.
    for (const QString& assignment : more)
        environment.insert(assignment.section(u'=', 0, 0), assignment.section(u'=', 1));
    return environment;
}

// Runs the tool in folder (examples/ unless named), so that paths stay short, in English
// unless the environment says otherwise.
CliRun RunCli(const QStringList& arguments, const QString& folder = kExamples,
              const QStringList& environment = {})
{
    // Environment and working folder have to be set before start(), because the child takes them
    // over when it is launched. Relative paths in the arguments are then resolved against folder.
    QProcess process;
    process.setProcessEnvironment(Environment(environment));
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(PINSYNC_CLI), arguments);
    CliRun run;
    // waitForFinished is false when the program could not be started as well as after 60 seconds.
    // A crashed process does finish, so the exit status is looked at separately. ADD_FAILURE is
    // used because a fatal assertion cannot return from a function that returns a value.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "pinsync-cli did not finish";
        return run;
    }
    run.status = process.exitCode();
    // QProcess collects both pipes while it waits, so a long report does not block the tool, and
    // everything can be read after the end. The channels are not merged, which lets the tests tell
    // a report from a message.
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Expected outputs are read as bytes from the cli/ folder of the test data, without any conversion
// of line ends. A CSV golden therefore has to hold the CRLF line ends the tool prints.
QByteArray Golden(const QString& name)
{
    return ReadBytes(DataPath(QStringLiteral("cli/") + name));
}

// The options that name the board and its FPGA. The file name is relative, so it means the
// board.net of whichever folder the run works in: examples/, a Workspace or a copy. The netlist
// command takes its file without an option and so does not use this list.
const QStringList kBoard = {"--netlist", "board.net", "--designator", "U1"};

// What the real board's assignments give on U3: every one found its net.
const QByteArray kRealBoardCounts = "527 assignments, 350 matched a board net\n";

// The first list is taken by value, so the caller's list stays as it was and one base list can
// serve several rows of a table. The additions go to the end in their given order.
QStringList With(QStringList arguments, const QStringList& more)
{
    arguments.append(more);
    return arguments;
}

// Puts the board options between the command's name and its own options: Command("swaps",
// {"--format", "csv"}) gives swaps --netlist board.net --designator U1 --format csv.
QStringList Command(const char* name, const QStringList& more)
{
    return With(With(QStringList{QLatin1String(name)}, kBoard), more);
}

// A folder holding copies of the examples and of the assignment files of every dialect,
// for the commands that write beside their input.
class Workspace {
public:
    // Fills the folder with eight files, three from examples/ and five named blink.* from the test
    // data. A copy that fails marks the test as failed, but only leaves Copy, so the remaining
    // files are still copied.
    Workspace()
    {
        for (const char* name : {"board.net", "blink_uart.qsf", "blink_uart.pin"})
            Copy(kExamples + u'/' + QLatin1String(name), QLatin1String(name));
        for (const char* extension : {"xdc", "lpf", "pcf", "cst", "pdc"}) {
            const QString name = QStringLiteral("blink.") + QLatin1String(extension);
            Copy(DataPath(QStringLiteral("cli/") + name), name);
        }
    }

    // This path is used as the working folder of a run, and File() gives the full path of the same
    // files for the test's own reading. A test that names a file in the arguments uses the bare
    // name.
    QString Path() const { return m_folder.path(); }
    QString File(const QString& name) const { return m_folder.filePath(name); }
    // Only files are listed, not folders or links to folders, and they come sorted by name. A list
    // that is compared with this one has to be sorted the same way.
    QStringList Names() const { return QDir(m_folder.path()).entryList(QDir::Files, QDir::Name); }

private:
    // This is a function of its own because ASSERT_TRUE returns from where it stands and so cannot
    // be used in a constructor. QFile::copy does not overwrite, so naming one file twice would
    // fail here.
    void Copy(const QString& from, const QString& name)
    {
        ASSERT_TRUE(QFile::copy(from, m_folder.filePath(name))) << from.toStdString();
    }

    // The folder and all that the commands wrote into it are deleted with the Workspace, so the
    // object has to live until the last file has been read back.
    QTemporaryDir m_folder;
};

// Each row of the table is one run in examples/, compared in full: exit status, standard output
// against a golden file, and standard error. Status 1 means that the report itself holds a finding
// at error level, not that the command failed; failures end with 2 and have their own tests.
TEST(Cli, ReportsPrintTheirGoldenOutputInEachFormat)
{
    // The base rows for swaps and check, which the table extends with a format. The pin report is
    // what gives a swap its verdict: with it the run ends with 1, and the row without it ends with
    // 0, as nothing is then judged to be an error.
    const QStringList swaps =
        Command("swaps", {"--constraints", "blink_uart.qsf", "--pin-report", "blink_uart.pin"});
    const QStringList check = Command("check", {"--pin-report", "blink_uart.pin"});
    const QString kicad = DataPath(QStringLiteral("netlist/kicad_e_quoted.net"));
    // The commands that match assignments to the board count them on standard error, but in
    // JSON.
    const QByteArray counted = "14 assignments, 14 matched a board net\n";
    // A row that leaves out the last field requires standard error to be empty, so a stray message
    // from one of those commands fails the test.
    struct Case {
        QStringList arguments;
        const char* golden;
        int status;
        QByteArray err = {};
    };
    // Several rows share one golden on purpose. Naming the tango format, asking for text
    // explicitly, or adding --prefix where U1 is the only part it picks must not change a single
    // byte of the report.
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
        {swaps, "swaps.txt", 1, counted},
        {With(swaps, {"--format", "text"}), "swaps.txt", 1, counted},
        {With(swaps, {"--format", "csv"}), "swaps.csv", 1, counted},
        {With(swaps, {"--format", "json"}), "swaps.json", 1},
        {Command("swaps", {"--constraints", "blink_uart.qsf"}), "swaps_without_report.txt", 0,
         counted},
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
        // Adds the command line to every failure message of this round, since the assertions below
        // are the same for all rows.
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, Golden(QLatin1String(c.golden)));
        EXPECT_EQ(run.err, c.err);
        // Equality with the golden would also hold if both contained the same malformed JSON.
        // Parsing the output checks on its own that it is one JSON object.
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
    // The rows follow the order of the nets, not of the parts: RESET_N on SW1, KEY0 on SW2, KEY1
    // on SW3, and then GND once for each of the three parts. The columns the netlist gives no
    // value for stay empty, but keep their commas.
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
    // Four of the five dialects are compared with one common golden, so a difference between any
    // two of them shows up. Only pcf has a golden of its own, for the empty standard column.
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

// Runs the commands that create files, in each dialect, and compares the written file, both output
// streams and the rest of the folder. apply tells what it did on standard error and leaves
// standard output empty, while rename, assign and bdf report the file they wrote on standard
// output.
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
    // This line comes first on standard error, before apply lists its swaps. Fourteen is the
    // number for blink_uart.qsf; the smaller blink.* files hold six assignments.
    const QByteArray counted14 = "14 assignments, 14 matched a board net\n";
    // The signal clk is no net of the board, its pin is on one.
    const QByteArray counted6 = "6 assignments, 5 matched a board net\n";
    // rename goes by the pin and not by the name, so the assignment of clk counts as matched here,
    // where apply matches only five of the six.
    const QByteArray countedPins6 = "6 assignments, 6 matched a board net\n";
    // The first row shows how --only-legal works on pairs. UART_TX is skipped because its verdict
    // is error, so it stays on pin 114. UART_RX was to move to 114 and has only a warning, but has
    // to stay as well. No applied swap is an error, so the status is 0. Without --output, apply
    // and rename write beside the input, with _new before the extension.
    std::vector<Case> cases = {
        {Command("apply", {"--constraints", "blink_uart.qsf", "--pin-report", "blink_uart.pin",
                           "--only-legal"}),
         "blink_uart_new.qsf", "applied.qsf", "", 0,
         counted14
             + "applied LED0: 87 -> 86\napplied LED1: 86 -> 87\n"
               "skipped UART_TX: 114 -> 115 (error, --only-legal)\n"
               "skipped UART_RX: 115 -> 114 (warning, exchange: an exchange of pins is "
               "written whole or not at all, and signal UART_TX stays on pin 114)\n"
               "wrote blink_uart_new.qsf\n"},
        {Command("rename", {"--constraints", "blink_uart.qsf", "--everywhere"}),
         "blink_uart_new.qsf", "renamed_everywhere.qsf", "renamed 14\nwrote blink_uart_new.qsf\n",
         0, counted14},
        // Without --everywhere only the location lines take the new names.
        {Command("rename", {"--constraints", "blink_uart.qsf", "--name-prefix", "FPGA_", "--output",
                            "r.qsf"}),
         "r.qsf", "renamed.qsf", "renamed 14\nwrote r.qsf\n", 0, counted14},
        {Command("rename", {"--constraints", "blink.xdc", "--output", "r.xdc"}), "r.xdc",
         "renamed.xdc", "renamed 6\nwrote r.xdc\n", 0, countedPins6},
        {Command("bdf", {"--connectors", "--output", "board.bdf"}), "board.bdf", "board.bdf",
         "wrote board.bdf\n", 0},
        {{"bdf", "--constraints", "blink_uart.qsf", "--bus", "--output", "b.bdf"},
         "b.bdf",
         "blink_uart.bdf",
         "wrote b.bdf\n",
         0},
    };
    // The same four swaps as in the first row, but with the lower-case signal names that the
    // blink.* files use. The pin numbers are equal because the board is the same.
    const QByteArray legalOnly =
        "applied led0: 87 -> 86\napplied led1: 86 -> 87\n"
        "skipped uart_tx: 114 -> 115 (error, --only-legal)\n"
        "skipped uart_rx: 115 -> 114 (warning, exchange: an exchange of pins is written whole or "
        "not at all, and signal uart_tx stays on pin 114)\n";
    // Adds one assign row for each of the six dialects, and an apply and a rename row for each
    // except qsf. That makes 16 rows on top of the six above.
    for (const char* dialect : {"qsf", "xdc", "lpf", "pcf", "cst", "pdc"}) {
        const QString extension = QLatin1String(dialect);
        const QString fresh = QStringLiteral("fresh.") + extension;
        // assign creates the file from the board alone and compares nothing, so there is no count
        // and standard error stays empty.
        cases.push_back({Command("assign", {"--dialect", extension, "--output", fresh}), fresh,
                         QStringLiteral("assign.") + extension, "wrote " + fresh.toUtf8() + '\n',
                         0});
        // The rows above already run apply and rename on blink_uart.qsf, and the workspace holds
        // no blink.qsf to read.
        if (extension == QLatin1String("qsf"))
            continue;
        const QString input = QStringLiteral("blink.") + extension;
        const QString applied = QStringLiteral("blink_new.") + extension;
        // No --output is given, so this also checks the default name in each dialect: blink.xdc
        // has to give blink_new.xdc.
        cases.push_back({Command("apply", {"--constraints", input, "--pin-report", "blink_uart.pin",
                                           "--only-legal"}),
                         applied, QStringLiteral("applied.") + extension, "", 0,
                         counted6 + legalOnly + "wrote " + applied.toUtf8() + '\n'});
        const QString renamed = QStringLiteral("e.") + extension;
        cases.push_back(
            {Command("rename", {"--constraints", input, "--everywhere", "--output", renamed}),
             renamed, QStringLiteral("renamed_everywhere.") + extension,
             "renamed 6\nwrote " + renamed.toUtf8() + '\n', 0, countedPins6});
    }
    // Each row gets a fresh Workspace. Two rows write blink_uart_new.qsf, and with a shared folder
    // the file of the first could pass for that of the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        Workspace space;
        // Names and contents are taken before the run, in matching order, so that index i means
        // the same file in both lists.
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
        // The name of the new file was added at the end and has to move to its sorted place,
        // because Names() returns a sorted list. If a row wrote over one of its inputs, that name
        // would stand in the expected list twice and the comparison would fail.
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
    // All cases share this folder and write to the same out.qsf, so from the second case on the
    // test also shows that apply replaces an output that is already there.
    Workspace space;
    const QByteArray input = ReadBytes(space.File(QStringLiteral("blink_uart.qsf")));
    struct Case {
        QStringList more;
        QByteArray err;
        int status;
        // Replacements of text that turn the input into the expected output. Each holds the
        // signal's name beside the pin, so the result of one is not found by the next: after
        // PIN_87 -to LED0 has become PIN_86 -to LED0, the pair for PIN_86 -to LED1 still finds
        // only its own line.
        std::vector<std::pair<QByteArray, QByteArray>> changes;
    };
    // The swaps come as two exchanges, LED0 with LED1 on pins 86 and 87, and UART_TX with UART_RX
    // on 114 and 115. Rejecting UART_RX leaves 115 taken, so UART_TX cannot move there, while the
    // LED pair is not affected. Without a pin report the swaps are marked unchecked and the status
    // is 0; only an applied error gives 1.
    const std::vector<Case> cases = {
        {{"--reject", "UART_RX"},
         "applied LED0: 87 -> 86 (unchecked)\napplied LED1: 86 -> 87 (unchecked)\n"
         "skipped UART_TX: 114 -> 115 (unchecked, exchange: an exchange of pins is written whole "
         "or not at all, and signal UART_RX stays on pin 115)\n"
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
        EXPECT_EQ(run.err, "14 assignments, 14 matched a board net\n" + c.err + "wrote out.qsf\n");
        // The expected file is made from the input's own bytes, so any other change apply might
        // make, to a comment, a blank or a line end, shows as a difference.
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
    // One half of each exchange is rejected, which holds back the other half too, so none of the
    // four swaps is left. That is a valid outcome and not a failure, hence status 0.
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, QByteArray());
    EXPECT_TRUE(none.err.endsWith("nothing to write: no swap is applied\n"))
        << none.err.toStdString();
    // The count and the skipped swaps still come before the closing message, but no line may claim
    // that a file was written.
    EXPECT_FALSE(none.err.contains("wrote"));
    EXPECT_FALSE(QFile::exists(space.File(QStringLiteral("none.qsf"))));
}

// The help is checked by fragments so that its wording can change, while the version line has to
// match as a whole.
TEST(Cli, HelpAndVersion)
{
    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    // A command has to start its line after exactly two blanks. HelpExamplesRun relies on the same
    // layout to find the commands.
    for (const char* command : {"netlist", "constraints", "swaps", "apply", "rename", "assign",
                                "duplicates", "check", "bdf", "map"})
        EXPECT_TRUE(help.out.contains(QByteArray("\n  ") + command)) << command;

    const CliRun commandHelp = RunCli({"apply", "--help"});
    EXPECT_EQ(commandHelp.status, 0);
    // Besides the options, the list asks for the example and for a part of the text on exit
    // statuses. The example has to stand on the line right after "Example:", which is also where
    // HelpExamplesRun reads it.
    for (const char* option :
         {"--reject <SIGNAL>", "--only-legal", "--pin-report <FILE>", "--netlist-format <NAME>",
          "Example:\n  pinsync-cli apply ", "1 done, an applied swap's verdict is error;"})
        EXPECT_TRUE(commandHelp.out.contains(option)) << option;

    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    // The version is joined to the text as a neighbouring string literal, so the build has to
    // define PINSYNC_VERSION with its quotes.
    EXPECT_EQ(version.out, QByteArray("pinsync-cli " PINSYNC_VERSION "\n"));
}

// Every example of the help runs as written from the project's folder.
TEST(Cli, HelpExamplesRun)
{
    // Collects the files that the examples write. The inputs come from examples/ itself, and the
    // loop below turns the paths of each example accordingly.
    QTemporaryDir folder;
    const CliRun help = RunCli({"--help"});
    QByteArrayList ran;
    for (const QByteArray& line : help.out.split('\n')) {
        // The first word of a line with two leading blanks is taken as a command. Every such line
        // counts, so the general help must not indent other text this way; the comparison at the
        // end would then fail with an additional entry.
        const QByteArray command = line.trimmed().split(' ').value(0);
        if (!line.startsWith("  ") || command.isEmpty())
            continue;
        const CliRun commandHelp = RunCli({QString::fromUtf8(command), "--help"});
        // The line after the one that reads exactly "Example:" is the command to run. If there is
        // no such line, indexOf gives -1 and the first line of the help is taken instead.
        const QByteArray example =
            commandHelp.out.split('\n').value(commandHelp.out.split('\n').indexOf("Example:") + 1);
        SCOPED_TRACE(example.toStdString());
        // The example is cut at single blanks and no shell takes part, so quotes, pipes and double
        // blanks in it would not work as they do in a terminal.
        QStringList arguments = QString::fromUtf8(example.trimmed()).split(u' ');
        ASSERT_EQ(arguments.value(0), QStringLiteral("pinsync-cli"));
        arguments.removeFirst();
        // The runs work inside examples/, so the paths are made absolute. "examples/" has nine
        // characters and mid(8) keeps the slash: examples/board.net becomes the folder's path
        // followed by /board.net. Any other argument that contains a dot and does not start with a
        // dash is taken for an output and sent to the temporary folder.
        for (QString& argument : arguments) {
            if (argument.startsWith(QLatin1String("examples/")))
                argument = kExamples + argument.mid(8);
            else if (!argument.startsWith(u'-') && argument.contains(u'.'))
                argument = folder.filePath(argument); // an output
        }
        // Without --output, apply would write beside its input, which here is the project's own
        // examples/. The name a.qsf is also the one expected in the message checked below.
        const qsizetype output = arguments.indexOf(QStringLiteral("--output"));
        if (command == "apply" && output < 0)
            arguments << QStringLiteral("--output") << folder.filePath(QStringLiteral("a.qsf"));
        const CliRun run = RunCli(arguments);
        // An example may well show a report with errors in it, which ends with 1. Only 2 means
        // that the example does not run.
        EXPECT_TRUE(run.status == 0 || run.status == 1) << run.err.toStdString();
        // Standard error holds the count of what was compared, and apply tells what it wrote,
        // swap by swap; the others say nothing.
        const bool compares = command == "swaps" || command == "apply" || command == "rename";
        const QByteArray counted =
            compares ? QByteArray("14 assignments, 14 matched a board net\n") : QByteArray();
        if (command == "apply") {
            // What stands between the count and the last line, the list of swaps, is left open
            // here; other tests compare it in full.
            EXPECT_TRUE(run.err.startsWith(counted)) << run.err.toStdString();
            EXPECT_TRUE(run.err.endsWith("wrote " + folder.filePath("a.qsf").toUtf8() + '\n'))
                << run.err.toStdString();
        } else {
            EXPECT_EQ(run.err, counted);
        }
        ran.append(command);
    }
    // The list is compared in the order of the help. Without this check a help text in which no
    // command was recognised would pass, as the loop would have had nothing to run. A new command
    // has to be added here.
    EXPECT_EQ(ran, QByteArrayList({"netlist", "constraints", "swaps", "apply", "rename", "assign",
                                   "duplicates", "check", "bdf", "map"}));
}

// docs/cli.md shows what the tool prints: every pinsync-cli command of its console blocks is
// run in a copy of examples/ (other shell commands are skipped with their output), and
// "echo $?" shows the status of the command before it.
TEST(Cli, TheManualShowsWhatTheToolPrints)
{
    // Reads the manual as a script: prompts, shown output and code fences are told apart by how a
    // line begins.
    QFile manual(QStringLiteral(PINSYNC_CLI_MANUAL));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = manual.readAll().split('\n');
    // The manual's commands name their files as examples/..., so the copy is placed one level down
    // and the commands run from the folder above. They share this folder, so a file that one of
    // them writes is there for those that follow.
    QTemporaryDir project;
    ASSERT_TRUE(QDir(project.path()).mkdir(QStringLiteral("examples")));
    for (const QString& name : QDir(kExamples).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(kExamples + u'/' + name,
                                project.filePath(QStringLiteral("examples/") + name)));

    QByteArrayList commands;
    bool inConsole = false;
    // Holds the status of the last pinsync-cli command that was run; skipped shell commands leave
    // it unchanged. It starts at -1, so an "echo $?" before the first command cannot match a real
    // status.
    int status = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        // Only a fence that reads exactly ```console opens a block to check. Any other fence, a
        // closing one or one for another language, ends it.
        if (line.startsWith("```"))
            inConsole = line == "```console";
        if (!inConsole || !line.startsWith("$ "))
            continue;
        // The shown output runs from the line after the prompt to the next prompt or fence, with
        // blank lines included. A command that prints nothing therefore has to be followed
        // directly by one of the two.
        QByteArray shown;
        for (qsizetype k = i + 1;
             k < lines.size() && !lines.at(k).startsWith("$ ") && !lines.at(k).startsWith("```");
             ++k)
            shown += lines.at(k) + '\n';
        // Added before the checks below, so the list also holds the commands that are skipped.
        commands.append(line);
        SCOPED_TRACE(line.toStdString());
        if (line == "$ echo $?") {
            EXPECT_EQ(shown, QByteArray::number(status) + '\n');
            continue;
        }
        if (!line.startsWith("$ pinsync-cli "))
            continue;
        // "$ pinsync-cli " is 14 characters long, and the rest is cut at single blanks. Commands
        // in the manual can therefore use neither quoted arguments nor redirection.
        const QStringList arguments = QString::fromUtf8(line.mid(14)).split(u' ');
        const CliRun run = RunCli(arguments, project.path());
        status = run.status;
        // Standard error is put after standard output, whatever order a terminal would show, so
        // the manual has to print them in that order. CRLF becomes LF because the manual's lines
        // were put together with LF.
        QByteArray printed = run.out + run.err;
        EXPECT_EQ(printed.replace("\r\n", "\n"), shown);
    }
    // Makes sure that the loop found something. If the prompts or fences of the manual changed
    // their form, no command would be run and nothing above would fail.
    EXPECT_TRUE(commands.contains("$ pinsync-cli check --netlist examples/board.net --designator "
                                  "U1 --pin-report examples/blink_uart.pin"));
}

// The pictures are drawn with no display and no platform named: standard error stays empty.
TEST(Cli, MapAndBdfDrawPicturesWithoutADisplay)
{
    Workspace space;
    // Starts the process itself instead of using RunCli, because here the variables for the
    // display and the platform have to be removed. Every call expects status 0 and an empty
    // standard error, so the lines below need to compare only what is printed.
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
    // The numbers agree with the swaps of this board: of the four, UART_TX is the error and
    // UART_RX the warning, and the LED pair has neither. In the run without a pin report further
    // down the four swaps remain, but both counts are 0.
    EXPECT_EQ(run(Command("map", {"--constraints", "blink_uart.qsf", "--pin-report",
                                  "blink_uart.pin", "--output", "board.svg"})),
              "wrote board.svg: 145 balls, 4 swaps (1 error, 1 warning)\n");
    const QByteArray svg = ReadBytes(space.File(QStringLiteral("board.svg")));
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(100).toStdString();
    // The names have to be in the file as readable text, so the SVG must not draw its labels as
    // mere outlines.
    EXPECT_TRUE(svg.contains("blink_uart EP4CE6E22C8"));
    // Without the board: the report's balls, no swaps.
    EXPECT_EQ(run({"map", "--pin-report", "blink_uart.pin", "--output", "report.PNG"}),
              "wrote report.PNG: 145 balls, 0 swaps (0 error, 0 warning)\n");
    // The extension is given in capitals to show that its case does not matter. The file has to
    // start with the PNG signature, so it really is a PNG and not an SVG under that name.
    EXPECT_TRUE(ReadBytes(space.File(QStringLiteral("report.PNG"))).startsWith("\x89PNG\r\n"));
    // Without the report: the balls the two files name.
    EXPECT_EQ(run(Command("map", {"--constraints", "blink_uart.qsf", "--output", "tables.svg"})),
              "wrote tables.svg: 18 balls, 4 swaps (0 error, 0 warning)\n");

    // bdf accepts --picture alone; --output is not required when a picture is asked for. The last
    // check of this test makes sure that no diagram file appears unasked.
    EXPECT_EQ(run({"bdf", "--constraints", "blink_uart.qsf", "--any-type", "--connectors",
                   "--picture", "diagram.svg"}),
              "wrote diagram.svg\n");
    const QByteArray diagram = ReadBytes(space.File(QStringLiteral("diagram.svg")));
    EXPECT_TRUE(diagram.contains("FLASH_CS_N"));
    EXPECT_FALSE(QFile::exists(space.File(QStringLiteral("diagram.bdf"))))
        << "--output was not asked for";
}

// Compares standard error in full, so a second line or an additional warning fails the test as
// well as a wrong wording.
TEST(Cli, UsageErrorsAndUnreadableInputsExitWithTwoAndOneLine)
{
    struct Case {
        QStringList arguments;
        QByteArray message;
    };
    // These commands run in examples/ itself, so each has to fail before it writes anything. The
    // row with replaceInStrings turns the U1 of the common options into U9, a part the board does
    // not have; no other argument of that row contains U1.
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
         "pinsync-cli: check: --prefix S picks several parts (SW1, SW2, SW3); name one of them\n"},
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
         "pinsync-cli: board.net:1: expected \"(export\"\n"},
        {{"constraints", "board.net"},
         "pinsync-cli: Cannot open file \"board.net\". Its extension names no pin-assignment "
         "file (.qsf, .xdc, .lpf, .pcf, .cst, .pdc)\n"},
        {{"constraints", "missing.xdc"},
         "pinsync-cli: Cannot open file \"missing.xdc\". No such file or directory\n"},
        // The board and the assignments are read side by side; the assignments' error
        // still comes first, and the board's comes when they are whole.
        {{"swaps", "--netlist", "missing.net", "--designator", "U1", "--constraints",
          "missing.qsf"},
         "pinsync-cli: Cannot open file \"missing.qsf\". No such file or directory\n"},
        {{"swaps", "--netlist", "missing.net", "--designator", "U1", "--constraints",
          "blink_uart.qsf"},
         "pinsync-cli: Cannot open file \"missing.net\". No such file or directory\n"},
        {{"apply", "--netlist", "board.net", "--designator", "U1", "--netlist-format", "kicad",
          "--constraints", "missing.qsf", "--output", "x.qsf"},
         "pinsync-cli: Cannot open file \"missing.qsf\". No such file or directory\n"},
        {{"apply", "--netlist", "board.net", "--designator", "U1", "--netlist-format", "kicad",
          "--constraints", "blink_uart.qsf", "--output", "x.qsf"},
         "pinsync-cli: board.net:1: expected \"(export\"\n"},
        {Command("swaps", {"--constraints", "blink_uart.qsf", "--pin-report", "missing.pin"}),
         "pinsync-cli: Cannot open file \"missing.pin\". No such file or directory\n"},
        {Command("check", {"--pin-report", "board.net"}),
         "pinsync-cli: board.net:1: this is no FPGA pin data: expected a Quartus report (.pin), "
         "an AMD package file (Device/Package, Pin  Pin Name ...), a Vivado port table (IO "
         "Bank,Pin Number,...,Site Type,...) or a Lattice pinout (PAD,Pin/Ball Function,...)\n"},
        {Command("swaps", {"--constraints", "blink_uart.qsf", "--package", "CABGA256"}),
         "pinsync-cli: --package needs --pin-report\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun run = RunCli(c.arguments);
        // Status 2 keeps a command that could not do its work apart from a report with errors in
        // it, which ends with 1. Standard output has to be empty, so that a script does not take
        // half a report for a whole one.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.out, QByteArray());
    }
}

// The real board assigns its ground and supply nets to every ball they reach: none of them is
// a swap. Two signals crossed in a copy of its assignments are the only swaps, and applying
// them gives back the project's file byte for byte.
TEST(Cli, RealBoardNetsOnSeveralBallsAreNoSwaps)
{
    const QString corpusQsf = test::CorpusPath(QStringLiteral("quartus/fpga_board.qsf"));
    const QString corpusNet = test::CorpusPath(QStringLiteral("netlists/fpga_board_tango.net"));
    // The corpus is optional. Without its files the test is reported as skipped and not as failed.
    if (!QFile::exists(corpusQsf) || !QFile::exists(corpusNet))
        GTEST_SKIP() << "the shared corpus is not beside the project";
    const QStringList board = {"--netlist", corpusNet, "--designator", "U3"};
    // The header is kept apart because the first run must print nothing but this line. No swaps
    // still gives a valid CSV table.
    const QByteArray header = "signal,from,to,verdict,reasons,from_bank,to_bank,io_standard\r\n";
    const CliRun clean =
        RunCli(With(With({"swaps"}, board), {"--constraints", corpusQsf, "--format", "csv"}));
    EXPECT_EQ(clean.status, 0) << clean.err.toStdString();
    EXPECT_EQ(clean.out, header);
    EXPECT_EQ(clean.err, kRealBoardCounts);

    QTemporaryDir folder;
    const QString crossed = folder.filePath(QStringLiteral("crossed.qsf"));
    // Kept unchanged for the comparison at the end, while the two signals are crossed in a second
    // copy.
    const QByteArray original = ReadBytes(corpusQsf);
    QByteArray bytes = original;
    const QByteArray sda = "PIN_J17 -to \"SDA\"";
    const QByteArray scl = "PIN_F18 -to \"SCL\"";
    // Each text has to occur exactly once. If the corpus file changed, the replacements would
    // otherwise do nothing or change several lines, and the failure would only show later in the
    // tool's output.
    ASSERT_EQ(bytes.count(sda), 1);
    ASSERT_EQ(bytes.count(scl), 1);
    // SDA goes from J17 to F18 and SCL from F18 to J17. The signal is part of the text, so the
    // second replacement does not find the line that the first has just made.
    bytes.replace(sda, "PIN_F18 -to \"SDA\"");
    bytes.replace(scl, "PIN_J17 -to \"SCL\"");
    WriteBytes(crossed, bytes);
    const CliRun swaps =
        RunCli(With(With({"swaps"}, board), {"--constraints", crossed, "--format", "csv"}));
    EXPECT_EQ(swaps.status, 0) << swaps.err.toStdString();
    // The swaps lead back to the original pins, SDA from F18 to J17 and SCL the other way. No pin
    // report is given, so the verdict is unchecked, the remaining columns are empty and the status
    // is 0.
    EXPECT_EQ(swaps.out, header + "SDA,F18,J17,unchecked,,,,\r\nSCL,J17,F18,unchecked,,,,\r\n");

    const CliRun apply = RunCli(With(With({"apply"}, board), {"--constraints", crossed, "--output",
                                                              folder.filePath("out.qsf")}));
    ASSERT_EQ(apply.status, 0) << apply.err.toStdString();
    EXPECT_EQ(apply.err, kRealBoardCounts
                             + "applied SDA: F18 -> J17 (unchecked)\n"
                               "applied SCL: J17 -> F18 (unchecked)\nwrote "
                             + folder.filePath("out.qsf").toUtf8() + '\n');
    // Undoing the exchange has to give the original bytes, which shows that apply changes the two
    // pins and nothing else in a large real file.
    EXPECT_EQ(ReadBytes(folder.filePath("out.qsf")), original);
}

// A net on three balls beside a real exchange: the assignments on the net's balls stay, the
// exchange is the only swap, and an assignment on none of a net's balls is named, not moved.
TEST(Cli, NetsOnSeveralBallsAndSheetPaths)
{
    // The files are made for this test. In the first, VCC reaches several balls next to an
    // exchange of LED0 and LED1; in the second, the board's net names carry the path of their
    // sheet; the third belongs to another board.
    const QString multi = DataPath(QStringLiteral("cli/multi_ball.net"));
    const QString multiQsf = DataPath(QStringLiteral("cli/multi_ball.qsf"));
    const QString sheets = DataPath(QStringLiteral("cli/sheet_paths.net"));
    const QString sheetsQsf = DataPath(QStringLiteral("cli/sheet_paths.qsf"));
    const QString otherQsf = DataPath(QStringLiteral("cli/other_board.qsf"));
    // With two possible balls the tool cannot tell which one is meant, so it warns and proposes no
    // swap for VCC. The warning comes before the count, and it goes to standard error with JSON
    // too, where the count moves into the document.
    const QByteArray vccWarning = "warning: VCC is on balls A3, C1 of the board and assigned to "
                                  "B4, none of them: its new ball cannot be told\n";
    struct Case {
        QStringList arguments;
        int status;
        QByteArray out;
        QByteArray err;
    };
    // Status 2 here means that no assignment matched at all. Without that, a wrong netlist would
    // give an empty list of swaps and look like a board in order. In the text table, empty cells
    // at the end of a row leave no blanks behind.
    const std::vector<Case> cases = {
        {{"swaps", "--netlist", multi, "--designator", "U1", "--constraints", multiQsf},
         0,
         "signal  from  to  verdict    from_bank  to_bank  io_standard  reasons\n"
         "LED0    A2    D4  unchecked\n"
         "LED1    D4    A2  unchecked\n",
         vccWarning + "6 assignments, 6 matched a board net\n"},
        {{"swaps", "--netlist", multi, "--designator", "U1", "--constraints", multiQsf, "--format",
          "json"},
         0,
         "{\"swaps\":[{\"signal\":\"LED0\",\"from\":\"A2\",\"to\":\"D4\",\"verdict\":\"unchecked\","
         "\"reasons\":[],\"from_bank\":\"\",\"to_bank\":\"\",\"io_standard\":\"\"},{\"signal\":"
         "\"LED1\",\"from\":\"D4\",\"to\":\"A2\",\"verdict\":\"unchecked\",\"reasons\":[],\"from_"
         "bank\":"
         "\"\",\"to_bank\":\"\",\"io_standard\":\"\"}],\"assignments\":6,\"matched\":6}\n",
         vccWarning},
        // Names with sheet paths match nothing: an error that names the option.
        {{"swaps", "--netlist", sheets, "--designator", "U1", "--constraints", sheetsQsf},
         2,
         "",
         "pinsync-cli: swaps: none of the 5 assignments in " + sheetsQsf.toUtf8()
             + " matched a board net; the board's net names carry sheet paths (/FPGA/I2C_SDA): "
               "try --strip-sheet-path\n"},
        {{"swaps", "--netlist", sheets, "--designator", "U1", "--constraints", sheetsQsf,
          "--strip-sheet-path", "--format", "csv"},
         0,
         "signal,from,to,verdict,reasons,from_bank,to_bank,io_standard\r\n"
         "I2C_SDA,A2,A1,unchecked,,,,\r\nI2C_SCL,A1,A2,unchecked,,,,\r\n",
         "5 assignments, 5 matched a board net\n"},
        // Another board altogether: nothing matched, and no sheet path to blame; nor when the
        // sheet paths are left out already.
        {{"swaps", "--netlist", multi, "--designator", "U1", "--constraints", otherQsf},
         2,
         "",
         "pinsync-cli: swaps: none of the 2 assignments in " + otherQsf.toUtf8()
             + " matched a board net\n"},
        {{"swaps", "--netlist", sheets, "--designator", "U1", "--constraints", otherQsf,
          "--strip-sheet-path"},
         2,
         "",
         "pinsync-cli: swaps: none of the 2 assignments in " + otherQsf.toUtf8()
             + " matched a board net\n"},
        // The option reaches every reader: the netlist shows the short names.
        {{"netlist", sheets, "--designator", "U1", "--strip-sheet-path", "--format", "csv"},
         0,
         "signal,designator,pin,part,description,type\r\nI2C_SDA,U1,A1,FPGA,,\r\n"
         "I2C_SCL,U1,A2,FPGA,,\r\nGND,U1,B1,FPGA,,\r\nGND,U1,B2,FPGA,,\r\nLED0,U1,C1,FPGA,,\r\n",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }

    // apply and rename compare the same way.
    QTemporaryDir folder;
    // The outputs go to a temporary folder because the inputs lie in the test data, where the
    // default name beside the input would leave a file behind.
    const QString applied = folder.filePath(QStringLiteral("applied.qsf"));
    const CliRun apply =
        RunCli({"apply", "--netlist", sheets, "--designator", "U1", "--constraints", sheetsQsf,
                "--strip-sheet-path", "--output", applied});
    EXPECT_EQ(apply.status, 0) << apply.err.toStdString();
    EXPECT_EQ(apply.err, "5 assignments, 5 matched a board net\napplied I2C_SDA: A2 -> A1 "
                         "(unchecked)\napplied I2C_SCL: A1 -> A2 (unchecked)\nwrote "
                             + applied.toUtf8() + '\n');
    // apply keeps the names and moves the pins: I2C_SDA goes from A2 to A1 and I2C_SCL from A1 to
    // A2. The two replacements do not meet, since each also names its signal.
    QByteArray expected = ReadBytes(sheetsQsf);
    expected.replace("PIN_A2 -to I2C_SDA", "PIN_A1 -to I2C_SDA");
    expected.replace("PIN_A1 -to I2C_SCL", "PIN_A2 -to I2C_SCL");
    EXPECT_EQ(ReadBytes(applied), expected);

    const QString renamed = folder.filePath(QStringLiteral("renamed.qsf"));
    const CliRun rename =
        RunCli({"rename", "--netlist", sheets, "--designator", "U1", "--constraints", sheetsQsf,
                "--strip-sheet-path", "--output", renamed});
    EXPECT_EQ(rename.status, 0) << rename.err.toStdString();
    EXPECT_EQ(rename.err, "5 assignments, 5 matched a board net\n");
    // rename solves the same difference the other way round. The pins stay and the names change
    // places, so A2 now carries I2C_SCL and A1 carries I2C_SDA.
    expected = ReadBytes(sheetsQsf);
    expected.replace("PIN_A2 -to I2C_SDA", "PIN_A2 -to I2C_SCL");
    expected.replace("PIN_A1 -to I2C_SCL", "PIN_A1 -to I2C_SDA");
    // The names are what is compared here, not the line ends the rewrite writes.
    EXPECT_EQ(ReadBytes(renamed).replace("\r\n", "\n"), expected);
}

// An assignment file that holds no assignment is nothing to compare: status 2, the file named,
// nothing written.
TEST(Cli, NothingToCompareIsAnError)
{
    QTemporaryDir folder;
    struct Input {
        const char* name;
        QByteArray bytes;
    };
    // Four ways to hold no assignment: an empty file, bytes that are no text, a netlist under the
    // name of an assignment file, and a file with only a comment. The extension chooses the
    // reader, so each has to get through its parser and come out empty rather than fail with
    // another message.
    const std::vector<Input> inputs = {
        {"empty.qsf", ""},
        {"noise.qsf", "\x01\x02 garbage\r\n;;; {[( set_global_assignment\n\xff\xfe"},
        {"netlist.qsf", ReadBytes(kExamples + QStringLiteral("/board.net"))},
        {"nothing.xdc", "# no ports placed\n"},
    };
    for (const Input& input : inputs) {
        const QString path = folder.filePath(QLatin1String(input.name));
        WriteBytes(path, input.bytes);
        for (const char* command : {"swaps", "apply", "rename"}) {
            SCOPED_TRACE(std::string(command) + " " + input.name);
            QStringList more = {"--constraints", path};
            // swaps only prints and is given no --output. The other two share one output path,
            // outside the folder's inputs.
            if (QLatin1String(command) != QLatin1String("swaps"))
                more << "--output" << folder.filePath(QStringLiteral("out.qsf"));
            const CliRun run = RunCli(Command(command, more));
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, QByteArray());
            EXPECT_EQ(run.err, "pinsync-cli: " + QByteArray(command) + ": " + path.toUtf8()
                                   + " holds no pin assignment\n");
        }
    }
    // Checked once after all rounds, since every apply and rename run was given this same path.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("out.qsf"))));
}

// A report that standard output does not take whole is no report: status 2 and one line,
// for a command that prints a report, one that prints what it wrote, and the help.
TEST(Cli, StandardOutputThatFailsEndsTheCommandWithTwo)
{
    // On Linux every write to this device fails as if the disk were full. Systems without it skip
    // the test.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    // One of the cases writes fresh.xdc, so the runs take place in a copy and not in examples/.
    Workspace space;
    const std::vector<QStringList> cases = {
        {"constraints", "blink_uart.qsf"},
        Command("swaps", {"--constraints", "blink_uart.qsf", "--format", "json"}),
        Command("assign", {"--dialect", "xdc", "--output", "fresh.xdc"}),
        {"--help"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.setWorkingDirectory(space.Path());
        // Standard output has to go straight to the device, which RunCli cannot do, as it collects
        // the output through a pipe. Environment() still keeps the expected message in English.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(PINSYNC_CLI), arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        // The work before the output succeeded, but a caller must not take the cut report for a
        // whole one, so neither 0 nor the 1 of a report with errors will do.
        EXPECT_EQ(process.exitCode(), 2);
        EXPECT_EQ(process.readAllStandardError(),
                  "pinsync-cli: cannot write to standard output: No space left on device\n");
    }
}

// English unless the locale asks for Russian (LC_ALL before LC_MESSAGES before LANG, an empty
// one skipped); --lang over the environment. Keys and verdict words stay as they are.
TEST(Cli, SpeaksEnglishUnlessTheLocaleOrLangChoosesRussian)
{
    const QStringList swaps = Command("swaps", {"--constraints", "blink_uart.qsf", "--pin-report",
                                                "blink_uart.pin", "--format", "json"});
    // Parts of the same reason in both languages. Only the sentence is translated; numbers and
    // units are equal. The output is UTF-8, so this source file has to be saved as UTF-8 too for
    // the bytes to agree.
    const QByteArray english = "Bank 7 is powered at 2.5 V, but the standard";
    const QByteArray russian = "Банк 7 питается 2.5 V, а стандарт";
    struct Case {
        QStringList environment;
        QStringList more;
        QByteArray reason;
    };
    // Each row settles one question of precedence. LC_ALL=C is set and names no Russian, so it
    // ends the search and LANG=ru_RU.UTF-8 has no effect. With LC_ALL= the variable is there but
    // empty, so the search goes on and LANG gives Russian. Both spellings of the option, with a
    // blank and with an equals sign, are covered.
    const std::vector<Case> cases = {
        {{}, {}, english},
        {{"LANG=ru_RU.UTF-8"}, {}, russian},
        {{"LANG=de_DE.UTF-8"}, {}, english},
        {{"LC_ALL=ru_RU.UTF-8", "LANG=en_US.UTF-8"}, {}, russian},
        {{"LC_ALL=C", "LANG=ru_RU.UTF-8"}, {}, english},
        {{"LC_ALL=", "LANG=ru_RU.UTF-8"}, {}, russian},
        {{"LC_MESSAGES=ru_RU.UTF-8", "LANG=en_US.UTF-8"}, {}, russian},
        {{"LANG=ru_RU.UTF-8"}, {"--lang", "en"}, english},
        {{"LC_ALL=en_US.UTF-8"}, {"--lang", "ru"}, russian},
        {{}, {"--lang=ru"}, russian},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.environment.join(u' ') + u' ' + c.more.join(u' ')).toStdString());
        const CliRun run = RunCli(With(swaps, c.more), kExamples, c.environment);
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(c.reason)) << run.out.toStdString();
        // This beginning and the verdict words below are the same in every row, so a program that
        // reads the JSON does not depend on the user's locale.
        EXPECT_TRUE(run.out.startsWith("{\"swaps\":[{\"signal\":\"LED0\",\"from\":\"87\""));
        EXPECT_TRUE(run.out.contains("\"verdict\":\"error\",\"reasons\":["));
        EXPECT_TRUE(run.out.contains("\"verdict\":\"warning\""));
    }
    // A file error in either language.
    const QStringList broken = {"netlist", "board.net",        "--designator",
                                "U1",      "--netlist-format", "kicad"};
    EXPECT_EQ(RunCli(broken).err, "pinsync-cli: board.net:1: expected \"(export\"\n");
    EXPECT_EQ(RunCli(broken, kExamples, {"LANG=ru_RU.UTF-8"}).err,
              "pinsync-cli: board.net:1: ожидалось \"(export\"\n");
}

// The usage errors of the command line: nothing is read past them, nothing is written, and
// every file of the folder stays as it was.
TEST(Cli, UsageErrorsOfTheCommandLineWriteNothing)
{
    struct Case {
        QStringList arguments;
        QByteArray message;
    };
    const QStringList apply = Command("apply", {"--constraints", "blink_uart.qsf"});
    const QStringList rename = Command("rename", {"--constraints", "blink_uart.qsf"});
    // The paths with link.qsf, linked/ and sub/../ need the links and the folder made after this
    // table. They reach an input by another name, so comparing the texts of the paths would not be
    // enough to refuse them. The row with -name-prefix shows that one dash counts as the same
    // option as two.
    const std::vector<Case> cases = {
        // An output onto each input, by the same name or another way to the same file.
        {With(apply, {"--output", "board.net"}),
         "pinsync-cli: apply: --output board.net is the file --netlist reads; write elsewhere\n"},
        {With(apply, {"--output", "./blink_uart.qsf"}),
         "pinsync-cli: apply: --output ./blink_uart.qsf is the file --constraints reads; write "
         "elsewhere\n"},
        {With(apply, {"--pin-report", "blink_uart.pin", "--output", "sub/../blink_uart.pin"}),
         "pinsync-cli: apply: --output sub/../blink_uart.pin is the file --pin-report reads; "
         "write elsewhere\n"},
        {With(rename, {"--output", "link.qsf"}),
         "pinsync-cli: rename: --output link.qsf is the file --constraints reads; write "
         "elsewhere\n"},
        {With(rename, {"--output", "linked/board.net"}),
         "pinsync-cli: rename: --output linked/board.net is the file --netlist reads; write "
         "elsewhere\n"},
        {Command("assign", {"--dialect", "qsf", "--output", "board.net"}),
         "pinsync-cli: assign: --output board.net is the file --netlist reads; write elsewhere\n"},
        {{"bdf", "--constraints", "blink_uart.qsf", "--output", "blink_uart.qsf"},
         "pinsync-cli: bdf: --output blink_uart.qsf is the file --constraints reads; write "
         "elsewhere\n"},
        {{"map", "--pin-report", "blink_uart.pin", "--netlist", "board.net", "--designator", "U1",
          "--constraints", "blink_uart.qsf", "--output", "link.qsf"},
         "pinsync-cli: map: --output link.qsf is the file --constraints reads; write elsewhere\n"},
        // Two outputs of one command to one file, also one not there yet.
        {{"bdf", "--constraints", "blink_uart.qsf", "--output", "d.svg", "--picture",
          "sub/../d.svg"},
         "pinsync-cli: bdf: --output and --picture name one file, sub/../d.svg\n"},
        {{"bdf", "--constraints", "blink_uart.qsf", "--output", "linked/d.svg", "--picture",
          "d.svg"},
         "pinsync-cli: bdf: --output and --picture name one file, d.svg\n"},
        // A value that is the next option.
        {With(rename, {"--name-prefix", "--everywhere"}),
         "pinsync-cli: rename: --name-prefix needs a value, not the option '--everywhere'\n"},
        {{"swaps", "--netlist", "board.net", "--designator", "--prefix", "--constraints",
          "blink_uart.qsf"},
         "pinsync-cli: swaps: --designator needs a value, not the option '--prefix'\n"},
        {With(apply, {"--reject", "LED0", "--reject", "--only-legal"}),
         "pinsync-cli: apply: --reject needs a value, not the option '--only-legal'\n"},
        {With(apply, {"--output", "--lang"}),
         "pinsync-cli: apply: --output needs a value, not the option '--lang'\n"},
        // A one-value option given twice; --reject gathers.
        {With(apply, {"--output", "a.qsf", "--output", "b.qsf"}),
         "pinsync-cli: apply: --output is given 2 times (a.qsf, b.qsf); give it once\n"},
        {{"swaps", "--netlist", "board.net", "--designator", "U1", "--designator", "U2",
          "--constraints", "blink_uart.qsf"},
         "pinsync-cli: swaps: --designator is given 2 times (U1, U2); give it once\n"},
        {With(rename, {"--name-prefix", "A_", "-name-prefix", "B_"}),
         "pinsync-cli: rename: --name-prefix is given 2 times (A_, B_); give it once\n"},
        {Command("duplicates", {"--lang", "en", "--lang", "ru"}),
         "pinsync-cli: duplicates: --lang is given 2 times (en, ru); give it once\n"},
        {Command("duplicates", {"--lang", "de"}),
         "pinsync-cli: duplicates: --lang must be en or ru, not 'de'\n"},
        // Several parts for a command that works on one FPGA.
        {{"swaps", "--netlist", "board.net", "--designator", "SW", "--prefix", "--constraints",
          "blink_uart.qsf"},
         "pinsync-cli: swaps: --prefix SW picks several parts (SW1, SW2, SW3); name one of them\n"},
        {{"apply", "--netlist", "board.net", "--designator", "SW", "--prefix", "--constraints",
          "blink_uart.qsf", "--output", "x.qsf"},
         "pinsync-cli: apply: --prefix SW picks several parts (SW1, SW2, SW3); name one of them\n"},
        {{"rename", "--netlist", "board.net", "--designator", "SW", "--prefix", "--constraints",
          "blink_uart.qsf", "--output", "x.qsf"},
         "pinsync-cli: rename: --prefix SW picks several parts (SW1, SW2, SW3); name one of "
         "them\n"},
        {{"duplicates", "--netlist", "board.net", "--designator", "SW", "--prefix"},
         "pinsync-cli: duplicates: --prefix SW picks several parts (SW1, SW2, SW3); name one of "
         "them\n"},
        {{"assign", "--netlist", "board.net", "--designator", "SW", "--prefix", "--dialect", "xdc",
          "--output", "x.xdc"},
         "pinsync-cli: assign: --prefix SW picks several parts (SW1, SW2, SW3); name one of "
         "them\n"},
        {{"bdf", "--netlist", "board.net", "--designator", "SW", "--prefix", "--output", "x.bdf"},
         "pinsync-cli: bdf: --prefix SW picks several parts (SW1, SW2, SW3); name one of them\n"},
    };
    Workspace space;
    // A link to the assignment file, for the rows whose output has another name but is the same
    // file.
    ASSERT_TRUE(QFile::link(space.File(QStringLiteral("blink_uart.qsf")),
                            space.File(QStringLiteral("link.qsf"))));
    // A link to the workspace itself, so linked/board.net is board.net, and linked/d.svg and d.svg
    // would be one file even before it exists.
    ASSERT_TRUE(QFile::link(space.Path(), space.File(QStringLiteral("linked"))));
    // sub has to exist, or sub/../blink_uart.pin would not lead to a file on systems that follow
    // the path step by step.
    ASSERT_TRUE(QDir(space.Path()).mkdir(QStringLiteral("sub")));
    // Taken after the links are made, so link.qsf is in the list and read through to its target.
    // Folders are not listed, but a file written by way of linked/ or sub/../ would land in the
    // workspace and be noticed.
    const QStringList names = space.Names();
    QList<QByteArray> bytes;
    for (const QString& name : names)
        bytes.append(ReadBytes(space.File(name)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun run = RunCli(c.arguments, space.Path());
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.out, QByteArray());
        // Checked after every run, because the cases share the folder and a later one could
        // otherwise hide which command wrote.
        EXPECT_EQ(space.Names(), names);
        for (qsizetype i = 0; i < names.size(); ++i)
            EXPECT_EQ(ReadBytes(space.File(names.at(i))), bytes.at(i)) << names.at(i).toStdString();
    }
    // --reject stays repeatable, and netlist lists several parts.
    EXPECT_EQ(RunCli(With(apply, {"--reject", "LED0", "--reject", "LED1", "--output", "r.qsf"}),
                     space.Path())
                  .status,
              0);
    // The same --prefix SW that the commands for one FPGA refuse is accepted here, as a listing
    // can hold several parts.
    EXPECT_EQ(
        RunCli({"netlist", "board.net", "--designator", "SW", "--prefix"}, space.Path()).status, 0);
}

// An exact designator takes the node lines written "U6,208" as it takes "U6-21", and not the
// part U60.
TEST(Cli, ExactDesignatorTakesCommaNodeLines)
{
    // Three nodes belong to U6, with pins 208, 20 and 21. A comparison by prefix would also let in
    // the nodes of U60, which must not appear.
    const CliRun run = RunCli({"netlist", DataPath(QStringLiteral("netlist/tango_comma_nodes.net")),
                               "--designator", "U6", "--format", "csv"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "signal,designator,pin,part,description,type\r\nCLK,U6,208,,,\r\n"
                       "LED,U6,20,,,\r\nKEY,U6,21,,,\r\n");

    const QString corpus = test::CorpusPath(QStringLiteral("netlists/d2cad_tango.net"));
    // The part above has already been checked by now; only the part with the real netlist is
    // skipped.
    if (!QFile::exists(corpus))
        GTEST_SKIP() << "the shared corpus is not beside the project";
    const CliRun real = RunCli({"netlist", corpus, "--designator", "U6", "--format", "csv"});
    EXPECT_EQ(real.status, 0) << real.err.toStdString();
    const QList<QByteArray> lines = real.out.split('\n');
    // Without a lower limit an empty report would pass, as the loop below would then have nothing
    // to check.
    EXPECT_GT(lines.size(), 10);
    // The header is left out, and the piece after the last line end is empty and passed over.
    // Splitting at plain commas finds the designator in the second field as long as the signal
    // before it holds no comma.
    for (const QByteArray& line : lines.mid(1)) {
        if (!line.isEmpty()) {
            EXPECT_EQ(line.split(',').value(1), "U6") << line.toStdString();
        }
    }
}

// KiCad netlists and the UTF-8 dialects read as UTF-8 without a byte-order mark; a file
// written back keeps its bytes.
TEST(Cli, Utf8FilesWithoutAByteOrderMark)
{
    // The expected names are compared as UTF-8 bytes. If the file were read in a one-byte
    // encoding, each Cyrillic letter would come out as two wrong characters.
    const CliRun netlist =
        RunCli({"netlist", DataPath(QStringLiteral("netlist/kicad_utf8_no_bom.net")),
                "--designator", "U1", "--format", "csv"});
    EXPECT_EQ(netlist.status, 0) << netlist.err.toStdString();
    EXPECT_EQ(netlist.out, "signal,designator,pin,part,description,type\r\n"
                           "ЖУК,U1,23,FPGA,,\r\n/Лист/СВЕТ,U1,86,FPGA,,\r\n");

    const QString xdc = DataPath(QStringLiteral("cli/utf8_no_bom.xdc"));
    const CliRun constraints = RunCli({"constraints", xdc, "--format", "csv"});
    EXPECT_EQ(constraints.status, 0) << constraints.err.toStdString();
    EXPECT_EQ(constraints.out, "pin,signal,io_standard\r\n23,ЖУК,\r\n86,СВЕТ,\r\n");

    // The board crosses the two: the swapped pins go in, every other byte stays UTF-8.
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("out.xdc"));
    const CliRun apply =
        RunCli({"apply", "--netlist", DataPath(QStringLiteral("netlist/kicad_utf8_no_bom.net")),
                "--designator", "U1", "--constraints", xdc, "--output", output});
    const CliRun rename =
        RunCli({"rename", "--netlist", DataPath(QStringLiteral("netlist/kicad_utf8_no_bom.net")),
                "--designator", "U1", "--constraints", xdc, "--output",
                folder.filePath(QStringLiteral("renamed.xdc"))});
    EXPECT_EQ(rename.status, 0) << rename.err.toStdString();
    // On pin 23 the board and the file agree on ЖУК, so that line stays. On pin 86 the board's net
    // has its sheet path, so СВЕТ becomes /Лист/СВЕТ, inside the braces that were already there.
    QByteArray expected = ReadBytes(xdc);
    expected.replace("[get_ports {СВЕТ}]", "[get_ports {/Лист/СВЕТ}]");
    EXPECT_EQ(ReadBytes(folder.filePath(QStringLiteral("renamed.xdc"))), expected);
    EXPECT_EQ(apply.status, 0) << apply.err.toStdString();
}

// rename writes a minimal patch: LF line ends, quoted names, blanks and comments stay; only
// the renamed signal tokens change.
TEST(Cli, RenameChangesOnlyTheRenamedTokens)
{
    Workspace space;
    // The example is altered to hold what a rewrite could easily flatten: LF line ends, one name
    // in quotes and a run of three blanks. The quotes go on every assignment to LED0, the one for
    // its I/O standard included.
    QByteArray input = ReadBytes(space.File(QStringLiteral("blink_uart.qsf")));
    input.replace("\r\n", "\n");
    input.replace("-to LED0", "-to \"LED0\"");
    input.replace("PIN_114 -to UART_TX", "PIN_114   -to UART_TX");
    test::WriteBytes(space.File(QStringLiteral("lf.qsf")), input);
    const CliRun run = RunCli(
        Command("rename", {"--constraints", "lf.qsf", "--everywhere", "--output", "out.qsf"}),
        space.Path());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "renamed 14\nwrote out.qsf\n");
    // The expected text comes from the altered input, so the quotes and blanks put in above have
    // to be found again in the output.
    QByteArray expected = input;
    // The pairs are applied in order. Location lines differ by their pin and can be changed
    // directly. The lines for the standard name no pin, so one name is parked under a placeholder:
    // "LED0" becomes "@1", LED1 becomes LED0, then "@1" becomes "LED1". Thus no line that was just
    // renamed is picked up by a later pair. The quotes belong to the line and not to the name, so
    // LED1 gets them where LED0 had them.
    for (const auto& [from, to] : std::vector<std::pair<QByteArray, QByteArray>>{
             {"PIN_87 -to \"LED0\"", "PIN_87 -to \"LED1\""},
             {"PIN_86 -to LED1", "PIN_86 -to LED0"},
             {"PIN_114   -to UART_TX", "PIN_114   -to UART_RX"},
             {"PIN_115 -to UART_RX", "PIN_115 -to UART_TX"},
             {"\"3.3-V LVTTL\" -to \"LED0\"", "\"3.3-V LVTTL\" -to \"@1\""},
             {"\"3.3-V LVTTL\" -to LED1", "\"3.3-V LVTTL\" -to LED0"},
             {"\"3.3-V LVTTL\" -to \"@1\"", "\"3.3-V LVTTL\" -to \"LED1\""},
             {"\"3.3-V LVTTL\" -to UART_TX", "\"3.3-V LVTTL\" -to @2"},
             {"\"2.5 V\" -to UART_RX", "\"2.5 V\" -to UART_TX"},
             {"\"3.3-V LVTTL\" -to @2", "\"3.3-V LVTTL\" -to UART_RX"},
         })
        expected.replace(from, to);
    EXPECT_EQ(ReadBytes(space.File(QStringLiteral("out.qsf"))), expected);
}

// The board check against a pin report that lacks a ball of the board's part (a cut report,
// or one of another device) is no clean board.
TEST(Cli, CheckAgainstAReportWithoutABallOfThePartIsAnError)
{
    Workspace space;
    QByteArray report = ReadBytes(space.File(QStringLiteral("blink_uart.pin")));
    // Rebuilt line by line without the row for pin 23. The fields of the report are separated by
    // colons and padded with blanks, so the second one is trimmed before it is compared. Lines
    // without a colon, such as blank ones, are kept.
    QByteArray cut;
    for (const QByteArray& line : report.split('\n')) {
        const QList<QByteArray> fields = line.split(':');
        if (fields.size() > 1 && fields.at(1).trimmed() == "23")
            continue;
        cut += line + '\n';
    }
    // split gives one piece more than there are line ends, so the loop adds one too many: "a\nb\n"
    // comes back as "a\nb\n\n". Taking off the last one leaves the removed row as the only
    // difference.
    cut.chop(1);
    // If no row was removed, the run below would check the whole report and say nothing about a
    // ball that is not there.
    ASSERT_NE(cut, report);
    test::WriteBytes(space.File(QStringLiteral("cut.pin")), cut);
    const CliRun run =
        RunCli(Command("check", {"--pin-report", "cut.pin", "--format", "csv"}), space.Path());
    // The status alone proves little, since this board ends with 1 against the whole report too.
    // The row for pin 23 checked next is what belongs to the cut report.
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_TRUE(
        run.out.contains("\r\nerror,23,CLK50,Pin 23 (net CLK50) is not in the package data."))
        << run.out.toStdString();
}

} // namespace
} // namespace pinsync
