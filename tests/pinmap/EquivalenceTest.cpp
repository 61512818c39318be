// The indexed commands against the plain loops over every pair of rows, on thousands of
// small random tables whose cells come from tiny alphabets, so that equal texts, letter-case
// variants, blanks and empty cells meet often.
#include "formats/qsf/QsfReplacement.h"
#include "pinmap/DuplicateSignals.h"
#include "pinmap/PinCorrespondence.h"

#include "NestedLoopReference.h"
#include "TableBuilders.h"
#include "TestSupport.h"

#include <random>

namespace pinsync {
namespace {

using test::AllCells;

constexpr int kRounds = 4000;

class RandomTables {
public:
    explicit RandomTables(unsigned seed) : m_random(seed) {}

    QString Pick(const QStringList& alphabet)
    {
        return alphabet.at(
            std::uniform_int_distribution<qsizetype>(0, alphabet.size() - 1)(m_random));
    }
    int Between(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(m_random);
    }

    // Row counts from 0 (below the empty state) to 9; every cell of the columns used is
    // drawn, the append row included.
    PinTable Table(int columns, const std::vector<std::pair<int, QStringList>>& cellAlphabets)
    {
        PinTable table(columns, Between(0, 9));
        for (int row = 1; row < table.RowCount(); ++row) {
            for (const auto& [column, alphabet] : cellAlphabets)
                table.SetCell(column, row, Pick(alphabet));
        }
        return table;
    }

private:
    std::mt19937 m_random;
};

const QStringList kSignals = {"", " ", "a", "A", "b", "clk", "CLK", "Ж", "ж"};
const QStringList kPins = {"", " ", "a1", "A1", "b2", "B2", "c3"};
const QStringList kNewPins = {"", " ", "x9", "A1"};
const QStringList kDesignators = {"DD1", "U2", ""};

TEST(Equivalence, CorrespondenceMatchesTheNestedLoop)
{
    RandomTables random(20240601);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const PinTable net = random.Table(PinTable::kNetColumns, {{1, kSignals}, {3, kPins}});
        PinTable indexed =
            random.Table(PinTable::kQsfColumns, {{1, kPins}, {2, kSignals}, {3, kNewPins}});
        PinTable looped = indexed;
        // Every other round the board's nodes beyond the table's rows take part.
        const PinTable board = random.Table(PinTable::kNetColumns, {{1, kSignals}, {3, kPins}});
        const bool withBoard = round % 2 == 1;
        const BoardBalls balls = BoardBalls::FromNetTable(board);
        CollectingSink log;
        const AssignmentCounts counts =
            CountMatchedAssignments(net, indexed, AssignmentKey::Signal);
        const CorrespondenceResult result =
            CorrespondPins(net, indexed, log, withBoard ? &balls : nullptr);
        const QStringList expectedLines =
            reference::Correspondence(net, looped, withBoard ? &board : nullptr);
        ASSERT_EQ(AllCells(indexed), AllCells(looped));
        ASSERT_EQ(log.logLines, expectedLines);
        // The correspondence counts the matches from its own index, as the count does.
        ASSERT_EQ(result.counts.assignments, counts.assignments);
        ASSERT_EQ(result.counts.matched, counts.matched);
    }
}

TEST(Equivalence, RenamingMatchesTheNestedLoop)
{
    RandomTables random(777);
    const QStringList prefixes = {"", "p_", " "};
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const PinTable net = random.Table(PinTable::kNetColumns, {{1, kSignals}, {3, kPins}});
        PinTable indexed =
            random.Table(PinTable::kQsfColumns, {{1, kPins}, {2, kSignals}, {3, kNewPins}});
        PinTable looped = indexed;
        const RenameOptions options{random.Between(0, 1) == 1, random.Pick(prefixes)};
        CollectingSink log;
        RenameQsfSignals(net, indexed, options, log);
        const QString expectedLine =
            reference::Renaming(net, looped, options.addPinName, options.pinNamePrefix);
        ASSERT_EQ(AllCells(indexed), AllCells(looped));
        ASSERT_EQ(log.logLines, QStringList{expectedLine});
    }
}

TEST(Equivalence, DuplicateCheckMatchesTheNestedLoop)
{
    RandomTables random(4242);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const PinTable net =
            random.Table(PinTable::kNetColumns, {{1, kSignals}, {2, kDesignators}});
        CollectingSink log;
        CheckDuplicateSignals(net, log);
        ASSERT_EQ(log.logLines, reference::DuplicateCheck(net));
    }
}

// Lines built from fields that tend to change on a rewrite (empty, comma, quotes) and pins
// that several rows share, so that the row-by-row path and its errors are met as well.
TEST(Equivalence, ReplacementMatchesTheRowLoop)
{
    RandomTables random(99);
    const QStringList commands = {"set_location_assignment", "#", "\"set_location_assignment\"",
                                  ""};
    const QStringList tokens = {"PIN_a1", "PIN_A1",  "PIN_b2", "PIN_", "-to",
                                "x,y",    "\"p q\"", "\"\"",   ","};
    const QStringList separators = {" ", "  ", "\t", ",", " , "};
    // A comma is written unquoted and splits the field when the line is read again; U+0000 must
    // not.
    const QStringList signalTexts = {
        "", " ", "s", "t u", "a,b", "c,", ",", "\"q\"", QString::fromUtf16(u"n\0m", 3)};
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        QStringList lines;
        const int lineCount = random.Between(0, 5);
        for (int i = 0; i < lineCount; ++i) {
            QString line = random.Pick(commands);
            if (!line.contains("set_location_assignment"))
                line += " set_location_assignment";
            for (int field = random.Between(0, 5); field > 0; --field)
                line += random.Pick(separators) + random.Pick(tokens);
            // Keeps it a location line whatever was drawn.
            if (!line.contains(" PIN_"))
                line += " PIN_";
            lines.append(random.Between(0, 4) == 0 ? QStringLiteral("# other line") : line);
        }
        const PinTable table =
            random.Table(PinTable::kQsfColumns, {{1, kPins}, {2, signalTexts}, {3, kNewPins}});

        QStringList indexed;
        QStringList looped;
        const QString indexedError =
            test::ErrorText([&] { indexed = ReplaceQsfLines(lines, table); });
        const QString loopedError =
            test::ErrorText([&] { looped = reference::Replacement(lines, table); });
        ASSERT_EQ(indexedError, loopedError) << lines.join("|").toStdString();
        ASSERT_EQ(indexed, looped) << lines.join("|").toStdString();
    }
}

} // namespace
} // namespace pinsync
