#pragma once

#include "formats/netlist/NetTableWriter.h"

#include <QString>
#include <QStringList>

namespace pinsync {

// Reads a PADS ASCII netlist into the writer. Throws a grammar error naming source and the
// line.
void ReadPadsNetList(const QStringList& lines, const QString& source, NetTableWriter& writer);

} // namespace pinsync
