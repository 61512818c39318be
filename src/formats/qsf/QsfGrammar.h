#pragma once

#include <QString>

namespace pinsync {

// The kinds of QSF line, by case-sensitive substring tests on the whole line; nothing
// else on the line (position, comments) is looked at. A line may be of several kinds.
// Shared by the QSF reader and the replacement writer, which must agree line by line.

inline bool IsFamilyLine(const QString& line)
{
    return line.contains(QLatin1String("set_global_assignment"))
           && line.contains(QLatin1String("-name")) && line.contains(QLatin1String(" FAMILY"));
}

inline bool IsDeviceLine(const QString& line)
{
    return line.contains(QLatin1String("set_global_assignment"))
           && line.contains(QLatin1String("-name")) && line.contains(QLatin1String(" DEVICE"));
}

inline bool IsLocationLine(const QString& line)
{
    return line.contains(QLatin1String("set_location_assignment"))
           && line.contains(QLatin1String(" PIN_"));
}

// The location of a pin as an assignment names it: "PIN_" and the pin, unless the pin
// already starts with it (a cell pasted from a QSF line), which never doubles it.
inline QString QsfLocationOfPin(const QString& pin)
{
    return pin.startsWith(QLatin1String("PIN_")) ? pin : QStringLiteral("PIN_") + pin;
}

} // namespace pinsync
