#pragma once

#include "formats/constraints/ConstraintGrammar.h"

#include <QString>

#include <optional>

namespace pinsync {

// A fresh assignment: set_property PACKAGE_PIN <pin> [get_ports <signal>], the signal in
// braces when it holds brackets. None when the signal or pin cannot be written.
std::optional<QString> XdcAssignmentLine(const QString& signal, const QString& pin);

// The XDC reader, its token writer and its assignment statement, for the shared reading and
// replacement.
const ConstraintGrammar& XdcGrammar();

} // namespace pinsync
