/*
 * Turns each Option into the QCommandLineOption that the parser and the help use, and holds what a
 * command line gave for the options its command declares. The option's name and whether it takes a
 * value are both derived from that one definition, so the switch is the single place to change
 * them. On the Inputs side, Give stores the parsed values and IsSet, Text and Values fetch them
 * through Read. Give and Read refuse an undeclared option with std::logic_error, which marks a
 * mistake in the program and not in the user's command line.
 */
#include "cli/CliOptions.h"

#include "cli/CliCommands.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace pinsync::cli {

// Builds a new object on each call. The third argument, the value name, does more than label the
// help: QCommandLineOption expects a value only when it is not empty, so leaving it out makes the
// option a plain flag.
QCommandLineOption CommandLineOption(Option option)
{
    switch (option) {
    case Option::Netlist:
        return {QStringLiteral("netlist"), QStringLiteral("The board's netlist."),
                QStringLiteral("FILE")};
    case Option::Designator:
        return {QStringLiteral("designator"),
                QStringLiteral("The part's reference designator (exactly, unless --prefix)."),
                QStringLiteral("REF")};
    case Option::Prefix:
        return {QStringLiteral("prefix"),
                QStringLiteral("Take every designator that starts with REF.")};
    case Option::NetlistFormat:
        return {QStringLiteral("netlist-format"),
                QStringLiteral("The netlist's dialect: ")
                    + NetListFormatNames().join(QStringLiteral(", "))
                    + QStringLiteral(" (default: told by the content)."),
                QStringLiteral("NAME")};
    case Option::StripSheetPath:
        return {QStringLiteral("strip-sheet-path"),
                QStringLiteral("Read hierarchical net names without their sheet path "
                               "(/FPGA/DDR3_A0 as DDR3_A0).")};
    case Option::Constraints:
        return {QStringLiteral("constraints"),
                QStringLiteral("The FPGA project's pin assignments (.qsf, .xdc, .lpf, .pcf, .cst "
                               "or .pdc, by the extension)."),
                QStringLiteral("FILE")};
    case Option::PinReport:
        return {QStringLiteral("pin-report"),
                QStringLiteral("The FPGA's package data: a Quartus pin report (.pin), an AMD "
                               "package file (<device><package>pkg.txt or .csv), a Vivado I/O "
                               "port table (.csv) or a Lattice pinout (.csv); told by the "
                               "content."),
                QStringLiteral("FILE")};
    case Option::Package:
        return {QStringLiteral("package"),
                QStringLiteral("The package of a Lattice pinout that lists several (e.g. "
                               "CABGA381)."),
                QStringLiteral("NAME")};
    // The fourth argument is a default value: QCommandLineParser::value() returns "text" when the
    // line has no --format, while isSet() still says false.
    case Option::Format:
        return {QStringLiteral("format"), QStringLiteral("Output: text (default), csv or json."),
                QStringLiteral("FORMAT"), QStringLiteral("text")};
    case Option::Output:
        return {QStringLiteral("output"), QStringLiteral("The file to write."),
                QStringLiteral("FILE")};
    case Option::OnlyLegal:
        return {QStringLiteral("only-legal"),
                QStringLiteral("Leave out the swaps whose verdict is error.")};
    // The one option whose values add up: CheckOptionValues in CliMain.cpp refuses a second value
    // for the others.
    case Option::Reject:
        return {QStringLiteral("reject"),
                QStringLiteral("Leave this signal's swap out (may be repeated)."),
                QStringLiteral("SIGNAL")};
    case Option::NamePrefix:
        return {QStringLiteral("name-prefix"),
                QStringLiteral("Put TEXT before every new signal name."), QStringLiteral("TEXT")};
    case Option::Everywhere:
        return {QStringLiteral("everywhere"),
                QStringLiteral("Rename a signal in every statement that names it (I/O "
                               "standard, pulls, timing).")};
    case Option::Dialect:
        return {QStringLiteral("dialect"),
                QStringLiteral("The assignment dialect to write: ")
                    + DialectNames().join(QStringLiteral(", ")) + u'.',
                QStringLiteral("NAME")};
    case Option::Bus:
        return {QStringLiteral("bus"), QStringLiteral("Gather numbered signals into bus pins.")};
    case Option::Connectors:
        return {QStringLiteral("connectors"), QStringLiteral("Add a labelled wire to every pin.")};
    case Option::NoDiff:
        return {QStringLiteral("no-diff"),
                QStringLiteral("Leave out the _N halves of differential pairs.")};
    case Option::Picture:
        return {QStringLiteral("picture"),
                QStringLiteral("Also draw the diagram into this PNG or SVG file."),
                QStringLiteral("FILE")};
    case Option::AnyType:
        return {QStringLiteral("any-type"),
                QStringLiteral("Draw a signal without a pin type as an input.")};
    case Option::Lang:
        return {QStringLiteral("lang"),
                QStringLiteral("The language of the messages and verdict reasons: en or ru "
                               "(default: ru when LC_ALL, LC_MESSAGES or LANG begins with ru, "
                               "else en)."),
                QStringLiteral("CODE")};
    }
    // The switch has no default label, so an enumerator without a case ends here at run time, and
    // compilers that check enum switches can warn about it earlier.
    throw std::logic_error("an option outside the list");
}

// The name comes without dashes, as the parser's lookups want it; messages put "--" before it
// themselves.
QString OptionName(Option option)
{
    return CommandLineOption(option).names().constFirst();
}

// For example, Netlist has the value name FILE and gives true, while Prefix has none and gives
// false.
bool TakesValue(Option option)
{
    return !CommandLineOption(option).valueName().isEmpty();
}

Inputs::Inputs(std::vector<Option> declared) : m_declared(std::move(declared)) {}

void Inputs::Give(Option option, bool set, QStringList values)
{
    if (!Declares(option))
        throw std::logic_error("an option the command does not declare is given");
    // A second call for the same option replaces the whole entry, so a repeated option must arrive
    // with all its values in one list.
    m_given[option] = Given{set, std::move(values)};
}

// Does not throw, so code shared by several commands can ask here before it reads, as GivenText in
// CliMain.cpp does.
bool Inputs::Declares(Option option) const
{
    return std::find(m_declared.begin(), m_declared.end(), option) != m_declared.end();
}

const Inputs::Given& Inputs::Read(Option option) const
{
    if (!Declares(option))
        throw std::logic_error("a command reads an option it does not declare: --"
                               + OptionName(option).toStdString());
    static const Given none;
    const auto given = m_given.find(option);
    return given == m_given.end() ? none : given->second;
}

bool Inputs::IsSet(Option option) const
{
    return Read(option).set;
}

// The last value wins: "a", "b" gives "b", so a repeatable option needs Values instead. An option
// not given and one given an empty value both yield an empty string; IsSet is there to ask about
// presence.
QString Inputs::Text(Option option) const
{
    const QStringList& values = Read(option).values;
    return values.isEmpty() ? QString() : values.constLast();
}

QStringList Inputs::Values(Option option) const
{
    return Read(option).values;
}

} // namespace pinsync::cli
