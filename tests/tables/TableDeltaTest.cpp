#include "tables/TableDelta.h"

#include "TableBuilders.h"
#include "TestSupport.h"

#include <functional>
#include <random>
#include <vector>

namespace pinsync {
namespace {

using Rows = std::vector<QStringList>;

Rows AllRows(const PinTable& table)
{
    Rows rows;
    for (int row = 0; row < table.RowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < table.ColCount(); ++col)
            cells.append(table.Cell(col, row));
        rows.push_back(cells);
    }
    return rows;
}

PinTable ThreeRows()
{
    return test::MakeQsfTable({{"A1", "CLK", "B2"}, {"A2", "RST"}, {"A3", "LED[0]"}});
}

// Each change is made to a copy of a table (as a command changes the window's table while
// the copy from before it is kept); the delta must then lead back and forth exactly.
TEST(TableDelta, SwapsBetweenTheTwoVersionsAndKeepsOnlyWhatDiffers)
{
    struct Case {
        const char* what;
        std::function<PinTable()> before;
        std::function<void(PinTable&)> change;
        // Texts kept while the table holds the changed version: the old text of each cell
        // both versions have that differs (an empty one too), and the non-empty cells of
        // rows the change dropped.
        size_t keptFirst;
    };
    const std::vector<Case> cases = {
        {"one cell", ThreeRows, [](PinTable& t) { t.SetCell(4, 2, QStringLiteral("Input")); }, 1},
        {"a cell written with its own text", ThreeRows,
         [](PinTable& t) { t.SetCell(1, 1, QStringLiteral("A1")); }, 0},
        {"a row blanked", ThreeRows, [](PinTable& t) { t.ClearRow(2); }, 3},
        {"the header row", ThreeRows, [](PinTable& t) { t.SetCell(2, 0, QStringLiteral("S")); }, 1},
        {"rows added", ThreeRows,
         [](PinTable& t) {
             t.AppendRecord({QString(), QStringLiteral("B1"), QStringLiteral("D0")});
             t.AppendRecord({QString(), QStringLiteral("B2"), QStringLiteral("D1")});
         },
         3},
        {"rows dropped: only their non-empty cells are kept", ThreeRows,
         [](PinTable& t) { t.SetRowCount(2); }, 6},
        {"the grid cleared", ThreeRows, [](PinTable& t) { t.ClearGrid(); }, 10},
        {"the table replaced by a longer one", ThreeRows,
         [](PinTable& t) {
             t = test::MakeQsfTable(
                 {{"A1", "CLK", "B2"}, {"C1", "X"}, {"A3", "LED[0]"}, {"C4", "Y"}});
         },
         5},
        {"an empty table filled", test::EmptyQsfTable, [](PinTable& t) { t = ThreeRows(); }, 4},
        {"a table below the empty state", [] { return PinTable(PinTable::kNetColumns, 0); },
         [](PinTable& t) {
             t.AppendRecord({QString(), QStringLiteral("N")});
         },
         0},
        {"every row dropped", ThreeRows, [](PinTable& t) { t.SetRowCount(0); }, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PinTable before = c.before();
        PinTable table = before;
        c.change(table);
        const Rows beforeRows = AllRows(before);
        const Rows afterRows = AllRows(table);

        TableDelta delta = TableDelta::Between(before, table);
        EXPECT_EQ(delta.IsEmpty(), beforeRows == afterRows);
        EXPECT_EQ(delta.KeptCells(), c.keptFirst);
        for (int round = 0; round < 2; ++round) {
            delta.Swap(table);
            EXPECT_EQ(AllRows(table), beforeRows) << "undone, round " << round;
            delta.Swap(table);
            EXPECT_EQ(AllRows(table), afterRows) << "redone, round " << round;
        }
        EXPECT_EQ(AllRows(before), beforeRows) << "the copy from before is its own";
    }
}

TEST(TableDelta, AnUntouchedCopyCostsNothing)
{
    const PinTable before = ThreeRows();
    PinTable table = before;
    const TableDelta delta = TableDelta::Between(before, table);
    EXPECT_TRUE(delta.IsEmpty());
    EXPECT_EQ(delta.KeptCells(), 0u);
}

// A stack of deltas as the undo stack keeps them: random edits of every kind, each recorded
// against the version before it, then all undone newest first and all redone oldest first;
// every version in between is met on the way.
TEST(TableDelta, AStackOfStepsUndoesAndRedoesEveryVersion)
{
    std::mt19937 random(20240611);
    const auto pick = [&random](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    PinTable table = test::EmptyNetTable();
    std::vector<Rows> versions = {AllRows(table)};
    std::vector<TableDelta> steps;
    for (int step = 0; step < 300; ++step) {
        const PinTable before = table;
        const int rows = table.RowCount();
        for (int edit = 0, edits = 1 + pick(4); edit < edits; ++edit) {
            switch (pick(6)) {
            case 0:
                table.SetCell(pick(table.ColCount()), pick(rows + 1),
                              QStringLiteral("t%1").arg(pick(5)));
                break;
            case 1:
                table.AppendRecord({QString(), QStringLiteral("S%1").arg(step)});
                break;
            case 2:
                table.SetRowCount(std::max(0, rows - pick(4)));
                break;
            case 3:
                table.ClearRow(pick(rows + 1));
                break;
            case 4:
                table.SetRowCount(rows + pick(3));
                break;
            default:
                if (pick(8) == 0)
                    table.ClearGrid();
                break;
            }
        }
        TableDelta delta = TableDelta::Between(before, table);
        if (delta.IsEmpty()) {
            EXPECT_EQ(AllRows(table), versions.back());
            continue;
        }
        steps.push_back(std::move(delta));
        versions.push_back(AllRows(table));
    }
    ASSERT_GT(steps.size(), 100u);
    for (size_t i = steps.size(); i-- > 0;) {
        steps[i].Swap(table);
        ASSERT_EQ(AllRows(table), versions[i]) << "undo to version " << i;
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].Swap(table);
        ASSERT_EQ(AllRows(table), versions[i + 1]) << "redo to version " << i + 1;
    }
}

} // namespace
} // namespace pinsync
