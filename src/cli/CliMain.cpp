// pinsync-cli: the commands of the window from a shell, a script or CI. QtCore only, but for
// the commands that draw pictures: they start QtGui on the offscreen platform.
#include "cli/CliCommandTable.h"

#include "core/Language.h"
#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/qsf/QsfReplacement.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace pinsync::cli;

// The exit statuses of a command, for its help.
QString ExitStatuses(const Command& command)
{
    return QStringLiteral("Exit status: 0 done; ")
           + (command.errorLevel.isEmpty()
                  ? QString()
                  : QStringLiteral("1 done, ") + command.errorLevel + QStringLiteral("; "))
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

// The options that take one value; each may be given once. --reject gathers a list.
bool TakesOneValue(Option option)
{
    return option != Option::Reject && TakesValue(option);
}

// A value that begins with "--" is the next option taken by mistake ("--name-prefix
// --everywhere"), and a second value of a one-value option would silently replace the first.
void CheckOptionValues(const Command& command, const QCommandLineParser& parser)
{
    std::vector<Option> options = command.options;
    options.push_back(Option::Lang);
    for (Option option : options) {
        if (!TakesValue(option))
            continue;
        const QString name = OptionName(option);
        const QStringList values = parser.values(name);
        for (const QString& value : values) {
            if (value.startsWith(QLatin1String("--")))
                throw UsageError{
                    QStringLiteral("--%1 needs a value, not the option '%2'").arg(name, value)};
        }
        if (TakesOneValue(option) && values.size() > 1)
            throw UsageError{QStringLiteral("--%1 is given %2 times (%3); give it once")
                                 .arg(name)
                                 .arg(values.size())
                                 .arg(values.join(QStringLiteral(", ")))};
    }
}

// The files a command reads, each by the option that names it (FILE for the command's
// argument), and those it writes.
struct NamedPath {
    QString option;
    QString path;
};

// The option's value when the command declares it and the line gives one.
QString GivenText(const Inputs& inputs, Option option)
{
    return inputs.Declares(option) ? inputs.Text(option) : QString();
}

std::vector<NamedPath> ReadFiles(const Inputs& inputs, const Command& command)
{
    std::vector<NamedPath> files;
    for (Option option : {Option::Netlist, Option::Constraints, Option::PinReport}) {
        const QString path = GivenText(inputs, option);
        if (!path.isEmpty())
            files.push_back({command.file == option ? QStringLiteral("FILE")
                                                    : QStringLiteral("--") + OptionName(option),
                             path});
    }
    return files;
}

std::vector<NamedPath> WrittenFiles(const Inputs& inputs, const Command& command)
{
    std::vector<NamedPath> files;
    const QString output = GivenText(inputs, Option::Output);
    const QString constraints = GivenText(inputs, Option::Constraints);
    if (!output.isEmpty())
        files.push_back({QStringLiteral("--output"), output});
    else if ((command.name == QLatin1String("apply") || command.name == QLatin1String("rename"))
             && !constraints.isEmpty())
        files.push_back({QStringLiteral("the new file"), pinsync::NewQsfPath(constraints)});
    const QString picture = GivenText(inputs, Option::Picture);
    if (!picture.isEmpty())
        files.push_back({QStringLiteral("--picture"), picture});
    return files;
}

// No command writes over a file it reads, nor writes two of its outputs to one file: the
// paths are compared as the file system resolves them (links, "..", a file not there yet by
// its folder).
void CheckOutputPaths(const Inputs& inputs, const Command& command)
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
    AddCommandOptions(parser, command);
    QStringList rest = arguments;
    rest.removeAt(1);
    if (!parser.parse(rest))
        return Fail(QStringLiteral("%1: %2").arg(command.name, parser.errorText()));
    if (parser.isSet(QStringLiteral("help"))) {
        PrintOut(QStringLiteral("Usage: pinsync-cli %1\n%2\n%3\n\n%4\nExample:\n  %5\n")
                     .arg(command.synopsis, command.summary, ExitStatuses(command),
                          parser.helpText().section(u'\n', 2), command.example));
        return 0;
    }
    if (parser.positionalArguments().size() != (command.file ? 1 : 0))
        return Fail(
            QStringLiteral("%1: usage: pinsync-cli %2").arg(command.name, command.synopsis));

    try {
        CheckOptionValues(command, parser);
        // --lang over the environment's language.
        const QString lang = OptionName(Option::Lang);
        if (parser.isSet(lang)) {
            const QString code = parser.value(lang);
            const std::optional<pinsync::Language> language = pinsync::LanguageOfCode(code);
            if (!language)
                throw UsageError{QStringLiteral("--lang must be en or ru, not '%1'").arg(code)};
            pinsync::UseProgramLanguage(*language);
        }
    } catch (const UsageError& error) {
        return Fail(QStringLiteral("%1: %2").arg(command.name, error.text));
    }

    const Inputs inputs = InputsOf(command, parser);
    if (!GivenText(inputs, Option::Package).isEmpty()
        && GivenText(inputs, Option::PinReport).isEmpty())
        return Fail(QStringLiteral("--package needs --pin-report"));

    OutputFormat format = OutputFormat::Text;
    const QString formatName = GivenText(inputs, Option::Format);
    if (formatName == QLatin1String("csv"))
        format = OutputFormat::Csv;
    else if (formatName == QLatin1String("json"))
        format = OutputFormat::Json;
    else if (!formatName.isEmpty() && formatName != QLatin1String("text"))
        return Fail(QStringLiteral("--format must be text, csv or json, not '%1'").arg(formatName));

    try {
        CheckOutputPaths(inputs, command);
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
