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

// The packed columns against a plain model of the cells: overwrites that leave most of a
// column's buffer unused (so it is compacted), runs of one text, a text long enough to take
// two units for its length, and writes of a view of the table itself.
TEST(PinTable, PackedColumnsKeepEveryCellThroughOverwritesAndCompaction)
{
    const int rows = 3000;
    PinTable table(3, rows);
    std::vector<QString> model(static_cast<size_t>(rows));
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int row = 0; row < rows; ++row)
            ASSERT_EQ(table.CellView(1, row), model[static_cast<size_t>(row)]) << row;
    };
    for (int round = 0; round < 40; ++round) {
        for (int row = 0; row < rows; ++row) {
            // Every third row keeps one text across the round: a run stored once.
            const QString text = row % 3 == 0 ? QStringLiteral("U1")
                                              : QStringLiteral("SIG_%1_%2").arg(row).arg(round);
            table.SetCell(1, row, text);
            model[static_cast<size_t>(row)] = text;
        }
    }
    check("after the overwrites");

    const QString longText(70000, QChar(u'Ж'));
    table.SetCell(1, 5, longText);
    model[5] = longText;
    table.SetCell(1, 6, QString());
    model[6].clear();
    // A view of a cell of the same column, which moves with the column's buffer.
    for (int row = 7; row < 1000; ++row) {
        table.SetCell(1, row, table.CellView(1, row - 1));
        model[static_cast<size_t>(row)] = model[static_cast<size_t>(row - 1)];
    }
    check("after the long text and the views");
    EXPECT_EQ(table.CellView(1, 999).size(), 0) << "the empty cell was copied down";

    const PinTable copy = table;
    table.SetCell(1, 1, QStringLiteral("changed"));
    EXPECT_TRUE(table.SharesColumnWith(0, copy)) << "an untouched column stays shared";
    EXPECT_FALSE(table.SharesColumnWith(1, copy));
    table.SetRowCount(10);
    table.SetRowCount(rows);
    EXPECT_EQ(copy.CellView(1, 2999), model[2999]) << "the copy keeps the dropped rows";
    EXPECT_EQ(copy.CellView(1, 1), model[1]);
    EXPECT_TRUE(table.CellView(1, 2999).isEmpty());
}

TEST(PinTable, RowNumbersAndViewsOutsideTheTable)
{
    PinTable table(PinTable::kQsfColumns, 4);
    table.NumberRow(3);
    table.NumberRow(4);
    EXPECT_EQ(table.Cell(0, 3), QStringLiteral("3"));
    EXPECT_EQ(table.RowCount(), 4);
    EXPECT_TRUE(table.CellView(0, 4).isEmpty());
    EXPECT_TRUE(table.CellView(5, 1).isEmpty());
    EXPECT_TRUE(table.CellView(-1, 1).isEmpty());
}

// A reader's record in one pass gives the table that taking the row, numbering it and
// writing each cell gives: on a fresh table, one below the empty state, an append row that
// already holds text (kept past the cells, written over where a cell is given), a table that
// shares its columns with a copy, and more cells than columns.
TEST(PinTable, AppendNumberedRowIsTakingNumberingAndWritingTheRow)
{
    struct Case {
        const char* name;
        int rows;
        std::vector<QString> cells;
        bool textInAppendRow = false;
        bool copied = false;
    };
    const std::vector<Case> cases = {
        {"fresh", 2, {"A1", "SIG_0", "U1"}},
        {"no rows", 0, {"A1"}},
        {"header only", 1, {"", "SIG"}},
        {"text in the append row", 3, {"B2", "", "U1"}, true},
        {"shared with a copy", 3, {"C3", "SIG_3"}, false, true},
        {"more cells than columns", 2, {"a", "b", "c", "d", "e", "f", "g", "h"}},
        {"a long cell", 2, {QString(70000, QChar(u'Ж')), "SIG"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PinTable fast(PinTable::kQsfColumns, c.rows);
        if (c.textInAppendRow) {
            for (int col = 0; col < fast.ColCount(); ++col)
                fast.SetCell(col, c.rows - 1, QStringLiteral("old %1").arg(col));
        }
        PinTable slow = fast;
        const PinTable before = fast;
        std::vector<QStringView> views(c.cells.begin(), c.cells.end());
        // Twice, so that the second row meets the run the first one left.
        for (int round = 0; round < 2; ++round) {
            const int row = fast.AppendNumberedRow(views);
            const int slowRow = slow.TakeAppendRow();
            slow.NumberRow(slowRow);
            for (size_t k = 0; k < views.size(); ++k)
                slow.SetCell(int(k) + 1, slowRow, views[k]);
            EXPECT_EQ(row, slowRow);
        }
        ASSERT_EQ(fast.RowCount(), slow.RowCount());
        for (int row = 0; row < fast.RowCount(); ++row) {
            for (int col = 0; col < fast.ColCount(); ++col)
                EXPECT_EQ(fast.CellView(col, row), slow.CellView(col, row)) << col << ", " << row;
        }
        if (c.copied) {
            EXPECT_FALSE(before.SharesCellsWith(fast));
            EXPECT_EQ(before.RowCount(), c.rows) << "the copy is left as it was";
        }
    }
}

// Row numbers counted up from the one before carry through their nines, and a row that
// does not follow the last one numbered is numbered afresh.
TEST(PinTable, AppendedRowsAreNumberedAcrossEveryCarry)
{
    PinTable table(PinTable::kQsfColumns);
    const QStringView cells[] = {u"A1"};
    for (int round = 0; round < 1200; ++round)
        table.AppendNumberedRow(cells);
    table.SetRowCount(1000);
    table.AppendNumberedRow(cells);
    table.SetRowCount(90);
    table.AppendNumberedRow(cells);
    table.AppendNumberedRow(cells);
    for (int row = 1; row + 1 < table.RowCount(); ++row)
        ASSERT_EQ(table.CellView(0, row), QString::number(row)) << row;
    EXPECT_EQ(table.RowCount(), 92);
}

// A column whose texts fill several of its blocks (2^18 units each), with long texts (2^15
// units and more) among them, reads back every cell, also from a copy made the table's own
// (compacted) and after a shrink.
TEST(PinTable, ColumnsOverManyBlocksReadBack)
{
    const auto textOf = [](int row) {
        if (row % 20000 == 7)
            return QString(40000 + row % 3, QChar(u'a' + row % 26));
        return QString::number(row).repeated(1 + row % 9);
    };
    const int rows = 120000;
    PinTable table(2);
    for (int row = 1; row <= rows; ++row) {
        const QString text = textOf(row);
        const QStringView cells[] = {text};
        ASSERT_EQ(table.AppendNumberedRow(cells), row);
    }
    PinTable copy = table;
    copy.SetCell(1, 5, QStringLiteral("x"));
    for (int row = 1; row <= rows; ++row) {
        ASSERT_EQ(table.CellView(1, row), textOf(row)) << row;
        ASSERT_EQ(copy.CellView(1, row), row == 5 ? QStringLiteral("x") : textOf(row)) << row;
    }
    copy.SetRowCount(rows / 2);
    for (int row = 1; row < rows / 2; ++row)
        ASSERT_EQ(copy.CellView(1, row), row == 5 ? QStringLiteral("x") : textOf(row)) << row;
    EXPECT_EQ(table.CellView(1, rows), textOf(rows)) << "the original keeps its rows";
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
