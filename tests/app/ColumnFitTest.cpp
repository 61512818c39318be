#include "ColumnFit.h"

#include "TestSupport.h"

namespace pinsync {
namespace {

// Ten pixels a character keeps the expected widths easy to read.
int TenPerCharacter(const QString& text)
{
    return 10 * static_cast<int>(text.size());
}

TEST(AutoSizeColumns, WidestTextPlusHundredAndEmptyHeadersKeepTheirWidth)
{
    PinTable table(PinTable::kQsfColumns);
    table.SetHeaders({"№", "Pin", "Signal", "", "Type Pin"});
    table.AppendRecord({"", "A15", "LONG_SIGNAL_NAME", "B5"});
    const auto widths = AutoSizeColumns(table, TenPerCharacter);
    ASSERT_EQ(widths.size(), 5u);
    EXPECT_EQ(widths[1], 130); // "A15" is as wide as "Pin"
    EXPECT_EQ(widths[2], 260);
    EXPECT_FALSE(widths[3].has_value());
    EXPECT_EQ(widths[4], 180); // the header is the widest text
}

TEST(PanelResize, DefaultWidthTruncatesTowardZero)
{
    PinTable table(PinTable::kNetColumns);
    table.SetRowCount(120); // "120" is 30 pixels, w0 = 36
    EXPECT_EQ(Panel2Resize(table, 700, TenPerCharacter).defaultWidth, (700 - 36) / 6);
    EXPECT_EQ(Panel2Resize(table, 700, TenPerCharacter).firstColumnWidth, 36);
    EXPECT_EQ(Panel4Resize(table, 700, TenPerCharacter).defaultWidth, (700 - 36 - 50) / 3);
    // A table narrower than its number column: a negative width truncated toward zero.
    EXPECT_EQ(Panel4Resize(table, 0, TenPerCharacter).defaultWidth, -28);
}

} // namespace
} // namespace pinsync
