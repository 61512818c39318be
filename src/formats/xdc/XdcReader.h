#pragma once

#include "formats/constraints/ConstraintDocument.h"

#include <QString>
#include <QStringView>

namespace pinsync {

// Reads the pin assignments, I/O standards and port names of a Vivado constraint file and hands
// them to sink as it reads. Throws a UserError naming source and line (UserError::At) at a
// statement it cannot read.
void ReadXdc(QStringView text, const QString& source, ConstraintSink& sink);

} // namespace pinsync
