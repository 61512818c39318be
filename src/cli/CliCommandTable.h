#pragma once

#include "cli/CliCommands.h"
#include "cli/CliOptions.h"

#include <QCommandLineParser>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pinsync::cli {

// A command of the tool: its help, the options it takes and what it runs.
struct Command {
    QString name;
    QString summary;
    QString synopsis;
    QString example;
    std::vector<Option> options;
    std::optional<Option> file; // the option the command's one FILE argument stands for
    QString errorLevel;         // what exit status 1 tells; empty: the command never ends with 1
    std::function<Outcome(const Inputs&)> run;
};

// The commands in the order the help lists them.
const std::vector<Command>& Commands();

// The command's parser: --help, its options, --lang (every command takes it) and FILE.
void AddCommandOptions(QCommandLineParser& parser, const Command& command);

// The command's options as the parser read them, with FILE as the option it stands for.
Inputs InputsOf(const Command& command, const QCommandLineParser& parser);

} // namespace pinsync::cli
