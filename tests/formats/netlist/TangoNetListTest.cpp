#include "formats/netlist/TangoNetList.h"

#include "core/CodePage1251.h"
#include "core/LineCursor.h"
#include "core/TextFile.h"
#include "core/UserError.h"

#include "TestSupport.h"

#include <QSet>

namespace pinsync {
namespace {

PinTable EmptyNetTable()
{
    PinTable table(PinTable::kNetColumns);
    table.SetHeaders(NetTableHeaders());
    return table;
}

QStringList Row(const PinTable& table, int row)
{
    QStringList cells;
    for (int col = 0; col < table.ColCount(); ++col)
        cells.append(table.Cell(col, row));
    return cells;
}

QStringList ClkLedNetList()
{
    return LoadLines(test::DataPath(QStringLiteral("netlist/tango_clk_led_prefix.net"))).lines;
}

TEST(LoadNetList, ClkAndLedNetsWithEachOption)
{
    struct Case {
        const char* what;
        bool equal;
        bool withoutRepeats;
        std::vector<QStringList> rows;
        QString count;
    };
    const std::vector<Case> cases = {
        {"prefix match, one row per net",
         false,
         true,
         {{"1", "CLK50", "U1", "E1", "", "", ""}, {"2", "LED0", "U10", "A5", "", "", ""}},
         "2"},
        {"exact designator",
         true,
         true,
         {{"1", "CLK50", "U1", "E1", "", "", ""}, {"2", "LED0", "U1", "A5", "", "", ""}},
         "2"},
        {"exact designator, every node",
         true,
         false,
         {{"1", "CLK50", "U1", "E1", "", "", ""},
          {"2", "LED0", "U1", "A5", "", "", ""},
          {"3", "LED0", "U1", "B5", "", "", ""}},
         "3"},
        {"prefix match, every node",
         false,
         false,
         {{"1", "CLK50", "U1", "E1", "", "", ""},
          {"2", "LED0", "U10", "A5", "", "", ""},
          {"3", "LED0", "U1", "A5", "", "", ""},
          {"4", "LED0", "U1", "B5", "", "", ""}},
         "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PinTable table = EmptyNetTable();
        NetListOptions options;
        options.designatorFilter = QStringLiteral("U1");
        options.equalDesignator = c.equal;
        options.withoutRepeats = c.withoutRepeats;
        EXPECT_EQ(LoadNetList(ClkLedNetList(), options, table), c.count);
        ASSERT_EQ(table.RowCount(), static_cast<int>(c.rows.size()) + 2);
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(Row(table, static_cast<int>(i) + 1), c.rows[i]);
        EXPECT_EQ(Row(table, table.RowCount() - 1), QStringList(7, QString()));
        EXPECT_EQ(table.Cell(1, 0), QStringLiteral("Signal ")) << "header untouched";
    }
}

TEST(LoadNetList, NodeLineItemsAndFilters)
{
    struct Case {
        const char* what;
        QString filter;
        bool equal;
        QString node;
        QStringList row; // empty: no row
    };
    const std::vector<Case> cases = {
        {"extra dash", "U1", false, "U1-IO-3", {"1", "N", "U1", "IO", "3", "", ""}},
        {"no dash", "U1", false, "U1", {"1", "N", "U1", "", "", "", ""}},
        {"trailing comma", "U1", false, "U1-A5,", {"1", "N", "U1", "A5", " ", "", ""}},
        {"five items and more",
         "U1",
         false,
         "U1-A-B-C-D-E-F",
         {"1", "N", "U1", "A", "B", "C", "D"}},
        {"empty filter", "", false, "R7-2", {"1", "N", "R7", "2", "", "", ""}},
        {"star filter", "*", false, "R7-2", {"1", "N", "R7", "2", "", "", ""}},
        {"star with Eq", "*", true, "R7-2", {}},
        {"star with Eq, literal", "*", true, "*-2", {"1", "N", "*", "2", "", "", ""}},
        {"shorter than filter", "U10", false, "U1", {}},
        {"case counts", "u1", false, "U1-A1", {}},
        {"Eq, no dash", "U1", true, "U1", {}},
        {"Eq, comma", "U1", true, "U1,A5", {"1", "N", "U1", "A5", "", "", ""}},
        {"Eq, longer designator", "U1", true, "U12-A5", {}},
        {"Eq, dash past the filter", "U1", true, "U1X-3", {}},
        {"Eq, comma then dash", "U1", true, "U1,X-3", {"1", "N", "U1", "X", "3", "", ""}},
        {"Eq, empty filter and designator", "", true, "-2", {"1", "N", "2", "", "", "", ""}},
        {"Eq, empty filter, a dash later", "", true, "R7-2", {}},
        {"code-page letters", "Д1", true, "Д1-5", {"1", "N", "Д1", "5", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NetListOptions options;
        options.designatorFilter = c.filter;
        options.equalDesignator = c.equal;
        const QStringList lines = {"(", "N", c.node, ")"};
        // From the lines, and from the file's bytes, which the filter reads before decoding.
        PinTable fromLines = EmptyNetTable();
        LoadNetList(lines, options, fromLines);
        PinTable fromBytes = EmptyNetTable();
        LineCursor cursor(EncodeCodePage1251(lines.join(QStringLiteral("\r\n"))));
        LoadNetList(cursor, options, fromBytes);
        for (const PinTable* table : {&fromLines, &fromBytes}) {
            if (c.row.isEmpty()) {
                EXPECT_EQ(table->RowCount(), 2);
            } else {
                ASSERT_EQ(table->RowCount(), 3);
                EXPECT_EQ(Row(*table, 1), c.row);
            }
        }
    }
}

TEST(LoadNetList, DeletionListAndRepeatsCompareTheReadName)
{
    PinTable table = EmptyNetTable();
    NetListOptions options;
    options.designatorFilter = QStringLiteral("U1");
    options.deleteSubStrings = true;
    options.deletionList = {"FPGA_"};
    LoadNetList({"(", "FPGA_CLK", "U1-A1", "U1-A2", ")", "(", "CLK", "U1-A3", ")"}, options, table);
    ASSERT_EQ(table.RowCount(), 4);
    EXPECT_EQ(table.Cell(1, 1), QStringLiteral("CLK"));
    EXPECT_EQ(table.Cell(1, 2), QStringLiteral("CLK"));
    EXPECT_EQ(table.Cell(3, 2), QStringLiteral("A3"));
}

TEST(LoadNetList, BlocksWithoutRowsAndAppendingToRows)
{
    PinTable table = EmptyNetTable();
    NetListOptions options;
    options.designatorFilter = QStringLiteral("U1");
    EXPECT_EQ(LoadNetList({"[", "U1", "]", "# comment", ""}, options, table), QStringLiteral("0"));
    EXPECT_EQ(LoadNetList({"(", "ONLY_NAME", ")"}, options, table), QStringLiteral("0"));
    // An empty net name equals the empty previous name: with repeats skipped it gives no row.
    EXPECT_EQ(LoadNetList({"(", "", "U1-A1", ")"}, options, table), QStringLiteral("0"));
    options.withoutRepeats = false;
    EXPECT_EQ(LoadNetList({"(", "", "U1-A1", ")"}, options, table), QStringLiteral("1"));
    // The reader appends after the rows already there and numbers by the row.
    EXPECT_EQ(LoadNetList({"(xyz", "B", "U1-A2", ")tail"}, options, table), QStringLiteral("2"));
    EXPECT_EQ(table.Cell(0, 2), QStringLiteral("2"));
    EXPECT_EQ(table.Cell(1, 2), QStringLiteral("B"));
}

TEST(LoadNetList, FailuresKeepTheRowsAppendedBefore)
{
    struct Case {
        const char* what;
        QStringList lines;
        QString error;
        int rowCount;
    };
    const std::vector<Case> cases = {
        {"unclosed block",
         LoadLines(test::DataPath(QStringLiteral("netlist/unclosed_block.net"))).lines,
         "List index out of bounds (7)", 4},
        {"empty line in a block",
         LoadLines(test::DataPath(QStringLiteral("netlist/empty_line_in_block.net"))).lines,
         "Range check error", 3},
        {"opening line last", {"x", "("}, "List index out of bounds (2)", 2},
        {"opening line next to last", {"(", "NAME"}, "List index out of bounds (2)", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PinTable table = EmptyNetTable();
        NetListOptions options;
        options.designatorFilter = QStringLiteral("U1");
        options.withoutRepeats = false;
        const UserError error = test::ErrorOf([&] { LoadNetList(c.lines, options, table); });
        EXPECT_EQ(error.text(), c.error);
        EXPECT_EQ(table.RowCount(), c.rowCount);
    }
}

TEST(LoadNetList, RealBoardNetlists)
{
    const QString path = test::CorpusPath(QStringLiteral("netlists/fpga_board_tango.net"));
    if (!QFile::exists(path))
        GTEST_SKIP() << "no corpus beside the project";
    PinTable table = EmptyNetTable();
    NetListOptions options;
    options.designatorFilter = QStringLiteral("U3");
    options.equalDesignator = true;
    options.withoutRepeats = false;
    const QString count = LoadNetList(LoadLines(path).lines, options, table);
    EXPECT_GT(count.toInt(), 100);
    for (int row = 1; row < table.RowCount() - 1; ++row) {
        ASSERT_EQ(table.Cell(2, row), QStringLiteral("U3"));
        ASSERT_FALSE(table.Cell(3, row).isEmpty());
    }

    // Node lines written "U6,208": no dash, so only the prefix filter can take them.
    PinTable d2cad = EmptyNetTable();
    options.designatorFilter = QStringLiteral("U6");
    options.equalDesignator = false;
    LoadNetList(LoadLines(test::CorpusPath(QStringLiteral("netlists/d2cad_tango.net"))).lines,
                options, d2cad);
    ASSERT_GT(d2cad.RowCount(), 2);
    EXPECT_EQ(d2cad.Cell(2, 1), QStringLiteral("U6"));
    EXPECT_FALSE(d2cad.Cell(3, 1).trimmed().isEmpty());
}

TEST(AddPathToHistory, MostRecentFirstWithoutRepeatsAndAtMostTheLimit)
{
    QStringList history{"/a.net"};
    AddPathToHistory(history, QStringLiteral("/b.net"));
    AddPathToHistory(history, QStringLiteral("/a.net")); // again: moves to the top
    AddPathToHistory(history, QStringLiteral("/A.net")); // case counts
    EXPECT_EQ(history, (QStringList{"/A.net", "/a.net", "/b.net"}));

    // A history written by an older version, duplicates and all, comes down to the limit.
    QStringList old;
    for (int i = 0; i < 50; ++i)
        old.append(QStringLiteral("/p%1.net").arg(i % 30));
    AddPathToHistory(old, QStringLiteral("/p7.net"));
    ASSERT_EQ(old.size(), kHistoryLimit);
    EXPECT_EQ(old.front(), QStringLiteral("/p7.net"));
    EXPECT_EQ(QSet<QString>(old.begin(), old.end()).size(), kHistoryLimit) << "no repeats";
    EXPECT_EQ(old.at(1), QStringLiteral("/p0.net"));
    EXPECT_EQ(old.at(8), QStringLiteral("/p8.net")) << "p7 moved up";
}

} // namespace
} // namespace pinsync
