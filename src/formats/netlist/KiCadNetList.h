#pragma once

#include "core/LineCursor.h"
#include "formats/netlist/NetTableWriter.h"

#include <QString>

namespace pinsync {

// Reads a KiCad S-expression netlist (versions D and E) into the writer. Throws a grammar
// error naming source and the line for a broken file.
void ReadKiCadNetList(LineCursor& lines, const QString& source, NetTableWriter& writer);

// KiCad's pin type as the BDF generation reads it: "Input", "Output", "Bidir", or empty.
QStringView KiCadPinTypeWord(QStringView pinType);

} // namespace pinsync
