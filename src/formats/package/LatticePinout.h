#pragma once

#include "formats/package/PackageData.h"

#include <QStringList>

namespace pinsync {

// Reads a Lattice family pinout for one of its packages. packageName chooses the package
// column (letter case ignored); it may be empty when the file holds one package. Throws a
// UserError naming the line on broken input, and one listing the packages when the file holds
// several and none (or one it lacks) is chosen.
PackageData ReadLatticePinout(const QStringList& lines, const QString& sourceName,
                              const QString& packageName);

// The packages of a Lattice family pinout, in the file's column order.
QStringList LatticePinoutPackages(const QStringList& lines, const QString& sourceName);

// The head of a Lattice pinout: the first CSV fields are "PAD" (or "PADN") and
// "Pin/Ball Function".
bool IsLatticePinoutHead(const QStringList& fields);

} // namespace pinsync
