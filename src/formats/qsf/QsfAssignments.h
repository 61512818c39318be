#pragma once

#include "core/PinTable.h"

#include <QString>
#include <QStringList>

namespace pinsync {

// The name of the generated assignment file, in the folder of the running executable.
inline const QString kQsfAssignmentsFileName = QStringLiteral("qsffile.qsf");

// One line "set_location_assignment PIN_<pin> -to <signal>" ("PIN_" not doubled before a
// pin that starts with it) per row 1 to RowCount - 1 (the
// append row included) whose pin cell is neither empty nor a single blank; pin and signal are
// copied as they stand, without trimming or quoting.
QStringList QsfAssignmentLines(const PinTable& table, int pinColumn, int signalColumn);

// Writes QsfAssignmentLines to outputPath in the 8-bit code page, CR LF after every line
// (an empty file when no row has a pin), replacing an older file atomically. Throws
// "Cannot create file ..." when it cannot be written, or when a cell holds a line break or
// a character the code page cannot store; nothing is written then.
void WriteQsfAssignments(const PinTable& table, int pinColumn, int signalColumn,
                         const QString& outputPath);

} // namespace pinsync
