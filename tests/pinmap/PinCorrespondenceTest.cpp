#include "pinmap/PinCorrespondence.h"

#include "TableBuilders.h"
#include "TestSupport.h"

namespace pinsync {
namespace {

using test::AllCells;
using test::Column;
using test::MakeNetTable;
using test::MakeQsfTable;
using test::NetRow;
using test::QsfRow;

// The net table of the small board: clk on R8, LED[0] on B5, RESET on C3.
const std::vector<NetRow> kExampleNets = {{"clk", "R8"}, {"LED[0]", "B5"}, {"RESET", "C3"}};
const std::vector<QsfRow> kExampleQsf = {{"R8", "CLK"}, {"A15", "LED[0]"}};

QString CountLine(int count)
{
    return QStringLiteral("Количество свопированных пинов = %1").arg(count);
}

// The table as it was, with one column (rows 1 to the append row) replaced.
QStringList WithColumn(PinTable table, int column, const QStringList& cells)
{
    for (int i = 0; i < cells.size(); ++i)
        table.SetCell(column, i + 1, cells.at(i));
    return AllCells(table);
}

TEST(BuildPinCorrespondence, PairsBySignalAndFillsNewPin)
{
    struct Case {
        const char* what;
        std::vector<NetRow> nets;
        std::vector<QsfRow> qsf;
        QStringList newPins; // rows 1 to the append row
        int count;
    };
    const std::vector<Case> cases = {
        {"small example", kExampleNets, kExampleQsf, {"", "B5", ""}, 1},
        {"both tables empty: the append rows pair, their pins agree", {}, {}, {""}, 0},
        // The net append row (empty signal, empty pin) pairs with the empty QSF signal.
        {"empty QSF signal takes the net append row's empty pin",
         {{"X", "A1"}},
         {{"B2", "", "Z9"}},
         {"", ""},
         1},
        {"pins differing in letter case are swapped",
         {{"sig", "a1"}},
         {{"A1", "SIG"}},
         {"a1", ""},
         1},
        {"a signal on two QSF rows gets New Pin on each differing row",
         {{"D", "C3"}},
         {{"A1", "D"}, {"C3", "d"}, {"B2", "D"}},
         {"C3", "", "C3", ""},
         2},
        {"a signal on several net rows: counted per pair, the last differing net row decides",
         {{"S", "A1"}, {"S", "B2"}, {"s", "C3"}},
         {{"A1", "S"}, {"B2", "s"}},
         {"C3", "C3", ""},
         4},
        {"the last net row agrees: the last one before it that differs decides",
         {{"S", "A1"}, {"S", "B2"}, {"S", "C3"}, {"S", "C3"}},
         {{"C3", "S"}},
         {"B2", ""},
         2},
        {"agreeing pins never clear New Pin",
         {{"S", "A1"}, {"T", "B2"}},
         {{"A1", "S", "Q7"}, {"B2", "T", " "}, {"C3", "U", "old"}},
         {"Q7", " ", "old", ""},
         0},
        {"Cyrillic letters compared in lower case",
         {{"ЛЕД", "A1"}},
         {{"B2", "лед"}},
         {"A1", ""},
         1},
        {"signals are not trimmed", {{"clk ", "A1"}}, {{"B2", "clk"}}, {"", ""}, 0},
        {"pins are not trimmed", {{"clk", "A1 "}}, {{"A1", "clk"}}, {"A1 ", ""}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PinTable net = MakeNetTable(c.nets);
        const PinTable netBefore = net;
        PinTable qsf = MakeQsfTable(c.qsf);
        const QStringList expected = WithColumn(qsf, 3, c.newPins);
        CollectingSink log;
        EXPECT_EQ(BuildPinCorrespondence(net, qsf, log), c.count);
        EXPECT_EQ(AllCells(qsf), expected);
        EXPECT_EQ(AllCells(net), AllCells(netBefore));
        EXPECT_EQ(log.logLines, QStringList{CountLine(c.count)});
    }
}

TEST(BuildPinCorrespondence, SecondRunReportsTheSameSwapsAgain)
{
    const PinTable net = MakeNetTable(kExampleNets);
    PinTable qsf = MakeQsfTable(kExampleQsf);
    CollectingSink log;
    BuildPinCorrespondence(net, qsf, log);
    const QStringList afterFirst = AllCells(qsf);
    BuildPinCorrespondence(net, qsf, log);
    EXPECT_EQ(AllCells(qsf), afterFirst);
    EXPECT_EQ(log.logLines, (QStringList{CountLine(1), CountLine(1)}));
}

TEST(PinMatching, CountsBeyondThirtyTwoBits)
{
    // 50,000 rows on each side that all pair: 2.5 * 10^9 pairs, counted without wrapping.
    constexpr int kRows = 50'000;
    PinTable net(PinTable::kNetColumns, kRows + 1);
    PinTable qsf(PinTable::kQsfColumns, kRows + 1);
    for (int row = 1; row <= kRows; ++row) {
        net.SetCell(1, row, QStringLiteral("S"));
        net.SetCell(3, row, QStringLiteral("A1"));
        qsf.SetCell(1, row, QStringLiteral("a1"));
        qsf.SetCell(2, row, QStringLiteral("s"));
    }
    CollectingSink log;
    EXPECT_EQ(BuildPinCorrespondence(net, qsf, log), 2'500'000'000LL);
    EXPECT_EQ(RenameQsfSignals(net, qsf, {}, log), 2'500'000'000LL);
    EXPECT_EQ(log.logLines,
              QStringList(2, QStringLiteral("Количество свопированных пинов = 2500000000")));
}

TEST(BuildPinCorrespondence, TablesWithoutDataRowsOrColumns)
{
    // Tables below the empty state, or with too few columns, read as having no such cells.
    PinTable net(PinTable::kNetColumns, 0);
    PinTable qsf(PinTable::kQsfColumns, 1);
    CollectingSink log;
    EXPECT_EQ(BuildPinCorrespondence(net, qsf, log), 0);
    EXPECT_EQ(qsf.RowCount(), 1);

    PinTable narrowQsf(2, 3);
    narrowQsf.SetCell(1, 1, QStringLiteral("A1"));
    EXPECT_EQ(BuildPinCorrespondence(MakeNetTable({{"", "B2"}}), narrowQsf, log), 3);
    EXPECT_EQ(narrowQsf.ColCount(), 2);
}

TEST(BuildPinCorrespondence, OneTablePassedAsBothIsReadAsItWasBefore)
{
    // Column 1 is both the net signal and the QSF pin, column 3 both the net pin and the New
    // Pin. Net rows: (b, A), (B, B), one signal group. QSF row 1 (pin b) differs from both
    // net pins and takes the last, B; QSF row 2 (pin B) differs only from net row 1 and must
    // take its pin as it was before the command wrote row 1: A.
    PinTable table(PinTable::kQsfColumns, 4);
    table.FillRow(1, {"1", "b", "b", "A"});
    table.FillRow(2, {"2", "B", "b", "B"});
    CollectingSink log;
    EXPECT_EQ(BuildPinCorrespondence(table, table, log), 3);
    EXPECT_EQ(Column(table, 3), (QStringList{"B", "A", ""}));
}

TEST(RenameQsfSignals, PairsByPinAndWritesSignal)
{
    struct Case {
        const char* what;
        std::vector<NetRow> nets;
        std::vector<QsfRow> qsf;
        RenameOptions options;
        QStringList signalsAfter; // rows 1 to the append row
        int count;
    };
    const RenameOptions plain;
    const std::vector<Case> cases = {
        {"small example", kExampleNets, kExampleQsf, plain, {"clk", "LED[0]", ""}, 1},
        {"small example with the prefix",
         kExampleNets,
         kExampleQsf,
         {true, "p_"},
         {"p_clk", "LED[0]", ""},
         1},
        {"checked with an empty prefix",
         kExampleNets,
         kExampleQsf,
         {true, ""},
         {"clk", "LED[0]", ""},
         1},
        {"prefix text ignored while unchecked",
         kExampleNets,
         kExampleQsf,
         {false, "p_"},
         {"clk", "LED[0]", ""},
         1},
        {"prefix used as typed",
         kExampleNets,
         kExampleQsf,
         {true, " x "},
         {" x clk", "LED[0]", ""},
         1},
        {"both tables empty", {}, {}, plain, {""}, 0},
        {"blank QSF pins pair with nothing, not even blank net pins",
         {{"N1", ""}, {"N2", " "}},
         {{"", "keep1"}, {" ", "keep2"}},
         plain,
         {"keep1", "keep2", ""},
         0},
        {"pins compared in lower case", {{"n", "a1"}}, {{"A1", "old"}}, plain, {"n", ""}, 1},
        {"several net rows on one pin: each pair counted, the last decides",
         {{"n1", "A1"}, {"n2", "a1"}},
         {{"A1", "old"}, {"a1", "old2"}},
         plain,
         {"n2", "n2", ""},
         4},
        {"a signal that already matches is written and counted",
         {{"S", "A1"}},
         {{"A1", "S"}},
         plain,
         {"S", ""},
         1},
        {"an empty net signal is written",
         {{"", "A1"}},
         {{"A1", "old"}},
         {true, "p_"},
         {"p_", ""},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PinTable net = MakeNetTable(c.nets);
        PinTable qsf = MakeQsfTable(c.qsf);
        const QStringList expected = WithColumn(qsf, 2, c.signalsAfter);
        CollectingSink log;
        EXPECT_EQ(RenameQsfSignals(net, qsf, c.options, log), c.count);
        EXPECT_EQ(AllCells(qsf), expected);
        EXPECT_EQ(log.logLines, QStringList{CountLine(c.count)});
    }
}

TEST(RenameQsfSignals, RunningTwiceDoesNotAddThePrefixTwice)
{
    const PinTable net = MakeNetTable(kExampleNets);
    PinTable qsf = MakeQsfTable(kExampleQsf);
    CollectingSink log;
    RenameQsfSignals(net, qsf, {true, "p_"}, log);
    RenameQsfSignals(net, qsf, {true, "p_"}, log);
    EXPECT_EQ(Column(qsf, 2), (QStringList{"p_clk", "LED[0]", ""}));
    EXPECT_EQ(log.logLines, (QStringList{CountLine(1), CountLine(1)}));
}

} // namespace
} // namespace pinsync
