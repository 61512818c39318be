/*
 * Checks a text search over a pin table: whether one cell matches, and where a press forward or
 * backward leaves the position. Small fixed tables are built, a position is handed to the search,
 * and the position, found flag and focus cell that come back are compared with literal values. A
 * search begins one cell past the position it is given, so each result is the start of the next
 * press. The same position can be handed to tables of different sizes, so rows and columns outside
 * a table are ordinary input here.
 */
#include "tables/TableFind.h"

#include "TestSupport.h"

#include <climits>
#include <vector>

namespace pinsync {

// GoogleTest picks this up by argument-dependent lookup, so it stands in the named namespace;
// inside the unnamed one below it would not be found, and a failed comparison would print raw
// bytes.
void PrintTo(const FindPosition& position, std::ostream* os)
{
    *os << "(" << position.row << ", " << position.column << ")";
}

namespace {

// Net table: header, three data rows, the blank append row; RowCount 5.
PinTable NetTable()
{
    PinTable table(PinTable::kNetColumns);
    table.SetHeaders(NetTableHeaders());
    // The first value, column 0, is left empty, yet the cases below find "1" there in row 1: the
    // table supplies the row number itself.
    table.AppendRecord({"", "CLK", "U1", "A5", "", "", "Input"});
    table.AppendRecord({"", "LED1", "U1", "B7"});
    table.AppendRecord({"", "LED2", "U1", "C3"});
    return table;
}

// QSF table: header, two data rows, the blank append row; RowCount 4.
PinTable QsfTable()
{
    PinTable table(PinTable::kQsfColumns);
    table.SetHeaders(QsfTableHeaders());
    // The signal stands in column 2 here but in column 1 of the net table, so "LED" is at (2, 2)
    // here and at (2, 1) there.
    table.AppendRecord({"", "A5", "CLK", "", "Input"});
    table.AppendRecord({"", "B7", "LED1", "", "Output"});
    return table;
}

TEST(CellMatches, ContiguousExactAndInsideTheTable)
{
    const PinTable net = NetTable();
    struct Case {
        int row;
        int col;
        QString text;
        bool matches;
    };
    // Row 2, column 1 holds "LED1": "ED1" matches as an unbroken part, "LD" skips a letter, and
    // "LED1 " is longer than the cell. Empty text matches nothing. Row 4 is the blank append row,
    // row 5 the first row outside, and INT_MAX must be rejected without a cell being read.
    const std::vector<Case> cases = {
        {2, 1, "LED", true},
        {2, 1, "ED1", true},
        {2, 1, "LED1", true},
        {2, 1, "LD", false},
        {2, 1, "led", false},
        {2, 1, "LED1 ", false},
        {2, 1, "", false},
        {0, 3, "n ", true},
        {0, 3, "Pin", true},
        {0, 0, "№", true},
        {1, 0, "1", true},
        {4, 1, " ", false},
        {5, 1, "LED", false},
        {2, 7, "LED", false},
        {-1, 1, "LED", false},
        {2, -1, "LED", false},
        {INT_MAX, INT_MAX, "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.row << "," << c.col << " " << c.text.toStdString());
        EXPECT_EQ(CellMatches(net, c.row, c.col, c.text), c.matches);
    }
}

// One press of a search and what it must return. The table is only pointed to, so it has to
// outlive the list.
struct Press {
    const PinTable* table;
    bool forward;
    FindPosition position; // after the press
    bool found;
};

// Runs the presses in order, each starting where the one before left the position.
void RunPresses(const QString& text, const std::vector<Press>& presses)
{
    // A default position stands for a search not yet begun; each call of RunPresses starts afresh.
    FindPosition position;
    for (size_t i = 0; i < presses.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "press " << i);
        const Press& p = presses[i];
        const FindResult result =
            p.forward ? FindNext(*p.table, text, position) : FindPrevious(*p.table, text, position);
        EXPECT_EQ(result.position, p.position);
        EXPECT_EQ(result.found, p.found);
        // The actual result is carried on, not the expected one, so one wrong press can make the
        // later ones fail too; look at the lowest press number first.
        position = result.position;
    }
}

TEST(Find, SequenceOverOneTable)
{
    const PinTable net = NetTable();
    {
        SCOPED_TRACE("forward");
        // From (2, 1) the scan resumes at column 2 and reaches (3, 1). A miss leaves the row equal
        // to RowCount, 5, and the press after it starts again at the top.
        RunPresses("LED", {{&net, true, {2, 1}, true},
                           {&net, true, {3, 1}, true},
                           {&net, true, {5, 0}, false}, // past the end, no wrap
                           {&net, true, {2, 1}, true}});
    }
    {
        SCOPED_TRACE("backward");
        // A backward miss ends in the header row at the last column, (0, 7); from row 0 the next
        // press starts again at the bottom, so row 3 is found before row 2.
        RunPresses("LED", {{&net, false, {3, 1}, true},
                           {&net, false, {2, 1}, true},
                           {&net, false, {0, 7}, false},
                           {&net, false, {3, 1}, true}});
    }
}

TEST(Find, BothTablesTheQsfSearchStartingWhereTheNetSearchLeft)
{
    const PinTable net = NetTable();
    const PinTable qsf = QsfTable();
    {
        SCOPED_TRACE("forward");
        // The fourth press starts from (3, 1), in the QSF table's blank append row, and ends at
        // (4, 0). Row 4 is still inside the net table, whose search then ends at (5, 0).
        RunPresses("LED", {{&net, true, {2, 1}, true},
                           {&qsf, true, {2, 2}, true}, // starts at row 2, column 2
                           {&net, true, {3, 1}, true},
                           {&qsf, true, {4, 0}, false},
                           {&net, true, {5, 0}, false},
                           // Row 5 lies beyond the QSF table's four rows: no scan, the
                           // column alone moves on.
                           {&qsf, true, {5, 1}, false},
                           {&net, true, {2, 1}, true},
                           {&qsf, true, {2, 2}, true}});
    }
    {
        SCOPED_TRACE("backward");
        // The QSF hit at (2, 2) lies just right of the net hit at (2, 1), so the third press finds
        // that cell by one step left.
        RunPresses("LED", {{&net, false, {3, 1}, true},
                           {&qsf, false, {2, 2}, true},
                           {&net, false, {2, 1}, true},
                           {&qsf, false, {0, 5}, false},
                           {&net, false, {3, 1}, true},
                           {&qsf, false, {2, 2}, true}});
    }
}

TEST(Find, SinglePresses)
{
    const PinTable net = NetTable();
    const PinTable qsf = QsfTable();
    struct Case {
        const char* what;
        const PinTable* table;
        QString text;
        bool forward;
        FindPosition start;
        FindPosition position;
        bool found;
        // The cell to put the cursor on: the match itself, moved to at least row 1 and column 1,
        // so a header or number cell is never the focus. Where nothing is found the zeros are only
        // fillers.
        int focusRow;
        int focusColumn;
    };
    // A column past the right edge goes on in the next row when searching forward, but backward it
    // starts at the right end of the same row: (1, 50) leads to (2, 1), (3, 50) to (3, 1). The
    // INT_MIN and INT_MAX starts pin down that stepping the column by one stops at the limit and
    // does not overflow.
    const std::vector<Case> cases = {
        {"empty text scans to the end", &net, "", true, {0, 0}, {5, 0}, false, 0, 0},
        {"empty text again from the end", &net, "", true, {5, 0}, {5, 0}, false, 0, 0},
        {"empty text backward", &net, "", false, {3, 3}, {0, 7}, false, 0, 0},
        {"case matters", &net, "led", true, {0, 0}, {5, 0}, false, 0, 0},
        {"header match first, focus on row 1", &net, "Pin", true, {0, 0}, {0, 3}, true, 1, 3},
        {"next header match", &net, "Pin", true, {0, 3}, {0, 5}, true, 1, 5},
        {"last header match", &net, "Pin", true, {0, 5}, {0, 6}, true, 1, 6},
        {"no data row holds it", &net, "Pin", true, {0, 6}, {5, 0}, false, 0, 0},
        {"backward never stops in the header", &net, "Pin", false, {0, 0}, {0, 7}, false, 0, 0},
        {"backward from a data row past the header",
         &net,
         "Pin",
         false,
         {3, 3},
         {0, 7},
         false,
         0,
         0},
        {"number column, focus on column 1", &net, "2", true, {1, 6}, {2, 0}, true, 2, 1},
        {"number column backward", &net, "2", false, {3, 0}, {2, 0}, true, 2, 1},
        {"single data row: focus on row 1", &qsf, "CLK", true, {0, 0}, {1, 2}, true, 1, 2},
        {"backward from a row beyond this table", &qsf, "LED", false, {5, 1}, {2, 2}, true, 2, 2},
        {"backward from the row just past the table",
         &qsf,
         "LED",
         false,
         {4, 3},
         {2, 2},
         true,
         2,
         2},
        {"column beyond the table moves to the next row",
         &net,
         "LED",
         true,
         {1, 50},
         {2, 1},
         true,
         2,
         1},
        {"column beyond the table backward", &net, "LED", false, {3, 50}, {3, 1}, true, 3, 1},
        {"negative column", &net, "LED", true, {2, -9}, {2, 1}, true, 2, 1},
        {"negative row scans from the top",
         &net,
         "CLK",
         true,
         {INT_MIN, INT_MAX},
         {1, 1},
         true,
         1,
         1},
        {"far beyond, column saturated",
         &net,
         "CLK",
         true,
         {INT_MAX, INT_MAX},
         {INT_MAX, INT_MAX},
         false,
         0,
         0},
        {"far beyond, backward", &net, "LED", false, {INT_MAX, INT_MIN}, {3, 1}, true, 3, 1},
        {"negative row backward: no scan",
         &net,
         "LED",
         false,
         {-1, INT_MIN},
         {-1, INT_MIN},
         false,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FindResult result = c.forward ? FindNext(*c.table, c.text, c.start)
                                            : FindPrevious(*c.table, c.text, c.start);
        EXPECT_EQ(result.position, c.position);
        EXPECT_EQ(result.found, c.found);
        // The focus is compared only after a hit; a miss promises nothing about it here.
        if (c.found) {
            EXPECT_EQ(result.focusRow, c.focusRow);
            EXPECT_EQ(result.focusColumn, c.focusColumn);
        }
    }
}

} // namespace
} // namespace pinsync
