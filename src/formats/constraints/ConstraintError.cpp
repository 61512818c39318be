#include "formats/constraints/ConstraintError.h"

namespace pinsync {

UserError ConstraintError(const QString& source, int line, const QString& reason)
{
    return UserError(QStringLiteral("File \"%1\", line %2: %3").arg(source).arg(line).arg(reason));
}

} // namespace pinsync
