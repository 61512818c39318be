#pragma once

#include "core/PinTable.h"
#include "core/Sinks.h"
#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/constraints/ConstraintGrammar.h"
#include "formats/constraints/ConstraintReplacement.h"
#include "formats/constraints/ConstraintTable.h"

#include <QString>
#include <QStringView>

namespace pinsync {

// Reads a whole text of the dialect and appends its assignments to the QSF table. The table
// takes the rows only when the text reads to its end: a statement the reader cannot read
// (a UserError naming source and line) leaves it as it was.
IoStandards ReadConstraintText(const ConstraintGrammar& grammar, QStringView text,
                               const QString& source, const PinNameOptions& options,
                               PinTable& qsfTable);

// The load command of a dialect: backs the file up (a failure goes to messages, reading goes
// on), reads it, and only when it reads whole clears the table and fills it. Throws
// "Cannot open file ..." and the errors of the reader; the table is then as it was. The file
// itself is never written.
IoStandards LoadConstraintFile(const ConstraintGrammar& grammar, const QString& path,
                               const PinNameOptions& options, PinTable& qsfTable,
                               MessageSink& messages);

// The replaced text of a file read whole (PlanReplacement, then ApplyEdits).
QString ReplaceConstraintText(const ConstraintGrammar& grammar, QStringView text,
                              const QString& source, const PinTable& qsfTable,
                              const ReplacementOptions& options, const QString& outputPath);

// The replacement command of a dialect: reads path, writes outputPath in the same encoding
// with only the changed tokens rewritten, atomically, after every statement is done. Throws
// "Cannot open file ...", the reader's errors and "Cannot create file ..." (also when the
// new name leads to the file read, or when a byte of the file or a character of the table
// could not be kept in its encoding); nothing is written then. Returns how many lines of the
// new file differ from the file read.
qsizetype WriteReplacedConstraintFile(const ConstraintGrammar& grammar, const QString& path,
                                      const QString& outputPath, const PinTable& qsfTable,
                                      const ReplacementOptions& options);

// The accepted swaps into a file of the dialect: reads path, writes outputPath in the same
// encoding with only the pin tokens of PlanAcceptedPins rewritten, as
// WriteReplacedConstraintFile writes; nothing is written when it throws.
void WriteAcceptedConstraintFile(const ConstraintGrammar& grammar, const QString& path,
                                 const QString& outputPath, const PinTable& qsfTable,
                                 const RowFilter& accepted);

// The statements of a fresh file: one per row 1 to RowCount - 1 whose pin cell is neither
// empty nor a single blank. Throws "Cannot create file ..." naming outputPath and the row
// when a row has no signal or a value the dialect cannot write.
QStringList ConstraintAssignmentLines(const ConstraintGrammar& grammar, const PinTable& table,
                                      int pinColumn, int signalColumn, const QString& outputPath);

// Writes ConstraintAssignmentLines to outputPath in UTF-8 without a byte-order mark, CR LF after
// every line, replacing an older file atomically; nothing is written when a row is refused.
void WriteConstraintAssignments(const ConstraintGrammar& grammar, const PinTable& table,
                                int pinColumn, int signalColumn, const QString& outputPath);

// Writes the text whole and atomically in the encoding; throws "Cannot create file ..." and
// writes nothing when a character cannot be stored in it.
void SaveTextExactly(const QString& path, const QString& text, TextEncoding encoding);

// Throws "Cannot create file ..." when outputPath leads to the file read (through a link).
void RefuseWritingOver(const QString& readPath, const QString& outputPath);

} // namespace pinsync
