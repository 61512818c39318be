#include "tables/RowEditing.h"

#include <algorithm>
#include <array>

namespace pinsync {

namespace {

struct PinType {
    char16_t key;
    const char16_t* word;
};

// In the order of the menu items' Tags.
constexpr std::array<PinType, 4> kPinTypes = {{
    {u'i', u"Input"},
    {u'o', u"Output"},
    {u'b', u"Bidir"},
    {u'n', u"Non"},
}};

// The rows of topRow..bottomRow that lie in the table, as a half-open range.
std::pair<int, int> RowsInTable(const PinTable& table, int topRow, int bottomRow)
{
    const auto [top, bottom] = std::minmax({topRow, bottomRow});
    const int first = std::max(top, 0);
    const int end = static_cast<int>(std::min<qint64>(qint64(bottom) + 1, table.RowCount()));
    return {first, std::max(first, end)};
}

} // namespace

void BlankRows(PinTable& table, int topRow, int bottomRow)
{
    const auto [first, end] = RowsInTable(table, topRow, bottomRow);
    for (int row = first; row < end; ++row)
        table.ClearRow(row);
}

int TypeColumn(const PinTable& table)
{
    return table.ColCount() - 1;
}

void SetPinType(PinTable& table, int topRow, int bottomRow, const QString& word)
{
    const auto [first, end] = RowsInTable(table, topRow, bottomRow);
    const int column = TypeColumn(table);
    for (int row = first; row < end; ++row)
        table.SetCell(column, row, word);
}

std::optional<QString> PinTypeWordForTag(int tag)
{
    if (tag < 0 || tag >= static_cast<int>(kPinTypes.size()))
        return std::nullopt;
    return QString::fromUtf16(kPinTypes[static_cast<size_t>(tag)].word);
}

std::optional<QString> PinTypeWordForKey(QChar key)
{
    for (const PinType& type : kPinTypes) {
        if (key.unicode() == type.key)
            return QString::fromUtf16(type.word);
    }
    return std::nullopt;
}

} // namespace pinsync
