#pragma once

#include "core/TextFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace pinsync {

// One change to a line of a text file read by DecodeLines: the characters [position,
// position + length) of line `line` (both from 0) become text.
struct LineEdit {
    qsizetype line = 0;
    qsizetype position = 0;
    qsizetype length = 0;
    QString text;
};

// Applies edits to the bytes of a text file so that every byte outside the edited
// characters stays as it was: the byte-order mark, the line ends (CR LF, LF, CR, none after
// the last line) and every line without an edit are copied, and an edited line is encoded
// again in the file's encoding. Edits of one line must not overlap. Throws a UserError
// naming sourceName and the line when an edit lies outside its line, when an edited line
// would not encode back to its own bytes (bytes the encoding cannot hold) or the new text
// cannot be stored in the file's encoding, or when the new text holds a line break.
QByteArray ApplyLineEdits(const QByteArray& bytes, std::vector<LineEdit> edits,
                          const QString& sourceName);

// How many lines of after differ from the line at the same place in before; a line only one
// of them has counts as changed.
qsizetype ChangedLineCount(const QStringList& before, const QStringList& after);

// Which rows of a table a writer may carry into a file (the swaps the user accepted).
using RowFilter = std::function<bool(int row)>;

// The edits a writer of some assignment dialect makes to the lines of its file.
using EditsOfLines = std::function<std::vector<LineEdit>(const QStringList& lines)>;

// Reads the file at path, asks for the edits of its lines, applies them and writes the
// result to outputPath atomically, never over the file read (not even through a link).
// Throws "Cannot open file ...", the errors of edits and ApplyLineEdits, and "Cannot create
// file ..."; nothing is written then.
void WriteEditedCopy(const QString& path, const QString& outputPath, const EditsOfLines& edits);

} // namespace pinsync
