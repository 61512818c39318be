#pragma once

#include "core/PinTable.h"
#include "formats/netlist/NetListOptions.h"

#include <QString>
#include <QStringList>

namespace pinsync {

// Appends one net-table row per accepted node line of a Tango netlist and returns the
// text of the row-count label. Throws "List index out of bounds (n)" for a net block not
// closed before the end and "Range check error" for an empty line inside a block; the
// rows appended before the error stay.
QString LoadNetList(const QStringList& lines, const NetListOptions& options, PinTable& netTable);
// A netlist file in whichever dialect its content tells (Tango when none claims it):
// "Cannot open file ..." when it cannot be read; an error met in the file names the file
// and the line.
QString LoadNetListFile(const QString& path, const NetListOptions& options, PinTable& netTable);

// Adds path to the history unless an equal item is already there (exact comparison).
void AddPathToHistory(QStringList& history, const QString& path);

} // namespace pinsync
