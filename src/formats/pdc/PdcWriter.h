#pragma once

#include "formats/constraints/ConstraintGrammar.h"

#include <QString>

#include <optional>

namespace pinsync {

// A fresh assignment: set_io -port_name <signal> -pin_name <pin> -fixed true, the signal in
// braces when it holds brackets. None when the signal or pin cannot be written.
std::optional<QString> PdcAssignmentLine(const QString& signal, const QString& pin);

// The PDC reader, its token writer and its assignment statement.
const ConstraintGrammar& PdcGrammar();

} // namespace pinsync
