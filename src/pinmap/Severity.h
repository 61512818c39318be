#pragma once

#include <QString>

namespace pinsync {

// How bad a finding of the swap review or the board check is; the worse compares greater.
enum class Severity { Ok, Warning, Error };

// "ок", "предупреждение", "ошибка": the words the windows and the command line show.
inline QString SeverityText(Severity severity)
{
    switch (severity) {
    case Severity::Ok:
        return QStringLiteral("ок");
    case Severity::Warning:
        return QStringLiteral("предупреждение");
    case Severity::Error:
        return QStringLiteral("ошибка");
    }
    return QString();
}

} // namespace pinsync
