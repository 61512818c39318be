#pragma once

#include "formats/constraints/ConstraintDocument.h"
#include "formats/constraints/StatementScanner.h"

#include <QString>
#include <QStringView>

namespace pinsync {

// How a Gowin constraint file is written: statements end with ";", "//" comments.
inline constexpr StatementRules kCstRules{true, false, true};

// Reads the pin assignments, I/O standards and port names of a Gowin constraint file and hands
// them to sink as it reads. Throws a UserError naming source and line (UserError::At) at a
// statement it cannot read.
void ReadCst(QStringView text, const QString& source, ConstraintSink& sink);

} // namespace pinsync
