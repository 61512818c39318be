#pragma once

#include "core/LineCursor.h"
#include "formats/netlist/NetTableWriter.h"

#include <QString>

namespace pinsync {

// Reads a Cadnetix netlist (as Altium Designer exports it) into the writer. Throws a grammar
// error naming source and the line.
void ReadCadnetixNetList(LineCursor& lines, const QString& source, NetTableWriter& writer);

} // namespace pinsync
