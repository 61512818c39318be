#pragma once

#include "core/UserError.h"

#include <QString>

namespace pinsync {

// The error of a statement a pin-assignment reader cannot read: it names the file (or the
// source name the text came with) and the line, e.g.
// File "top.xdc", line 7: the brace opened here is never closed
UserError ConstraintError(const QString& source, int line, const QString& reason);

} // namespace pinsync
