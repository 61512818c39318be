#pragma once

#include "cli/CliOptions.h"
#include "cli/CliOutput.h"

#include <QString>
#include <QStringList>

namespace pinsync::cli {

// A command line that cannot be run as given: exit status 2 and the text on standard error.
struct UsageError {
    QString text;
};

// A command's outcome: the report it prints (when it prints one), the lines it prints
// instead, the notes for standard error (what a write did, swap by swap), and whether it met
// something at error level (exit status 1). Warnings go to standard error, and so does the
// summary unless the report is printed as JSON, which carries the same counts.
struct Outcome {
    Report report;
    bool hasReport = false;
    QStringList lines;
    QStringList notes;
    bool errorLevel = false;
    QStringList warnings;
    QString summary;
};

// The commands. They throw UsageError and pinsync::UserError; nothing is written beside an
// input but the outputs the command is for.
Outcome Netlist(const Inputs& inputs);
Outcome Constraints(const Inputs& inputs);
Outcome Swaps(const Inputs& inputs);
Outcome Apply(const Inputs& inputs);
Outcome Rename(const Inputs& inputs);
Outcome Assign(const Inputs& inputs);
Outcome Duplicates(const Inputs& inputs);
Outcome Check(const Inputs& inputs);
Outcome Bdf(const Inputs& inputs);
Outcome Map(const Inputs& inputs);

// The names --netlist-format takes, in the order help lists them.
QStringList NetListFormatNames();
// The names --dialect takes.
QStringList DialectNames();

} // namespace pinsync::cli
