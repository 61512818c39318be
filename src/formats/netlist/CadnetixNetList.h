#pragma once

#include "formats/netlist/NetTableWriter.h"

#include <QString>
#include <QStringList>

namespace pinsync {

// Reads a Cadnetix netlist (as Altium Designer exports it) into the writer. Throws a grammar
// error naming source and the line.
void ReadCadnetixNetList(const QStringList& lines, const QString& source, NetTableWriter& writer);

} // namespace pinsync
