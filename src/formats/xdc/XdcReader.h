#pragma once

#include "formats/constraints/ConstraintDocument.h"

#include <QString>
#include <QStringView>

namespace pinsync {

// Reads the pin assignments, I/O standards and port names of a Vivado constraint file.
// Throws ConstraintError naming source and line at a statement it cannot read.
ConstraintDocument ParseXdc(QStringView text, const QString& source);

} // namespace pinsync
