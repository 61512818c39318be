#pragma once

#include "core/PinTable.h"
#include "core/Sinks.h"
#include "core/UserError.h"

#include <QString>
#include <QStringList>

namespace pinsync {

// Appends one QSF-table row per connector with a label, pin and port of a block design
// (BDF) or block symbol (BSF) file: "Pin" the kind ("connector" or "pin"), "Signal" the
// name, "Type Pin" the direction as written (empty for a connector). "№" and "New Pin" are
// left as the row holds them. Logs the last comma-text field of each opening line. Never
// fails: a missing marker gives an empty cell.
void ReadBlockPinLines(const QStringList& lines, PinTable& qsfTable, LogSink& log);

// The block-file load command: backs the file up (a failure goes to messages, reading goes
// on), reads the file and appends its rows after what the table holds. Throws
// "Cannot open file ..." when the file cannot be read; the table is then unchanged. The
// file itself is never written.
void LoadBlockPins(const QString& path, PinTable& qsfTable, LogSink& log, MessageSink& messages);

} // namespace pinsync
