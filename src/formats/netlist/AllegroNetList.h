#pragma once

#include "core/LineCursor.h"
#include "formats/netlist/NetTableWriter.h"

#include <QString>

namespace pinsync {

// Reads an Allegro expanded netlist (pstxnet.dat) into the writer. Throws a grammar error
// naming source and the line.
void ReadAllegroNetList(LineCursor& lines, const QString& source, NetTableWriter& writer);

// The part named by a node's instance path ('@DESIGN.PAGE(SCH_1):INS12@LIB.PART.NORMAL(CHIPS)'
// gives "PART"), or an empty view when the text is no such path.
QStringView AllegroPartOfPath(QStringView propertyLine);

} // namespace pinsync
