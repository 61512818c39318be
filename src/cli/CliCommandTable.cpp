/*
 * Holds the tool's commands as a table of data and turns a row into a parser setup and, after
 * parsing, into the inputs its command runs on. For one row, AddCommandOptions has to fill the
 * parser first; once the arguments are parsed, InputsOf reads the same row again to collect what
 * was typed. Both walk the row's option list, so an option added to a row is declared and handed
 * over without further code here. The row's run function then receives the collected inputs and
 * does the work.
 */
#include "cli/CliCommandTable.h"

#include <initializer_list>

namespace pinsync::cli {

namespace {

// The options of a command that reads the board's part, then its own.
std::vector<Option> PartAnd(std::initializer_list<Option> more)
{
    // These five come first and in this order, which is also the order the parser's help shows
    // them in. For duplicates, PartAnd({O::Format}) gives six options: these five, then Format.
    std::vector<Option> options = {Option::Netlist, Option::Designator, Option::Prefix,
                                   Option::NetlistFormat, Option::StripSheetPath};
    options.insert(options.end(), more);
    return options;
}

} // namespace

// Built on the first call and kept until the program ends, so references to its rows stay valid.
const std::vector<Command>& Commands()
{
    using O = Option;
    // Has to stand before the table, whose examples are joined from it while the table is being
    // initialised.
    static const QString board = QStringLiteral("--netlist examples/board.net --designator U1");
    // Rows are filled by position: name, summary, synopsis, example, options, file, errorLevel,
    // run. Two neighbouring {} therefore mean no FILE argument and no exit status 1; a row whose
    // function can set errorLevel, such as swaps or check, needs its text there. The netlist row
    // spells out its options instead of using PartAnd because Netlist is its FILE argument and
    // would otherwise be declared as an option too. The bdf row takes both the board's options and
    // Constraints; Bdf itself insists on exactly one of the two sources.
    static const std::vector<Command> commands = {
        {QStringLiteral("netlist"),
         QStringLiteral("The board's connections to one part, one row per node."),
         QStringLiteral("netlist FILE --designator REF [--prefix] [--netlist-format NAME] "
                        "[--format text|csv|json]"),
         QStringLiteral("pinsync-cli netlist examples/board.net --designator U1"),
         {O::Designator, O::Prefix, O::NetlistFormat, O::StripSheetPath, O::Format},
         O::Netlist,
         {},
         Netlist},
        {QStringLiteral("constraints"),
         QStringLiteral("The pin assignments of an FPGA project, in any vendor's dialect."),
         QStringLiteral("constraints FILE [--format text|csv|json]"),
         QStringLiteral("pinsync-cli constraints examples/blink_uart.qsf --format csv"),
         {O::Format},
         O::Constraints,
         {},
         Constraints},
        {QStringLiteral("swaps"),
         QStringLiteral("The signals the board moved, judged against the FPGA's package data."),
         QStringLiteral("swaps --netlist FILE --designator REF [--prefix] --constraints FILE "
                        "[--pin-report FILE] [--format text|csv|json]"),
         QStringLiteral("pinsync-cli swaps ") + board
             + QStringLiteral(" --constraints examples/blink_uart.qsf --pin-report "
                              "examples/blink_uart.pin"),
         PartAnd({O::Constraints, O::PinReport, O::Package, O::Format}),
         {},
         QStringLiteral("a swap's verdict is error"),
         Swaps},
        {QStringLiteral("apply"),
         QStringLiteral("Writes <name>_new.<ext> with the board's pins for the swaps."),
         QStringLiteral("apply --netlist FILE --designator REF [--prefix] --constraints FILE "
                        "[--pin-report FILE] [--only-legal] [--reject SIGNAL]... [--output "
                        "FILE]"),
         QStringLiteral("pinsync-cli apply ") + board
             + QStringLiteral(" --constraints examples/blink_uart.qsf --pin-report "
                              "examples/blink_uart.pin --only-legal"),
         PartAnd({O::Constraints, O::PinReport, O::Package, O::OnlyLegal, O::Reject, O::Output}),
         {},
         QStringLiteral("an applied swap's verdict is error"),
         Apply},
        {QStringLiteral("rename"),
         QStringLiteral("Gives the assigned pins the board's net names."),
         QStringLiteral("rename --netlist FILE --designator REF [--prefix] --constraints FILE "
                        "[--name-prefix TEXT] [--everywhere] [--output FILE]"),
         QStringLiteral("pinsync-cli rename ") + board
             + QStringLiteral(" --constraints examples/blink_uart.qsf --everywhere --output "
                              "renamed.qsf"),
         PartAnd({O::Constraints, O::NamePrefix, O::Everywhere, O::Output}),
         {},
         {},
         Rename},
        {QStringLiteral("assign"),
         QStringLiteral("Writes fresh pin assignments from the board's nets."),
         QStringLiteral("assign --netlist FILE --designator REF [--prefix] --dialect "
                        "qsf|xdc|lpf|pcf|cst|pdc --output FILE"),
         QStringLiteral("pinsync-cli assign ") + board
             + QStringLiteral(" --dialect xdc --output board.xdc"),
         PartAnd({O::Dialect, O::Output}),
         {},
         {},
         Assign},
        {QStringLiteral("duplicates"),
         QStringLiteral("Nets that reach more than one pin of the part."),
         QStringLiteral("duplicates --netlist FILE --designator REF [--prefix] [--format "
                        "text|csv|json]"),
         QStringLiteral("pinsync-cli duplicates ") + board,
         PartAnd({O::Format}),
         {},
         QStringLiteral("a net reaches several pins"),
         Duplicates},
        {QStringLiteral("check"),
         QStringLiteral("The board's power and ground on the FPGA against its package data."),
         QStringLiteral("check --netlist FILE --designator REF [--prefix] --pin-report FILE "
                        "[--format text|csv|json]"),
         QStringLiteral("pinsync-cli check ") + board
             + QStringLiteral(" --pin-report examples/blink_uart.pin"),
         PartAnd({O::PinReport, O::Package, O::Format}),
         {},
         QStringLiteral("a finding is at error level"),
         Check},
        {QStringLiteral("bdf"),
         QStringLiteral("A BDF block diagram with one pin symbol per signal."),
         QStringLiteral("bdf (--netlist FILE --designator REF [--prefix] | --constraints FILE) "
                        "[--bus] [--connectors] [--no-diff] [--any-type] --output FILE "
                        "[--picture FILE.svg|FILE.png]"),
         QStringLiteral("pinsync-cli bdf --constraints examples/blink_uart.qsf --bus --output "
                        "top.bdf"),
         PartAnd(
             {O::Constraints, O::Bus, O::Connectors, O::NoDiff, O::AnyType, O::Output, O::Picture}),
         {},
         {},
         Bdf},
        {QStringLiteral("map"),
         QStringLiteral("A picture of the FPGA package: balls by role and bank, swaps as arrows."),
         QStringLiteral("map --pin-report FILE [--netlist FILE --designator REF [--prefix] "
                        "--constraints FILE] --output FILE.svg|FILE.png"),
         QStringLiteral("pinsync-cli map --pin-report examples/blink_uart.pin ") + board
             + QStringLiteral(" --constraints examples/blink_uart.qsf --output blink_uart.svg"),
         {O::PinReport, O::Package, O::Netlist, O::Designator, O::Prefix, O::NetlistFormat,
          O::StripSheetPath, O::Constraints, O::Output},
         {},
         {},
         Map},
    };
    return commands;
}

void AddCommandOptions(QCommandLineParser& parser, const Command& command)
{
    // Makes a word after a single dash one long option: -output is read as --output, not as the
    // letters o, u, t and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Declared by hand instead of with addHelpOption, so the parser only recognises it; Qt does
    // not print the help and exit by itself.
    parser.addOption(
        {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Explains this command.")});
    for (Option option : command.options)
        parser.addOption(CommandLineOption(option));
    // Added here for every command, so no row may list it: the parser refuses a second option of
    // the same name. InputsOf does not pass it on either, since it is in no row.
    parser.addOption(CommandLineOption(Option::Lang));
    if (command.file)
        parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The file to read."));
}

Inputs InputsOf(const Command& command, const QCommandLineParser& parser)
{
    // A copy, because the table's row is constant and FILE's option has to join the declared ones.
    std::vector<Option> declared = command.options;
    if (command.file)
        declared.push_back(*command.file);
    Inputs inputs(declared);
    // The parser must have been set up for this same command and have parsed the arguments, or
    // isSet and values would be asked about options it does not know. values keeps every
    // occurrence in typed order: --reject A --reject B arrives as A, B. A plain flag arrives as
    // set with an empty list.
    for (Option option : command.options) {
        const QString name = OptionName(option);
        inputs.Give(option, parser.isSet(name), parser.values(name));
    }
    // Takes at most the first positional argument. Without one, the option still counts as set but
    // its list is empty, so being set does not tell that a file was named.
    if (command.file)
        inputs.Give(*command.file, true, parser.positionalArguments().mid(0, 1));
    return inputs;
}

} // namespace pinsync::cli
