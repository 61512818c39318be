#pragma once

#include <QCoreApplication>
#include <QString>

namespace pinsync {

// How bad a finding of the swap review or the board check is; the worse compares greater.
// Unchecked is a swap judged against nothing (no package data): never "ok", never a fault.
enum class Severity { Ok, Unchecked, Warning, Error };

// "ок", "не проверен", "предупреждение", "ошибка": the words the windows show, in the current
// language.
inline QString SeverityText(Severity severity)
{
    switch (severity) {
    case Severity::Ok:
        return QCoreApplication::translate("pinsync::Severity", "ок");
    case Severity::Unchecked:
        return QCoreApplication::translate("pinsync::Severity", "не проверен");
    case Severity::Warning:
        return QCoreApplication::translate("pinsync::Severity", "предупреждение");
    case Severity::Error:
        return QCoreApplication::translate("pinsync::Severity", "ошибка");
    }
    return QString();
}

} // namespace pinsync
