#pragma once

#include "core/PinTable.h"
#include "formats/netlist/NetListOptions.h"

#include <QString>
#include <QStringList>

namespace pinsync {

// The designators of the parts a load put into the net table: the "Designator" column of
// every data row, each once, in the order the rows give them.
QStringList TakenDesignators(const PinTable& netTable);

// A designator filter without "Eq" also takes every part whose designator only begins with
// it ("U1" takes U10 to U19): when the parts taken carry several designators, the log line
// that names them and points at "Eq"; otherwise the empty text. A filter with "*" asks for
// every part and gets no line.
QString SeveralDesignatorsNote(const NetListOptions& options, const QStringList& taken);

} // namespace pinsync
