#pragma once

#include "core/LineCursor.h"
#include "formats/netlist/NetTableWriter.h"

#include <QString>

namespace pinsync {

// Reads an OrCAD PCB II netlist into the writer: the file lists components with the net of
// each pin; the rows come net by net, the nets in the order they first appear, each net's
// nodes in file order. Throws a grammar error naming source and the line.
void ReadOrcadPcb2NetList(LineCursor& lines, const QString& source, NetTableWriter& writer);

} // namespace pinsync
