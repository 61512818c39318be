// pinsync-cli: the commands of the window from a shell, a script or CI. QtCore only, but for
// the commands that draw pictures: they start QtGui on the offscreen platform.
#include "cli/CliCommands.h"

#include "core/Language.h"
#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/qsf/QsfReplacement.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace pinsync::cli;

struct Command {
    QString name;
    QString summary;
    QString synopsis;
    QString example;
    QStringList options; // the option names it takes, "netlist" for --netlist FILE ...
    bool positionalFile = false;
    std::function<Outcome(const Inputs&)> run;
};

const std::vector<Command>& Commands()
{
    static const QString board = QStringLiteral("--netlist examples/board.net --designator U1");
    static const std::vector<Command> commands = {
        {"netlist",
         "The board's connections to one part, one row per node.",
         "netlist FILE --designator REF [--prefix] [--netlist-format NAME] [--format "
         "text|csv|json]",
         "pinsync-cli netlist examples/board.net --designator U1",
         {"designator", "prefix", "netlist-format", "strip-sheet-path", "format"},
         true,
         Netlist},
        {"constraints",
         "The pin assignments of an FPGA project, in any vendor's dialect.",
         "constraints FILE [--format text|csv|json]",
         "pinsync-cli constraints examples/blink_uart.qsf --format csv",
         {"format"},
         true,
         Constraints},
        {"swaps",
         "The signals the board moved, judged against the FPGA's package data.",
         "swaps --netlist FILE --designator REF [--prefix] --constraints FILE [--pin-report "
         "FILE] [--format text|csv|json]",
         "pinsync-cli swaps " + board
             + " --constraints examples/blink_uart.qsf --pin-report examples/blink_uart.pin",
         {"netlist", "designator", "prefix", "netlist-format", "strip-sheet-path", "constraints",
          "pin-report", "package", "format"},
         false,
         Swaps},
        {"apply",
         "Writes <name>_new.<ext> with the board's pins for the swaps.",
         "apply --netlist FILE --designator REF [--prefix] --constraints FILE [--pin-report "
         "FILE] [--only-legal] [--reject SIGNAL]... [--output FILE]",
         "pinsync-cli apply " + board
             + " --constraints examples/blink_uart.qsf --pin-report examples/blink_uart.pin "
               "--only-legal",
         {"netlist", "designator", "prefix", "netlist-format", "strip-sheet-path", "constraints",
          "pin-report", "package", "only-legal", "reject", "output"},
         false,
         Apply},
        {"rename",
         "Gives the assigned pins the board's net names.",
         "rename --netlist FILE --designator REF [--prefix] --constraints FILE [--name-prefix "
         "TEXT] [--everywhere] [--output FILE]",
         "pinsync-cli rename " + board
             + " --constraints examples/blink_uart.qsf --everywhere --output renamed.qsf",
         {"netlist", "designator", "prefix", "netlist-format", "strip-sheet-path", "constraints",
          "name-prefix", "everywhere", "output"},
         false,
         Rename},
        {"assign",
         "Writes fresh pin assignments from the board's nets.",
         "assign --netlist FILE --designator REF [--prefix] --dialect qsf|xdc|lpf|pcf|cst|pdc "
         "--output FILE",
         "pinsync-cli assign " + board + " --dialect xdc --output board.xdc",
         {"netlist", "designator", "prefix", "netlist-format", "strip-sheet-path", "dialect",
          "output"},
         false,
         Assign},
        {"duplicates",
         "Nets that reach more than one pin of the part.",
         "duplicates --netlist FILE --designator REF [--prefix] [--format text|csv|json]",
         "pinsync-cli duplicates " + board,
         {"netlist", "designator", "prefix", "netlist-format", "strip-sheet-path", "format"},
         false,
         Duplicates},
        {"check",
         "The board's power and ground on the FPGA against its package data.",
         "check --netlist FILE --designator REF [--prefix] --pin-report FILE [--format "
         "text|csv|json]",
         "pinsync-cli check " + board + " --pin-report examples/blink_uart.pin",
         {"netlist", "designator", "prefix", "netlist-format", "strip-sheet-path", "pin-report",
          "package", "format"},
         false,
         Check},
        {"bdf",
         "A BDF block diagram with one pin symbol per signal.",
         "bdf (--netlist FILE --designator REF [--prefix] | --constraints FILE) [--bus] "
         "[--connectors] [--no-diff] [--any-type] --output FILE [--picture FILE.svg|FILE.png]",
         "pinsync-cli bdf --constraints examples/blink_uart.qsf --bus --output top.bdf",
         {"netlist", "designator", "prefix", "netlist-format", "strip-sheet-path", "constraints",
          "bus", "connectors", "no-diff", "any-type", "output", "picture"},
         false,
         Bdf},
        {"map",
         "A picture of the FPGA package: balls by role and bank, swaps as arrows.",
         "map --pin-report FILE [--netlist FILE --designator REF [--prefix] --constraints FILE] "
         "--output FILE.svg|FILE.png",
         "pinsync-cli map --pin-report examples/blink_uart.pin " + board
             + " --constraints examples/blink_uart.qsf --output blink_uart.svg",
         {"pin-report", "package", "netlist", "designator", "prefix", "netlist-format",
          "strip-sheet-path", "constraints", "output"},
         false,
         Map},
    };
    return commands;
}

QCommandLineOption OptionNamed(const QString& name)
{
    static const QList<QCommandLineOption> all = {
        {"netlist", "The board's netlist.", "FILE"},
        {"designator", "The part's reference designator (exactly, unless --prefix).", "REF"},
        {"prefix", "Take every designator that starts with REF."},
        {"netlist-format",
         "The netlist's dialect: " + NetListFormatNames().join(QStringLiteral(", "))
             + " (default: told by the content).",
         "NAME"},
        {"strip-sheet-path",
         "Read hierarchical net names without their sheet path (/FPGA/DDR3_A0 as DDR3_A0)."},
        {"constraints",
         "The FPGA project's pin assignments (.qsf, .xdc, .lpf, .pcf, .cst or .pdc, by the "
         "extension).",
         "FILE"},
        {"pin-report",
         "The FPGA's package data: a Quartus pin report (.pin), an AMD package file "
         "(<device><package>pkg.txt or .csv), a Vivado I/O port table (.csv) or a Lattice "
         "pinout (.csv); told by the content.",
         "FILE"},
        {"package", "The package of a Lattice pinout that lists several (e.g. CABGA381).", "NAME"},
        {"format", "Output: text (default), csv or json.", "FORMAT", "text"},
        {"output", "The file to write.", "FILE"},
        {"only-legal", "Leave out the swaps whose verdict is error."},
        {"reject", "Leave this signal's swap out (may be repeated).", "SIGNAL"},
        {"name-prefix", "Put TEXT before every new signal name.", "TEXT"},
        {"everywhere",
         "Rename a signal in every statement that names it (I/O standard, pulls, timing)."},
        {"dialect",
         "The assignment dialect to write: " + DialectNames().join(QStringLiteral(", ")) + ".",
         "NAME"},
        {"bus", "Gather numbered signals into bus pins."},
        {"connectors", "Add a labelled wire to every pin."},
        {"no-diff", "Leave out the _N halves of differential pairs."},
        {"picture", "Also draw the diagram into this PNG or SVG file.", "FILE"},
        {"any-type", "Draw a signal without a pin type as an input."},
        {"lang",
         "The language of the messages and verdict reasons: en or ru (default: ru when "
         "LC_ALL, LC_MESSAGES or LANG begins with ru, else en).",
         "CODE"},
    };
    for (const QCommandLineOption& option : all) {
        if (option.names().constFirst() == name)
            return option;
    }
    return QCommandLineOption(name);
}

// The exit statuses of a command, for its help.
QString ExitStatuses(const QString& command)
{
    static const QHash<QString, QString> errorLevel = {
        {QStringLiteral("swaps"), QStringLiteral("a swap's verdict is error")},
        {QStringLiteral("apply"), QStringLiteral("an applied swap's verdict is error")},
        {QStringLiteral("duplicates"), QStringLiteral("a net reaches several pins")},
        {QStringLiteral("check"), QStringLiteral("a finding is at error level")},
    };
    const QString one = errorLevel.value(command);
    return QStringLiteral("Exit status: 0 done; ")
           + (one.isEmpty() ? QString() : QStringLiteral("1 done, ") + one + QStringLiteral("; "))
           + QStringLiteral("2 usage error or unreadable input.");
}

QString GeneralHelp()
{
    QString text = QStringLiteral("Usage: pinsync-cli COMMAND [OPTIONS]\n"
                                  "Keeps a board's netlist and its FPGA project's pin "
                                  "assignments in step.\n\nCommands:\n");
    for (const Command& command : Commands())
        text += QStringLiteral("  %1  %2\n").arg(command.name.leftJustified(12), command.summary);
    text += QStringLiteral("\n'pinsync-cli COMMAND --help' explains one command.\n"
                           "Exit status: 0 done; 1 done, something at error level; 2 usage "
                           "error or unreadable input.\n");
    return text;
}

// Writes the text; false when the stream did not take every byte.
bool Print(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream)
           == static_cast<size_t>(bytes.size());
}

int Fail(const QString& text)
{
    Print(stderr, QStringLiteral("pinsync-cli: %1\n").arg(text));
    return 2;
}

// A report that did not reach standard output whole is no report: the command fails.
struct OutputFailed {
    int error = 0; // errno of the failed write
};

QString OutputFailure(int error)
{
    return QStringLiteral("cannot write to standard output: %1")
        .arg(error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                        : QStringLiteral("write error"));
}

void PrintOut(const QString& text)
{
    errno = 0;
    if (!Print(stdout, text))
        throw OutputFailed{errno};
}

// Standard output flushed and closed; its buffered bytes meet a full disk or a closed pipe
// only here. The exit status becomes 2 with one line when they did not all arrive.
int FinishStandardOutput(int status)
{
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
    const int flushError = errno;
    const bool closed = std::fclose(stdout) == 0;
    const int error = flushed ? errno : flushError;
    if (flushed && closed)
        return status;
    return Fail(OutputFailure(error));
}

// The option names that take one value; each may be given once. --reject gathers a list.
bool TakesOneValue(const QString& name)
{
    return name != QLatin1String("reject") && !OptionNamed(name).valueName().isEmpty();
}

// A value that begins with "--" is the next option taken by mistake ("--name-prefix
// --everywhere"), and a second value of a one-value option would silently replace the first.
void CheckOptionValues(const Command& command, const QCommandLineParser& parser)
{
    QStringList names = command.options;
    names.append(QStringLiteral("lang"));
    for (const QString& name : names) {
        if (OptionNamed(name).valueName().isEmpty())
            continue;
        const QStringList values = parser.values(name);
        for (const QString& value : values) {
            if (value.startsWith(QLatin1String("--")))
                throw UsageError{
                    QStringLiteral("--%1 needs a value, not the option '%2'").arg(name, value)};
        }
        if (TakesOneValue(name) && values.size() > 1)
            throw UsageError{QStringLiteral("--%1 is given %2 times (%3); give it once")
                                 .arg(name)
                                 .arg(values.size())
                                 .arg(values.join(QStringLiteral(", ")))};
    }
}

// The files a command reads, each by the option that names it, and those it writes.
struct NamedPath {
    QString option;
    QString path;
};

std::vector<NamedPath> ReadFiles(const Inputs& inputs, const QString& command)
{
    const bool positional =
        command == QLatin1String("netlist") || command == QLatin1String("constraints");
    std::vector<NamedPath> files;
    if (!inputs.netlist.isEmpty())
        files.push_back(
            {positional ? QStringLiteral("FILE") : QStringLiteral("--netlist"), inputs.netlist});
    if (!inputs.constraints.isEmpty())
        files.push_back({positional ? QStringLiteral("FILE") : QStringLiteral("--constraints"),
                         inputs.constraints});
    if (!inputs.pinReport.isEmpty())
        files.push_back({QStringLiteral("--pin-report"), inputs.pinReport});
    return files;
}

std::vector<NamedPath> WrittenFiles(const Inputs& inputs, const QString& command)
{
    std::vector<NamedPath> files;
    if (!inputs.output.isEmpty())
        files.push_back({QStringLiteral("--output"), inputs.output});
    else if ((command == QLatin1String("apply") || command == QLatin1String("rename"))
             && !inputs.constraints.isEmpty())
        files.push_back({QStringLiteral("the new file"), pinsync::NewQsfPath(inputs.constraints)});
    if (!inputs.picture.isEmpty())
        files.push_back({QStringLiteral("--picture"), inputs.picture});
    return files;
}

// No command writes over a file it reads, nor writes two of its outputs to one file: the
// paths are compared as the file system resolves them (links, "..", a file not there yet by
// its folder).
void CheckOutputPaths(const Inputs& inputs, const QString& command)
{
    const std::vector<NamedPath> read = ReadFiles(inputs, command);
    const std::vector<NamedPath> written = WrittenFiles(inputs, command);
    for (size_t i = 0; i < written.size(); ++i) {
        const QString target = pinsync::CanonicalFilePath(written[i].path);
        for (const NamedPath& input : read) {
            if (pinsync::CanonicalFilePath(input.path) == target)
                throw UsageError{QStringLiteral("%1 %2 is the file %3 reads; write elsewhere")
                                     .arg(written[i].option, written[i].path, input.option)};
        }
        for (size_t k = 0; k < i; ++k) {
            if (pinsync::CanonicalFilePath(written[k].path) == target)
                throw UsageError{QStringLiteral("%1 and %2 name one file, %3")
                                     .arg(written[k].option, written[i].option, written[i].path)};
        }
    }
}

int RunCommand(const Command& command, const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, QStringLiteral("Explains this command."));
    parser.addOption(help);
    for (const QString& name : command.options)
        parser.addOption(OptionNamed(name));
    parser.addOption(OptionNamed(QStringLiteral("lang")));
    if (command.positionalFile)
        parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The file to read."));
    QStringList rest = arguments;
    rest.removeAt(1);
    if (!parser.parse(rest))
        return Fail(QStringLiteral("%1: %2").arg(command.name, parser.errorText()));
    if (parser.isSet(help)) {
        PrintOut(QStringLiteral("Usage: pinsync-cli %1\n%2\n%3\n\n%4\nExample:\n  %5\n")
                     .arg(command.synopsis, command.summary, ExitStatuses(command.name),
                          parser.helpText().section(u'\n', 2), command.example));
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != (command.positionalFile ? 1 : 0))
        return Fail(
            QStringLiteral("%1: usage: pinsync-cli %2").arg(command.name, command.synopsis));

    const auto value = [&](const char* name) {
        return command.options.contains(QLatin1String(name)) ? parser.value(QLatin1String(name))
                                                             : QString();
    };
    const auto flag = [&](const char* name) {
        return command.options.contains(QLatin1String(name)) && parser.isSet(QLatin1String(name));
    };
    try {
        CheckOptionValues(command, parser);
        // --lang over the environment's language.
        if (parser.isSet(QStringLiteral("lang"))) {
            const QString code = parser.value(QStringLiteral("lang"));
            const std::optional<pinsync::Language> language = pinsync::LanguageOfCode(code);
            if (!language)
                throw UsageError{QStringLiteral("--lang must be en or ru, not '%1'").arg(code)};
            pinsync::UseProgramLanguage(*language);
        }
    } catch (const UsageError& error) {
        return Fail(QStringLiteral("%1: %2").arg(command.name, error.text));
    }

    Inputs inputs;
    inputs.netlist = value("netlist");
    inputs.netlistFormat = value("netlist-format");
    inputs.designator = value("designator");
    inputs.prefix = flag("prefix");
    inputs.stripSheetPath = flag("strip-sheet-path");
    inputs.constraints = value("constraints");
    inputs.pinReport = value("pin-report");
    inputs.package = value("package");
    inputs.output = value("output");
    if (command.options.contains(QStringLiteral("reject")))
        inputs.rejected = parser.values(QStringLiteral("reject"));
    inputs.onlyLegal = flag("only-legal");
    inputs.namePrefix = value("name-prefix");
    inputs.everywhere = flag("everywhere");
    inputs.dialect = value("dialect");
    inputs.bus = flag("bus");
    inputs.connectors = flag("connectors");
    inputs.noDiff = flag("no-diff");
    inputs.picture = value("picture");
    inputs.anyType = flag("any-type");
    if (command.name == QLatin1String("netlist"))
        inputs.netlist = positional.value(0);
    if (command.name == QLatin1String("constraints"))
        inputs.constraints = positional.value(0);
    if (!inputs.package.isEmpty() && inputs.pinReport.isEmpty())
        return Fail(QStringLiteral("--package needs --pin-report"));

    OutputFormat format = OutputFormat::Text;
    const QString formatName = value("format");
    if (formatName == QLatin1String("csv"))
        format = OutputFormat::Csv;
    else if (formatName == QLatin1String("json"))
        format = OutputFormat::Json;
    else if (!formatName.isEmpty() && formatName != QLatin1String("text"))
        return Fail(QStringLiteral("--format must be text, csv or json, not '%1'").arg(formatName));

    try {
        CheckOutputPaths(inputs, command.name);
        const Outcome outcome = command.run(inputs);
        if (outcome.hasReport)
            PrintOut(FormatReport(outcome.report, format));
        for (const QString& line : outcome.lines)
            PrintOut(line + u'\n');
        for (const QString& warning : outcome.warnings)
            Print(stderr, warning + u'\n');
        // JSON carries the counts beside the list.
        if (!outcome.summary.isEmpty() && !(outcome.hasReport && format == OutputFormat::Json))
            Print(stderr, outcome.summary + u'\n');
        for (const QString& note : outcome.notes)
            Print(stderr, note + u'\n');
        return outcome.errorLevel ? 1 : 0;
    } catch (const UsageError& error) {
        return Fail(QStringLiteral("%1: %2").arg(command.name, error.text));
    } catch (const pinsync::UserError& error) {
        return Fail(error.PlacedText());
    }
}

int Run(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return Fail(QStringLiteral("no command given; try 'pinsync-cli --help'"));
    const QString first = arguments.at(1);
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        PrintOut(GeneralHelp());
        return 0;
    }
    if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        PrintOut(QStringLiteral("pinsync-cli %1\n").arg(QStringLiteral(PINSYNC_VERSION)));
        return 0;
    }
    for (const Command& command : Commands()) {
        if (command.name == first)
            return RunCommand(command, arguments);
    }
    return Fail(QStringLiteral("unknown command '%1'; try 'pinsync-cli --help'").arg(first));
}

// Runs the command line and tells every way it can end: standard output that did not take
// the report, memory that ran out, any other exception of the library or of Qt.
int RunAndTell(const QStringList& arguments)
{
    try {
        return FinishStandardOutput(Run(arguments));
    } catch (const OutputFailed& failure) {
        std::fclose(stdout);
        return Fail(OutputFailure(failure.error));
    } catch (const std::bad_alloc&) {
        return Fail(QStringLiteral("not enough memory to finish the command"));
    } catch (const std::exception& error) {
        return Fail(QStringLiteral("stopped by an internal error: %1")
                        .arg(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        return Fail(QStringLiteral("stopped by an unknown internal error"));
    }
}

} // namespace

// The commands that draw: map, and bdf with --picture.
bool DrawsPictures(int argc, char* argv[])
{
    if (argc < 2)
        return false;
    if (std::strcmp(argv[1], "map") == 0)
        return true;
    if (std::strcmp(argv[1], "bdf") != 0)
        return false;
    for (int i = 2; i < argc; ++i) {
        if (std::strncmp(argv[i], "--picture", 9) == 0 || std::strncmp(argv[i], "-picture", 8) == 0)
            return true;
    }
    return false;
}

int main(int argc, char* argv[])
{
    pinsync::IgnoreFileSizeSignal();
    // Pictures need QtGui's fonts and painting, with no display: the offscreen platform,
    // unless the user names another.
    std::unique_ptr<QCoreApplication> application;
    if (DrawsPictures(argc, argv)) {
        // Standard error holds the tool's own messages only: the platform's notes (a
        // missing runtime folder, fonts) are dropped, real failures still shown.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                Print(stderr, text + u'\n');
        });
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("pinsync-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PINSYNC_VERSION));
    // The messages and verdict reasons in the language the locale asks for (English unless
    // it is Russian); --lang of the command decides over it.
    pinsync::UseProgramLanguage(pinsync::LanguageOfEnvironment());
    return RunAndTell(QCoreApplication::arguments());
}
