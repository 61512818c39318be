#pragma once

#include "core/LineCursor.h"
#include "formats/netlist/NetTableWriter.h"

#include <QString>

namespace pinsync {

// Reads a Telesis netlist (Allegro's third-party netlist) into the writer. Throws a grammar
// error naming source and the line.
void ReadTelesisNetList(LineCursor& lines, const QString& source, NetTableWriter& writer);

} // namespace pinsync
