#pragma once

#include "core/PinTable.h"
#include "core/Sinks.h"
#include "core/UserError.h"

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

// The QSF load command: backs the file up (a failure goes to messages, reading goes on),
// clears the table, reads the file and its lines. Throws "Cannot open file ..." when the
// file cannot be read (the table is then empty) and the errors of ReadQsfLines. The file
// itself is never written.
void LoadQsf(const QString& path, const QsfReadOptions& options, PinTable& qsfTable, LogSink& log,
             MessageSink& messages);

} // namespace pinsync
