#pragma once

#include "formats/constraints/ConstraintGrammar.h"

#include <QString>

#include <optional>

namespace pinsync {

// A fresh assignment: IO_LOC "<signal>" <pin>; None when the signal or pin cannot be
// written.
std::optional<QString> CstAssignmentLine(const QString& signal, const QString& pin);

// The CST reader, its token writer and its assignment statement.
const ConstraintGrammar& CstGrammar();

} // namespace pinsync
