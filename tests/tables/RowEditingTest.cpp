#include "tables/RowEditing.h"

#include "TestSupport.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace pinsync {
namespace {

// A table whose every cell names itself ("c,r"), so any touched cell shows.
PinTable NamedCells(int colCount, int rowCount)
{
    PinTable table(colCount, rowCount);
    for (int row = 0; row < rowCount; ++row) {
        for (int col = 0; col < colCount; ++col)
            table.SetCell(col, row, QStringLiteral("%1,%2").arg(col).arg(row));
    }
    return table;
}

TEST(BlankRows, EmptiesTheRowsInPlaceAndNothingElse)
{
    struct Case {
        const char* what;
        int top;
        int bottom;
        std::vector<int> blanked;
    };
    const std::vector<Case> cases = {
        {"rows in the middle", 2, 3, {2, 3}},
        {"the last data rows", 4, 5, {4, 5}},
        {"one row", 1, 1, {1}},
        {"the header row, when find made it the selection", 0, 0, {0}},
        {"reversed range", 3, 2, {2, 3}},
        {"range reaching past the end", 4, 99, {4, 5}},
        {"range starting above the table", -5, 1, {0, 1}},
        {"range wholly past the end", 6, 9, {}},
        {"range wholly above the table", -3, -1, {}},
        {"extreme values", INT_MIN, INT_MAX, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PinTable table = NamedCells(PinTable::kQsfColumns, 6);
        BlankRows(table, c.top, c.bottom);
        ASSERT_EQ(table.RowCount(), 6);
        for (int row = 0; row < 6; ++row) {
            const bool blanked =
                std::find(c.blanked.begin(), c.blanked.end(), row) != c.blanked.end();
            for (int col = 0; col < table.ColCount(); ++col) {
                const QString expected =
                    blanked ? QString() : QStringLiteral("%1,%2").arg(col).arg(row);
                EXPECT_EQ(table.Cell(col, row), expected) << col << "," << row;
            }
        }
    }
}

TEST(SetPinType, WritesOnlyTheTypeColumnOfTheRows)
{
    struct Case {
        const char* what;
        int colCount;
        int top;
        int bottom;
        int typeColumn;
        std::vector<int> written;
    };
    const std::vector<Case> cases = {
        {"net table", PinTable::kNetColumns, 2, 3, 6, {2, 3}},
        {"QSF table", PinTable::kQsfColumns, 1, 1, 4, {1}},
        {"range past the end", PinTable::kQsfColumns, 3, 40, 4, {3, 4}},
        {"range above the table", PinTable::kNetColumns, -2, -1, 6, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PinTable table = NamedCells(c.colCount, 5);
        EXPECT_EQ(TypeColumn(table), c.typeColumn);
        SetPinType(table, c.top, c.bottom, QStringLiteral("Bidir"));
        ASSERT_EQ(table.RowCount(), 5);
        for (int row = 0; row < 5; ++row) {
            const bool written =
                std::find(c.written.begin(), c.written.end(), row) != c.written.end();
            for (int col = 0; col < table.ColCount(); ++col) {
                const QString expected = written && col == c.typeColumn
                                             ? QStringLiteral("Bidir")
                                             : QStringLiteral("%1,%2").arg(col).arg(row);
                EXPECT_EQ(table.Cell(col, row), expected) << col << "," << row;
            }
        }
    }
}

TEST(SetPinType, BlankRowGetsOnlyTheWord)
{
    PinTable table(PinTable::kNetColumns);
    SetPinType(table, 1, 1, QStringLiteral("Input"));
    EXPECT_EQ(table.Cell(6, 1), QStringLiteral("Input"));
    for (int col = 0; col < 6; ++col)
        EXPECT_TRUE(table.Cell(col, 1).isEmpty()) << col;
}

TEST(PinTypeWords, ByMenuTagAndByKey)
{
    const std::vector<std::pair<int, std::optional<QString>>> tags = {
        {0, "Input"},      {1, "Output"},           {2, "Bidir"}, {3, "Non"}, {-1, std::nullopt},
        {4, std::nullopt}, {INT_MIN, std::nullopt},
    };
    for (const auto& [tag, word] : tags) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(PinTypeWordForTag(tag), word);
    }
    // The menu items' tags name the words of their captions.
    EXPECT_EQ(PinTypeWordForTag(static_cast<int>(PinTypeTag::Output)), QStringLiteral("Output"));
    EXPECT_EQ(PinTypeWordForTag(static_cast<int>(PinTypeTag::Non)), QStringLiteral("Non"));

    const std::vector<std::pair<QChar, std::optional<QString>>> keys = {
        {u'i', "Input"},
        {u'o', "Output"},
        {u'b', "Bidir"},
        {u'n', "Non"},
        {u'I', std::nullopt},
        {u'O', std::nullopt},
        {u'B', std::nullopt},
        {u'N', std::nullopt},
        {u'x', std::nullopt},
        {u' ', std::nullopt},
        {QChar(0), std::nullopt},
        {QChar(0x043E), std::nullopt},         // Cyrillic о, looks like o
        {QChar(0x0069 + 0x100), std::nullopt}, // same low byte as i
    };
    for (const auto& [key, word] : keys) {
        SCOPED_TRACE(int(key.unicode()));
        EXPECT_EQ(PinTypeWordForKey(key), word);
    }
}

} // namespace
} // namespace pinsync
