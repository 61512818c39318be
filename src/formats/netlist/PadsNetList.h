#pragma once

#include "core/LineCursor.h"
#include "formats/netlist/NetTableWriter.h"

#include <QString>

namespace pinsync {

// Reads a PADS ASCII netlist into the writer. Throws a grammar error naming source and the
// line.
void ReadPadsNetList(LineCursor& lines, const QString& source, NetTableWriter& writer);

} // namespace pinsync
