#pragma once

#include <QString>
#include <QStringList>

namespace pinsync {

// The files and the designator named on the program's command line, read as if chosen in
// their boxes when the window comes up:
//   pinsync --designator U1 --netlist board.net --constraints top.qsf --pin-report top.pin
// Each option takes its value as the next argument or after "=" ("--netlist=board.net").
struct StartFiles {
    QString designator;
    QString netlist;
    QString constraints;
    QString pinReport;

    bool IsEmpty() const
    {
        return designator.isEmpty() && netlist.isEmpty() && constraints.isEmpty()
               && pinReport.isEmpty();
    }
};

// The value of "--option VALUE" or "--option=VALUE" among the arguments (the first is the
// program's name); empty when the option is absent or has no value.
QString OptionValue(const QStringList& arguments, const QString& option);

StartFiles StartFilesOf(const QStringList& arguments);

} // namespace pinsync
