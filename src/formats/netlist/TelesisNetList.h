#pragma once

#include "formats/netlist/NetTableWriter.h"

#include <QString>
#include <QStringList>

namespace pinsync {

// Reads a Telesis netlist (Allegro's third-party netlist) into the writer. Throws a grammar
// error naming source and the line.
void ReadTelesisNetList(const QStringList& lines, const QString& source, NetTableWriter& writer);

} // namespace pinsync
