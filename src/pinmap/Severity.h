#pragma once

#include <QCoreApplication>
#include <QString>

namespace pinsync {

// How bad a finding of the swap review or the board check is; the worse compares greater.
enum class Severity { Ok, Warning, Error };

// "ок", "предупреждение", "ошибка": the words the windows show, in the current language.
inline QString SeverityText(Severity severity)
{
    switch (severity) {
    case Severity::Ok:
        return QCoreApplication::translate("pinsync::Severity", "ок");
    case Severity::Warning:
        return QCoreApplication::translate("pinsync::Severity", "предупреждение");
    case Severity::Error:
        return QCoreApplication::translate("pinsync::Severity", "ошибка");
    }
    return QString();
}

} // namespace pinsync
