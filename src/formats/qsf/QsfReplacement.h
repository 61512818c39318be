#pragma once

#include "core/LineEdits.h"
#include "core/PinTable.h"
#include "formats/constraints/ConstraintReplacement.h"

#include <QString>
#include <QStringList>

namespace pinsync {

// The lines of the new QSF file. Location lines are paired in file order with the QSF
// table's data rows (the k-th location line with row k, as the QSF reader filled them):
// - when the row's "New Pin" is neither empty nor a single blank, the line's field 2 becomes
//   "PIN_" + New Pin (pin replacement);
// - otherwise, for every row in table order whose "Pin" is not blank and whose "PIN_" + Pin
//   equals the line's field 2 (letter case counts), field 4 becomes that row's "Signal", so
//   the last such row decides; a line no row matches is kept exactly as read.
// A rewritten line is its fields joined by single blanks, a field quoted where it holds a
// blank or a quote. Every other line is kept. Throws "List index out of bounds (3)" when a
// row matches a line of fewer than four fields, "List index out of bounds (1)" when pin
// replacement meets a line of a single field. The cost grows linearly with lines and rows,
// unless many rows share a pin and their signals hold commas (each such row rewrites the
// line once more).
QStringList ReplaceQsfLines(const QStringList& lines, const PinTable& qsfTable);

// The same, and with renameEverywhere every other line that is no comment and assigns to a
// renamed signal (-to OLD) is given the new name: that field alone is rewritten, in quotes
// when it was quoted or needs them, every other character of the line stays. A signal is
// renamed as its last location line renamed it.
QStringList ReplaceQsfLines(const QStringList& lines, const PinTable& qsfTable,
                            const ReplacementOptions& options);

// Where the new QSF file goes: "_new" before the extension of the file name (top.qsf gives
// top_new.qsf, a.qsf2 gives a_new.qsf2), at the end when the file name has none.
QString NewQsfPath(const QString& qsfPath);

// The replacement command: reads the QSF file, replaces its lines and writes them to
// NewQsfPath, in the encoding the file was read in (a byte-order mark is written back), only
// after every line is done and atomically. Returns the path written. Throws
// "Cannot open file ..." when the file cannot be read, the errors of ReplaceQsfLines, and
// "Cannot create file ..." when the new file cannot be written; nothing is written then. The
// file read is never written, not even when the new name leads to it through a link.
// An empty outputPath means NewQsfPath(qsfPath). changedLines, when given, receives how many
// lines of the new file differ from the file read.
QString WriteReplacedQsf(const QString& qsfPath, const PinTable& qsfTable,
                         const ReplacementOptions& options = {},
                         const QString& outputPath = QString(), qsizetype* changedLines = nullptr);

// The edits that carry ReplaceQsfLines' result (replaced, one line per line) into the lines
// as a minimal patch: in a line whose fields changed, each changed field alone is rewritten
// in place (in quotes when it was quoted or needs them); a line whose fields stay the same is
// not touched, whatever ReplaceQsfLines made of its blanks and quotes. Throws a UserError
// naming sourceName and the line when a line cannot be changed that way.
std::vector<LineEdit> ReplacementEdits(const QStringList& lines, const QStringList& replaced,
                                       const QString& sourceName);

// The replacement as a minimal patch: outputPath (empty: NewQsfPath(qsfPath)) holds the QSF
// file's bytes with ReplacementEdits applied; only the changed signal (and pin) tokens differ,
// every other byte (line ends, blanks, quotes, comments, encoding) is as in the file. Returns
// the path written; changedLines, when given, receives how many lines were changed. Throws
// as WriteEditedCopy does; nothing is written then.
QString WriteReplacedQsfPatch(const QString& qsfPath, const PinTable& qsfTable,
                              const ReplacementOptions& options = {},
                              const QString& outputPath = QString(),
                              qsizetype* changedLines = nullptr);

// The edits that carry the accepted swaps into the file and change nothing else. Location
// lines are paired with the table's rows as ReplaceQsfLines pairs them; for each line whose
// row the filter accepts and whose "New Pin" is filled, the characters of field 2 after its
// "PIN_" become the New Pin. Every other character, line and row is left alone
// (no signal replacement). Throws a UserError naming sourceName and the line when that field
// is not "PIN_" and the row's "Pin" (the table was edited or filled from another file since it
// was read), or when the New Pin would not read back as one field (blanks, commas, quotes).
std::vector<LineEdit> AcceptedPinEdits(const QStringList& lines, const PinTable& qsfTable,
                                       const RowFilter& accepted, const QString& sourceName);

// Writes outputPath (empty: NewQsfPath(qsfPath)): the QSF file's bytes with AcceptedPinEdits
// applied, every other byte (line ends, blanks, quotes, comments, encoding) as in the file.
// Returns the path written. Throws the errors of WriteEditedCopy and AcceptedPinEdits;
// nothing is written then.
QString WriteAcceptedSwaps(const QString& qsfPath, const PinTable& qsfTable,
                           const RowFilter& accepted, const QString& outputPath = QString());

} // namespace pinsync
