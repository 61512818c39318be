#pragma once

#include "core/LineCursor.h"
#include "core/PinTable.h"
#include "formats/netlist/NetListOptions.h"

#include <QString>
#include <QStringList>

namespace pinsync {

// Appends one net-table row per accepted node line of a Tango netlist and returns the
// text of the row-count label. Throws "List index out of bounds (n)" for a net block not
// closed before the end and "Range check error" for an empty line inside a block; the
// rows appended before the error stay.
QString LoadNetList(LineCursor& lines, const NetListOptions& options, PinTable& netTable);
QString LoadNetList(const QStringList& lines, const NetListOptions& options, PinTable& netTable);
// A netlist file in whichever dialect its content tells (Tango when none claims it):
// "Cannot open file ..." when it cannot be read; an error met in the file names the file
// and the line.
QString LoadNetListFile(const QString& path, const NetListOptions& options, PinTable& netTable);

// The most paths a path box remembers.
constexpr qsizetype kHistoryLimit = 20;
// Puts path at the top of the history, most recent first: an equal item (exact
// comparison) moves up instead of being listed twice, and the oldest beyond
// kHistoryLimit fall off.
void AddPathToHistory(QStringList& history, const QString& path);

} // namespace pinsync
