#include "core/PinTable.h"

#include "TestSupport.h"

#include <string>
#include <vector>

namespace pinsync {
namespace {

TEST(PinTable, ClearGridKeepsHeaderAndOneBlankRow)
{
    PinTable table(PinTable::kQsfColumns);
    table.SetHeaders(QsfTableHeaders());
    for (int i = 0; i < 3; ++i)
        table.AppendRecord({"", "A" + QString::number(i), "S"});
    EXPECT_EQ(table.RowCount(), 5);
    EXPECT_EQ(table.Cell(0, 3), QStringLiteral("3"));
    EXPECT_EQ(table.Cell(1, 4), QString());

    table.ClearGrid();
    EXPECT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.Cell(1, 0), QStringLiteral("Pin"));
    for (int col = 0; col < table.ColCount(); ++col)
        EXPECT_TRUE(table.Cell(col, 1).isEmpty());

    // Already at two rows: row 1 is emptied and the count stays.
    table.SetCell(2, 1, QStringLiteral("X"));
    table.ClearGrid();
    EXPECT_EQ(table.RowCount(), 2);
    EXPECT_TRUE(table.Cell(2, 1).isEmpty());
}

TEST(PinTable, FillRowByTheFillingRule)
{
    PinTable table(PinTable::kQsfColumns, 3);
    table.SetCell(4, 1, QStringLiteral("old"));
    table.FillRow(1, {"a", "b", "c", "d"});
    EXPECT_EQ(table.Cell(3, 1), QStringLiteral("d"));
    EXPECT_TRUE(table.Cell(4, 1).isEmpty()) << "the row is emptied first";

    table.FillRow(1, {"1", "2", "3", "4", "5", "6", "7"});
    EXPECT_EQ(table.Cell(4, 1), QStringLiteral("5"));

    table.FillRow(2, {"A", "", "B"});
    EXPECT_EQ(table.Cell(1, 2), QStringLiteral(" "));
    EXPECT_EQ(table.Cell(2, 2), QStringLiteral("B"));
}

TEST(PinTable, OutsideTheTableReadsEmptyAndIgnoresWrites)
{
    PinTable table(PinTable::kNetColumns);
    table.SetCell(7, 1, QStringLiteral("x"));
    table.SetCell(8, 1, QStringLiteral("x"));
    table.SetCell(0, 2, QStringLiteral("x"));
    table.SetCell(-1, 0, QStringLiteral("x"));
    EXPECT_TRUE(table.Cell(7, 1).isEmpty());
    EXPECT_TRUE(table.Cell(0, 2).isEmpty());
    EXPECT_TRUE(table.Cell(-1, -1).isEmpty());
    EXPECT_EQ(table.RowCount(), 2);

    table.SetRowCount(4);
    table.SetCell(1, 3, QStringLiteral("kept?"));
    table.SetRowCount(3);
    table.SetRowCount(4);
    EXPECT_TRUE(table.Cell(1, 3).isEmpty()) << "dropped rows come back empty";
}

// Copies share their cells until one is written to; every kind of write then leaves the
// other copy as it was.
TEST(PinTable, ACopyKeepsItsCellsWhicheverSideIsWritten)
{
    struct Case {
        const char* what;
        void (*write)(PinTable&);
    };
    const std::vector<Case> cases = {
        {"SetCell", [](PinTable& t) { t.SetCell(1, 1, QStringLiteral("new")); }},
        {"FillRow", [](PinTable& t) { t.FillRow(2, {QStringLiteral("x")}); }},
        {"ClearRow", [](PinTable& t) { t.ClearRow(1); }},
        {"ClearGrid", [](PinTable& t) { t.ClearGrid(); }},
        {"fewer rows", [](PinTable& t) { t.SetRowCount(1); }},
        {"more rows",
         [](PinTable& t) {
             t.AppendRecord({QString(), QStringLiteral("B")});
         }},
        {"Reserve", [](PinTable& t) { t.Reserve(100); }},
    };
    const auto build = [] {
        PinTable table(PinTable::kQsfColumns);
        table.SetHeaders(QsfTableHeaders());
        table.AppendRecord({QString(), QStringLiteral("A1"), QStringLiteral("CLK")});
        table.AppendRecord({QString(), QStringLiteral("A2"), QStringLiteral("RST")});
        return table;
    };
    const PinTable expected = build(); // cells of its own, to compare against
    for (const Case& c : cases) {
        for (const bool writeTheCopy : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (writeTheCopy ? ", the copy" : ", the original"));
            PinTable original = build();
            PinTable copy = original;
            EXPECT_TRUE(copy.SharesCellsWith(original));
            EXPECT_FALSE(copy.SharesCellsWith(expected));
            PinTable& written = writeTheCopy ? copy : original;
            const PinTable& other = writeTheCopy ? original : copy;
            c.write(written);
            EXPECT_FALSE(written.SharesCellsWith(other));
            ASSERT_EQ(other.RowCount(), expected.RowCount());
            for (int row = 0; row < expected.RowCount(); ++row) {
                for (int col = 0; col < expected.ColCount(); ++col)
                    EXPECT_EQ(other.Cell(col, row), expected.Cell(col, row)) << col << "," << row;
            }
        }
    }
}

TEST(PinTable, BlankCells)
{
    EXPECT_TRUE(PinTable::IsBlank(QString()));
    EXPECT_TRUE(PinTable::IsBlank(QStringLiteral(" ")));
    EXPECT_FALSE(PinTable::IsBlank(QStringLiteral("  ")));
    EXPECT_FALSE(PinTable::IsBlank(QStringLiteral("A")));
}

} // namespace
} // namespace pinsync
