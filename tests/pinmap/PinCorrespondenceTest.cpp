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

QString UnresolvedLine(const char* signal, const char* balls, const char* pin)
{
    return QStringLiteral("Сигнал %1 на плате подключён к пинам %2; назначенный пин %3 не из них, "
                          "новый пин не выбран")
        .arg(QLatin1String(signal), QLatin1String(balls), QLatin1String(pin));
}

TEST(BuildPinCorrespondence, PairsBySignalAndFillsNewPin)
{
    struct Case {
        const char* what;
        std::vector<NetRow> nets;
        std::vector<QsfRow> qsf;
        QStringList newPins; // rows 1 to the append row
        int count;
        QStringList unresolved = {}; // the log lines before the count line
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
        {"a net on several balls: an assignment on any of them is no swap",
         {{"S", "A1"}, {"S", "B2"}, {"s", "C3"}},
         {{"A1", "S"}, {"B2", "s"}, {"C3", "S"}},
         {"", "", "", ""},
         0},
        {"a net on three balls beside one real swap; an assignment on none of the three "
         "cannot be told and is named",
         {{"GND", "A1"}, {"LED", "E5"}, {"gnd", "B2"}, {"GND", "C3"}},
         {{"B2", "GND"}, {"F6", "LED"}, {"D4", "Gnd", "old"}, {"C3", "GND"}},
         {"", "E5", "old", "", ""},
         1,
         {UnresolvedLine("Gnd", "A1, B2, C3", "D4")}},
        {"a net on one ball listed twice is a single-ball net",
         {{"S", "A1"}, {"s", "A1"}},
         {{"B2", "S"}},
         {"A1", ""},
         1},
        {"balls are compared exactly: a1 and A1 are two",
         {{"S", "A1"}, {"S", "a1"}},
         {{"B2", "S"}},
         {"", ""},
         0,
         {UnresolvedLine("S", "A1, a1", "B2")}},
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
        EXPECT_EQ(log.logLines, c.unresolved + QStringList{CountLine(c.count)});
    }
}

// "BezPovtoreniy" keeps one row per net: the board's other balls of a net come from its
// nodes, and join the table's own.
TEST(BuildPinCorrespondence, TheBoardsBallsJoinTheTablesRows)
{
    // One row per net, as the table shows it; the board has GND on three balls, VCC on one.
    const PinTable net = MakeNetTable({{"GND", "A1"}, {"VCC", "B1"}, {"LED", "E5"}});
    const BoardBalls board = BoardBalls::FromNetTable(
        MakeNetTable({{"GND", "A1"}, {"vcc", "B1"}, {"gnd", "B2"}, {"LED", "E5"}, {"GND", "C3"}}));
    EXPECT_EQ(board.BallsOf(QStringLiteral("Gnd")), (QStringList{"A1", "B2", "C3"}));
    EXPECT_EQ(board.BallsOf(QStringLiteral("NONE")), QStringList());

    const std::vector<QsfRow> assignments = {
        {"B2", "GND"}, {"C3", "GND"}, {"F6", "LED"}, {"D4", "GND"}, {"B1", "VCC"}};
    CollectingSink log;
    PinTable withBoard = MakeQsfTable(assignments);
    const CorrespondenceResult result = CorrespondPins(net, withBoard, log, &board);
    EXPECT_EQ(result.swapped, 1);
    EXPECT_EQ(Column(withBoard, 3), (QStringList{"", "", "E5", "", "", ""}));
    ASSERT_EQ(result.unresolved.size(), 1U);
    EXPECT_EQ(result.unresolved[0].row, 4);
    EXPECT_EQ(result.unresolved[0].signal, QStringLiteral("GND"));
    EXPECT_EQ(result.unresolved[0].pin, QStringLiteral("D4"));
    EXPECT_EQ(result.unresolved[0].balls, (QStringList{"A1", "B2", "C3"}));
    EXPECT_EQ(log.logLines, (QStringList{UnresolvedLine("GND", "A1, B2, C3", "D4"), CountLine(1)}));

    // The table alone takes GND for a net on A1 only: every other GND ball becomes a swap.
    PinTable tableOnly = MakeQsfTable(assignments);
    EXPECT_EQ(BuildPinCorrespondence(net, tableOnly, log), 4);
    EXPECT_EQ(Column(tableOnly, 3), (QStringList{"A1", "A1", "E5", "A1", "", ""}));
}

// A netlist file's nodes stand for the board only when every table row is among them:
// a row that is not (another file, other reading options) leaves the table's balls alone.
TEST(BuildPinCorrespondence, AFilesNodesCountOnlyWhenTheyHoldEveryTableRow)
{
    const PinTable net = MakeNetTable({{"GND", "A1"}, {"gnd", "B2"}, {"LED", "E5"}});
    const std::vector<QsfRow> assignments = {{"D4", "GND"}, {"F6", "LED"}};
    struct Case {
        const char* what;
        std::vector<NetRow> nodes;
        QStringList newPins; // rows 1 to 3 of "New Pin"
        QStringList lines;
    };
    const QString missing = QStringLiteral(
        "Пины цепей взяты только из таблицы цепей, не из NetList board.net: в нём нет "
        "некоторых строк таблицы цепей (другой файл или другие настройки чтения)");
    const std::vector<Case> cases = {
        {"every row, and a third GND ball and a second LED ball",
         {{"LED", "E5"}, {"Gnd", "B2"}, {"GND", "C3"}, {"GND", "A1"}, {"led", "E6"}},
         {"", "", ""},
         {UnresolvedLine("GND", "A1, B2, C3", "D4"), UnresolvedLine("LED", "E5, E6", "F6"),
          CountLine(0)}},
        {"the ball B2 missing",
         {{"GND", "A1"}, {"GND", "C3"}, {"LED", "E5"}, {"LED", "E6"}},
         {"", "E5", ""},
         {missing, UnresolvedLine("GND", "A1, B2", "D4"), CountLine(1)}},
        {"the ball B2 under another letter case only",
         {{"GND", "A1"}, {"GND", "b2"}, {"LED", "E5"}},
         {"", "E5", ""},
         {missing, UnresolvedLine("GND", "A1, B2", "D4"), CountLine(1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BoardBalls board =
            BoardBalls::FromNetListFile(MakeNetTable(c.nodes), QStringLiteral("/boards/board.net"));
        PinTable qsf = MakeQsfTable(assignments);
        CollectingSink log;
        CorrespondPins(net, qsf, log, &board);
        EXPECT_EQ(Column(qsf, 3), c.newPins);
        EXPECT_EQ(log.logLines, c.lines);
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
    // 50,000 rows on each side that all pair: 2.5 * 10^9 pairs, counted without wrapping by
    // the renaming; the correspondence counts the 50,000 rows it gives the one ball.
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
    EXPECT_EQ(BuildPinCorrespondence(net, qsf, log), kRows);
    EXPECT_EQ(RenameQsfSignals(net, qsf, {}, log), 2'500'000'000LL);
    EXPECT_EQ(log.logLines,
              (QStringList{QStringLiteral("Количество свопированных пинов = 50000"),
                           QStringLiteral("Количество свопированных пинов = 2500000000")}));
}

TEST(BuildPinCorrespondence, TablesWithoutDataRowsOrColumns)
{
    // Tables below the empty state, or with too few columns, read as having no such cells.
    PinTable net(PinTable::kNetColumns, 0);
    PinTable qsf(PinTable::kQsfColumns, 1);
    CollectingSink log;
    EXPECT_EQ(BuildPinCorrespondence(net, qsf, log), 0);
    EXPECT_EQ(qsf.RowCount(), 1);

    // Every row of a QSF table without a signal column pairs with the net's empty signal: on
    // two balls (B2 and the append row's empty pin) A1 cannot be told; on the append row's
    // alone it takes the empty pin, written nowhere.
    PinTable narrowQsf(2, 3);
    narrowQsf.SetCell(1, 1, QStringLiteral("A1"));
    EXPECT_EQ(BuildPinCorrespondence(MakeNetTable({{"", "B2"}}), narrowQsf, log), 0);
    EXPECT_EQ(BuildPinCorrespondence(MakeNetTable({}), narrowQsf, log), 1);
    EXPECT_EQ(narrowQsf.ColCount(), 2);
}

TEST(BuildPinCorrespondence, OneTablePassedAsBothIsReadAsItWasBefore)
{
    // Column 1 is both the net signal and the QSF pin, column 3 both the net pin and the New
    // Pin. Net rows: (p, X), (q, Y). QSF row 1 (signal q, pin p) takes Y into column 3 of
    // row 1, where the net pin of p was; QSF row 2 (signal p, pin q) must take p's pin as it
    // was before the command wrote row 1: X.
    PinTable table(PinTable::kQsfColumns, 4);
    table.FillRow(1, {"1", "p", "q", "X"});
    table.FillRow(2, {"2", "q", "p", "Y"});
    CollectingSink log;
    EXPECT_EQ(BuildPinCorrespondence(table, table, log), 2);
    EXPECT_EQ(Column(table, 3), (QStringList{"Y", "X", ""}));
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
