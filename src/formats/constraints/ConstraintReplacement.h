#pragma once

#include "core/LineEdits.h"
#include "core/PinTable.h"
#include "formats/constraints/ConstraintDocument.h"
#include "formats/constraints/ConstraintGrammar.h"

#include <QString>

#include <vector>

namespace pinsync {

// The replacement options the main window reads at the moment it runs.
struct ReplacementOptions {
    // CH_RenameEverywhere: a signal the replacement renames is renamed in every other
    // statement that names it too, so its I/O settings stay with it.
    bool renameEverywhere = false;
};

// A piece of the text, [begin, end), to be written as text.
struct TextEdit {
    qsizetype begin = 0;
    qsizetype end = 0;
    QString text;
};

// The edits that carry the QSF table into a pin-assignment file. As in the QSF replacement
// the k-th assignment of the file is paired with data row k:
// - when the row's "New Pin" is neither empty nor a single blank, the assignment's pin
//   becomes it;
// - otherwise the assignment's signal becomes the "Signal" of its row when that row carries
//   the assignment's pin, else of the last row that does (letter case counts); without such
//   a row it stays. Unlike the QSF replacement, the paired row comes first: several ports on
//   one pin (aliases) keep their own names when the table is as read.
// Only a token whose value changes is written. With renameEverywhere, every reference to a
// renamed signal is renamed as the last assignment of that signal was. Throws "Cannot create
// file ..." naming outputPath and the line when the dialect cannot write a new value.
std::vector<TextEdit> PlanReplacement(const ConstraintGrammar& grammar,
                                      const ConstraintDocument& document, const PinTable& qsfTable,
                                      const ReplacementOptions& options, const QString& outputPath);

// The edits that carry the accepted swaps into the file and change nothing else: the k-th
// assignment is paired with data row k; where the filter accepts the row and its "New Pin" is
// neither empty nor a single blank, the assignment's pin token becomes the New Pin. No signal
// is renamed, whatever the table's names. Throws "Cannot create file ..." naming outputPath
// and the line when the assignment's pin is not the row's "Pin" (the table was edited or read
// from another file since) or when the dialect cannot write the new pin.
std::vector<TextEdit> PlanAcceptedPins(const ConstraintGrammar& grammar,
                                       const ConstraintDocument& document, const PinTable& qsfTable,
                                       const RowFilter& accepted, const QString& outputPath);

// The text with the edits made (sorted by position, none overlapping); every other character
// stays as it was.
QString ApplyEdits(QStringView text, std::vector<TextEdit> edits);

} // namespace pinsync
