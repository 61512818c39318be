#pragma once

#include "formats/constraints/ConstraintDocument.h"
#include "formats/constraints/StatementScanner.h"

#include <QString>
#include <QStringView>

namespace pinsync {

// How a physical constraints file is written: a statement a line, "#" comments.
inline constexpr StatementRules kPcfRules{false, true, false};

// Reads the pin assignments, I/O standards and net names of an iCE40 constraint file and hands
// them to sink as it reads. Throws a UserError naming source and line (UserError::At) at a
// statement it cannot read.
void ReadPcf(QStringView text, const QString& source, ConstraintSink& sink);

} // namespace pinsync
