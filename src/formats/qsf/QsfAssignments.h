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
// copied as they stand, without trimming, a signal with a blank in double quotes, so that the
// QSF reader reads the same pin and name back. Throws "Cannot create file ..." naming
// outputPath and the row when a pin or a signal cannot be written so: an empty signal, a pin
// with a blank, a double quote, a brace, "$", a backslash, ";", a control character (a line
// break) or a character the code page lacks.
QStringList QsfAssignmentLines(const PinTable& table, int pinColumn, int signalColumn,
                               const QString& outputPath = QString());

// Writes QsfAssignmentLines to outputPath in the 8-bit code page, CR LF after every line
// (an empty file when no row has a pin), replacing an older file atomically. Throws
// "Cannot create file ..." when it cannot be written, or when QsfAssignmentLines refuses a
// row; nothing is written then.
void WriteQsfAssignments(const PinTable& table, int pinColumn, int signalColumn,
                         const QString& outputPath);

} // namespace pinsync
