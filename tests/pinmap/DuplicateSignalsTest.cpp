#include "pinmap/DuplicateSignals.h"

#include "TableBuilders.h"
#include "TestSupport.h"

namespace pinsync {
namespace {

using test::MakeNetTable;
using test::NetRow;

TEST(CheckDuplicateSignals, OneLinePerRepeatedSignal)
{
    struct Case {
        const char* what;
        std::vector<NetRow> nets; // signal, pin, designator
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"small example",
         {{"CLK", "1"}, {"GND", "2"}, {"GND", "3"}, {"GND", "4"}, {"CLK", "5"}, {"LED", "6"}},
         {"Sig Name = CLK; Device = DD1; Count = 2", "Sig Name = GND; Device = DD1; Count = 3"}},
        {"empty table", {}, {}},
        {"no repeats", {{"A", "1"}, {"B", "2"}}, {}},
        {"letter case counts", {{"clk", "1"}, {"CLK", "2"}}, {}},
        {"blanks count", {{"clk", "1"}, {"clk ", "2"}}, {}},
        // The append row's empty signal joins the group of empty signals.
        {"an empty signal groups with the append row",
         {{"A", "1"}, {"", "2", "U7"}},
         {"Sig Name = ; Device = U7; Count = 2"}},
        {"a single blank is not empty", {{" ", "1"}}, {}},
        {"designators are not compared; the first row's is reported",
         {{"N", "1", "U2"}, {"N", "2", "U1"}, {"N", "3", "U1"}},
         {"Sig Name = N; Device = U2; Count = 3"}},
        {"lines in the order of the first rows",
         {{"B", "1"}, {"A", "2"}, {"A", "3"}, {"B", "4"}, {"Б", "5", "U3"}, {"Б", "6"}},
         {"Sig Name = B; Device = DD1; Count = 2", "Sig Name = A; Device = DD1; Count = 2",
          "Sig Name = Б; Device = U3; Count = 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CollectingSink log;
        CheckDuplicateSignals(MakeNetTable(c.nets), log);
        EXPECT_EQ(log.logLines, c.lines);
        EXPECT_TRUE(log.messages.isEmpty());
    }
}

TEST(CheckDuplicateSignals, TablesBelowTwoRowsWriteNothing)
{
    for (int rowCount : {0, 1}) {
        SCOPED_TRACE(rowCount);
        CollectingSink log;
        CheckDuplicateSignals(PinTable(PinTable::kNetColumns, rowCount), log);
        EXPECT_TRUE(log.logLines.isEmpty());
    }
}

} // namespace
} // namespace pinsync
