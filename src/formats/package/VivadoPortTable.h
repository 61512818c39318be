#pragma once

#include "formats/package/PackageData.h"

#include <QStringList>

namespace pinsync {

// Reads Vivado's I/O port table (write_csv): every package pin with the port placed there
// and, on the VCCO_<bank> rows, the bank's board voltage. Throws a UserError naming the line
// on broken input.
PackageData ReadVivadoPortTable(const QStringList& lines, const QString& sourceName);

// The head of the table: the CSV fields name both "Pin Number" and "Site Type".
bool IsVivadoPortTableHead(const QStringList& fields);

} // namespace pinsync
