#pragma once

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace pinsync::cli {

// Every option of the tool, declared here once; a command lists the ones it takes.
enum class Option {
    Netlist,
    Designator,
    Prefix,
    NetlistFormat,
    StripSheetPath,
    Constraints,
    PinReport,
    Package,
    Format,
    Output,
    OnlyLegal,
    Reject,
    NamePrefix,
    Everywhere,
    Dialect,
    Bus,
    Connectors,
    NoDiff,
    Picture,
    AnyType,
    Lang,
};

// The option as the parser and the help show it: its name, text, value name and default.
QCommandLineOption CommandLineOption(Option option);
// The option's name without its dashes, "pin-report".
QString OptionName(Option option);
// Whether the option takes a value (--netlist FILE) rather than standing alone (--prefix).
bool TakesValue(Option option);

// What a command reads: the options it declares, as the command line gave them (a
// command's FILE counts as the option it stands for). Reading an option the command does
// not declare is a programming error and throws std::logic_error.
class Inputs {
public:
    explicit Inputs(std::vector<Option> declared);

    // The option as given: set or not, and its values (a default counts as a value).
    void Give(Option option, bool set, QStringList values);

    bool Declares(Option option) const;
    bool IsSet(Option option) const;
    // The last value given, or the default; empty when there is neither.
    QString Text(Option option) const;
    QStringList Values(Option option) const;

private:
    struct Given {
        bool set = false;
        QStringList values;
    };
    const Given& Read(Option option) const;

    std::vector<Option> m_declared;
    std::map<Option, Given> m_given;
};

} // namespace pinsync::cli
