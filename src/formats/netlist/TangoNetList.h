#pragma once

#include "core/PinTable.h"

#include <QString>
#include <QStringList>

namespace pinsync {

// The netlist options the main window reads at the moment of a load.
struct NetListOptions {
    QString designatorFilter;      // LE_DesNameFpga
    bool equalDesignator = false;  // CH_Equal_DesName ("Eq")
    bool withoutRepeats = true;    // CH_BezPovtoreniy: one row per net
    bool deleteSubStrings = false; // CH_DeleteSubStringWhenLoad
    QStringList deletionList;      // lines of the deletion-list window
};

// Appends one net-table row per accepted node line of a Tango netlist and returns the
// text of the row-count label. Throws "List index out of bounds (n)" for a net block not
// closed before the end and "Range check error" for an empty line inside a block; the
// rows appended before the error stay.
QString LoadNetList(const QStringList& lines, const NetListOptions& options, PinTable& netTable);
// The same for a file: "Cannot open file ..." when it cannot be read; an error met in the
// file names the file and the line.
QString LoadNetListFile(const QString& path, const NetListOptions& options, PinTable& netTable);

// Adds path to the history unless an equal item is already there (exact comparison).
void AddPathToHistory(QStringList& history, const QString& path);

} // namespace pinsync
