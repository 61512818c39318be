#include "formats/constraints/ConstraintError.h"

namespace pinsync {

UserError ConstraintError(const QString& source, int line, const QString& reason)
{
    // The message box shows the text alone, so the text names the place itself; the place is
    // also kept apart, as every reader's errors keep it.
    UserError error(QStringLiteral("File \"%1\", line %2: %3").arg(source).arg(line).arg(reason));
    error.AtLine(line).InFile(source);
    return error;
}

} // namespace pinsync
