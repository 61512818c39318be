#pragma once

#include "core/PinTable.h"
#include "core/UserError.h"
#include "formats/constraints/ConstraintDocument.h"
#include "formats/constraints/ConstraintReplacement.h"
#include "formats/qsf/QsfReader.h"

#include <QString>

#include <optional>

namespace pinsync {

// The pin-assignment files of the FPGA vendors' tools the QSF table is read from and written
// back to.
enum class ConstraintDialect {
    Qsf, // Quartus settings file
    Xdc, // Vivado design constraints
    Lpf, // Lattice preferences
    Pcf, // iCE40 physical constraints
    Cst, // Gowin physical constraints
    Pdc, // Libero physical design constraints
};

// The dialect of a path by the exact, lower-case extension of its file name (.qsf, .xdc,
// .lpf, .pcf, .cst, .pdc); none for any other (TOP.XDC among them).
std::optional<ConstraintDialect> DialectOfPath(const QString& path);

// Reads a file of the dialect into the QSF table, one row per pin assignment in file order
// (the QSF reader for QSF, which also logs the family and device), after backing it up
// (a failure goes to messages and reading goes on), and returns the I/O standard of each
// signal. A file of the other dialects that cannot be read whole leaves the table as it was;
// the error names the file and the line. The file is never written.
IoStandards LoadPinAssignments(ConstraintDialect dialect, const QString& path,
                               const QsfReadOptions& options, PinTable& qsfTable, LogSink& log,
                               MessageSink& messages);

// A file read on its own, for the command-line tool: the dialect by the path's extension.
struct PinAssignmentFile {
    ConstraintDialect dialect = ConstraintDialect::Qsf;
    PinTable table{PinTable::kQsfColumns};
    IoStandards ioStandards;
};

// Reads any dialect by path into a fresh QSF table (headers written) and its I/O standards,
// without the backup copy the load command makes: a run from a script leaves the project's
// folder as it was. Throws "Cannot open file ..." for an extension that names no dialect,
// and the errors of LoadPinAssignments.
PinAssignmentFile ReadPinAssignmentFile(const QString& path, const QsfReadOptions& options,
                                        LogSink& log);

// The replacement command on a file of any dialect: writes outputPath (empty: NewQsfPath(path))
// in the same dialect and returns it. QSF files go through the QSF replacement; in the others only
// the pin token (or, after a renaming, the name token) of each changed assignment is rewritten and
// every other byte stays. Throws what the dialect's replacement throws; nothing is written then.
// changedLines, when given, receives how many lines of the new file differ from the file read.
QString WriteReplacedAssignments(ConstraintDialect dialect, const QString& path,
                                 const PinTable& qsfTable, const ReplacementOptions& options,
                                 const QString& outputPath = QString(),
                                 qsizetype* changedLines = nullptr);

// The same as a minimal patch in every dialect, QSF included: only the changed signal and pin
// tokens are rewritten, every other byte (line ends, blanks, quotes) stays.
QString WritePatchedAssignments(ConstraintDialect dialect, const QString& path,
                                const PinTable& qsfTable, const ReplacementOptions& options,
                                const QString& outputPath = QString(),
                                qsizetype* changedLines = nullptr);

// The accepted swaps into a file of any dialect: writes outputPath (empty: NewQsfPath(path))
// with the pin token of each accepted row whose "New Pin" is filled changed to it, and every
// other byte as in the file (QSF: WriteAcceptedSwaps; the others: WriteAcceptedConstraintFile).
// No signal is renamed. Returns the path written; nothing is written when it throws.
QString WriteAcceptedAssignments(ConstraintDialect dialect, const QString& path,
                                 const PinTable& qsfTable, const RowFilter& accepted,
                                 const QString& outputPath = QString());

// A fresh assignment file in any dialect from a table: one statement per row 1 to
// RowCount - 1 whose pin cell is neither empty nor a single blank, in the 8-bit code page
// with CR LF after every line, replacing an older file atomically. QSF writes exactly
// WriteQsfAssignments; the other dialects refuse (writing nothing) a row with a pin and no
// signal or with a value they cannot write, naming the row.
void WriteAssignments(const PinTable& table, int pinColumn, int signalColumn,
                      ConstraintDialect dialect, const QString& path);

} // namespace pinsync
