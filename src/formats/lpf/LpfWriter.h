#pragma once

#include "formats/constraints/ConstraintGrammar.h"

#include <QString>

#include <optional>

namespace pinsync {

// A fresh assignment: LOCATE COMP "<signal>" SITE "<pin>"; None when the signal or pin
// cannot be written in quotes.
std::optional<QString> LpfAssignmentLine(const QString& signal, const QString& pin);

// The LPF reader, its token writer and its assignment statement.
const ConstraintGrammar& LpfGrammar();

} // namespace pinsync
