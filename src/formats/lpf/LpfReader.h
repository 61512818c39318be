#pragma once

#include "formats/constraints/ConstraintDocument.h"
#include "formats/constraints/StatementScanner.h"

#include <QString>
#include <QStringView>

namespace pinsync {

// How a preference file is written: statements end with ";", "#" and "//" comments.
inline constexpr StatementRules kLpfRules{true, true, true};

// Reads the pin assignments, I/O standards and port names of a Lattice preference file and hands
// them to sink as it reads. Throws a UserError naming source and line (UserError::At) at a
// statement it cannot read.
void ReadLpf(QStringView text, const QString& source, ConstraintSink& sink);

} // namespace pinsync
