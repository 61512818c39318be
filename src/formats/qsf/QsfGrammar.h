#pragma once

#include "core/U_parsstrings.h"

#include <QString>
#include <QStringView>

#include <string_view>

namespace pinsync {

// The kinds of QSF line, by case-sensitive substring tests on the whole line; nothing
// else on the line (position, comments) is looked at. A line may be of several kinds.
// Shared by the QSF reader and the replacement writer, which must agree line by line.

// Whether line holds word; the words are "..."sv literals, whose length the compiler counts.
inline bool HoldsText(QStringView line, std::u16string_view word)
{
    return ContainsText(line, QStringView(word.data(), qsizetype(word.size())));
}

inline bool IsFamilyLine(QStringView line)
{
    using namespace std::string_view_literals;
    return HoldsText(line, u"set_global_assignment"sv) && HoldsText(line, u"-name"sv)
           && HoldsText(line, u" FAMILY"sv);
}

inline bool IsDeviceLine(QStringView line)
{
    using namespace std::string_view_literals;
    return HoldsText(line, u"set_global_assignment"sv) && HoldsText(line, u"-name"sv)
           && HoldsText(line, u" DEVICE"sv);
}

inline bool IsLocationLine(QStringView line)
{
    using namespace std::string_view_literals;
    return HoldsText(line, u"set_location_assignment"sv) && HoldsText(line, u" PIN_"sv);
}

// The location of a pin as an assignment names it: "PIN_" and the pin, unless the pin
// already starts with it (a cell pasted from a QSF line), which never doubles it.
inline QString QsfLocationOfPin(const QString& pin)
{
    return pin.startsWith(QLatin1String("PIN_")) ? pin : QStringLiteral("PIN_") + pin;
}

} // namespace pinsync
