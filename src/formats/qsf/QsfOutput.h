#pragma once

#include "core/TextFile.h"

#include <QString>
#include <QStringList>

namespace pinsync {

// Writes the lines of a QSF file we produce, whole and atomically, in the given encoding
// (CR LF after every line). Throws "Cannot create file ..." and writes nothing when a line
// holds a line break, or, in the 8-bit code page, a character the code page cannot store:
// the file would then say something else than the table does (another line, a '?' in a
// name), and a wrong assignment costs a board.
void SaveQsfLines(const QString& path, const QStringList& lines, TextEncoding encoding);

} // namespace pinsync
