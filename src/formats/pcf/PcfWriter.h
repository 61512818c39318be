#pragma once

#include "formats/constraints/ConstraintGrammar.h"

#include <QString>

#include <optional>

namespace pinsync {

// A fresh assignment: set_io <signal> <pin>. None when the signal or pin cannot be written
// as one word.
std::optional<QString> PcfAssignmentLine(const QString& signal, const QString& pin);

// The PCF reader, its token writer and its assignment statement.
const ConstraintGrammar& PcfGrammar();

} // namespace pinsync
