#pragma once

#include "core/LineCursor.h"
#include "core/PinTable.h"
#include "core/Sinks.h"
#include "core/UserError.h"
#include "formats/constraints/ConstraintDocument.h"

#include <QString>
#include <QStringList>

namespace pinsync {

// The QSF reading options the main window reads at the moment of a load.
struct QsfReadOptions {
    bool deleteBrackets = false; // CH_Delete_Skobki: the first "[" and then the first "]" go
};

// Appends one QSF-table row per location line ("№" the row, "Pin" the pin token without its
// first four characters, "Signal" field 4) and logs the first family and the first device
// value. Throws "List index out of bounds (3)" at a location line of fewer than four
// fields; the rows read before it stay and the append row stays blank.
void ReadQsfLines(const QStringList& lines, const QsfReadOptions& options, PinTable& qsfTable,
                  LogSink& log);

// The I/O standard of each signal: the value of every instance assignment
// set_instance_assignment -name IO_STANDARD <value> -to <signal> (the name in any letter
// case, options in any order, a later line replacing an earlier one; a -to with "*" or "?"
// applies to every signal of a location line it matches). Signals and values are fields of
// the line split as comma text; CH_Delete_Skobki applies to the signals as to the table's.
IoStandards ReadQsfIoStandards(const QStringList& lines, const QsfReadOptions& options);

// Both in one pass over the lines, which a cursor over a file's bytes decodes one at a
// time: the rows appended, and the I/O standards returned.
IoStandards ReadQsf(LineCursor& lines, const QsfReadOptions& options, PinTable& qsfTable,
                    LogSink& log);

// The QSF load command: backs the file up (a failure goes to messages, reading goes on),
// clears the table, reads the file and its lines, and returns the file's I/O standards.
// Throws "Cannot open file ..." when the file cannot be read (the table is then empty) and
// the errors of ReadQsfLines. The file itself is never written.
IoStandards LoadQsf(const QString& path, const QsfReadOptions& options, PinTable& qsfTable,
                    LogSink& log, MessageSink& messages);

} // namespace pinsync
