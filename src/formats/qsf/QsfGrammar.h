#pragma once

#include <QString>
#include <QStringView>

#include <string_view>

namespace pinsync {

// The kinds of QSF line, by case-sensitive substring tests on the whole line; nothing
// else on the line (position, comments) is looked at. A line may be of several kinds.
// Shared by the QSF reader and the replacement writer, which must agree line by line.

// Whether line holds word: at its start, where a QSF statement stands, it is told without
// a search.
inline bool HoldsText(QStringView line, std::u16string_view word)
{
    const std::u16string_view text(line.utf16(), size_t(line.size()));
    return text.starts_with(word) || text.find(word) != std::u16string_view::npos;
}

inline bool IsFamilyLine(QStringView line)
{
    return HoldsText(line, u"set_global_assignment") && HoldsText(line, u"-name")
           && HoldsText(line, u" FAMILY");
}

inline bool IsDeviceLine(QStringView line)
{
    return HoldsText(line, u"set_global_assignment") && HoldsText(line, u"-name")
           && HoldsText(line, u" DEVICE");
}

inline bool IsLocationLine(QStringView line)
{
    return HoldsText(line, u"set_location_assignment") && HoldsText(line, u" PIN_");
}

// The location of a pin as an assignment names it: "PIN_" and the pin, unless the pin
// already starts with it (a cell pasted from a QSF line), which never doubles it.
inline QString QsfLocationOfPin(const QString& pin)
{
    return pin.startsWith(QLatin1String("PIN_")) ? pin : QStringLiteral("PIN_") + pin;
}

} // namespace pinsync
