#include "formats/constraints/ConstraintFile.h"
#include "formats/constraints/ConstraintTable.h"
#include "formats/pcf/PcfWriter.h"

#include "TableBuilders.h"
#include "TestSupport.h"

namespace pinsync {
namespace {

using test::MakeQsfTable;
using test::QsfRow;

// The pairing rules, on the simplest dialect: a statement a line.
TEST(PlanReplacement, PairsAssignmentsWithRowsAsTheQsfReplacementDoes)
{
    struct Case {
        const char* what;
        QString text;
        std::vector<QsfRow> rows; // pin, signal, New Pin
        bool renameEverywhere;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"a New Pin replaces the pin, even when the signal changed too",
         "set_io a 1\n",
         {{"1", "b", "7"}},
         false,
         "set_io a 7\n"},
        {"a single blank New Pin counts as empty: the signal follows the row with the pin",
         "set_io a 1\n",
         {{"1", "b", " "}},
         false,
         "set_io b 1\n"},
        {"the paired row decides when it carries the assignment's pin, aliases included",
         "set_io a p1\nset_io b p1\n",
         {{"p1", "x"}, {"p1", "y"}},
         false,
         "set_io x p1\nset_io y p1\n"},
        {"otherwise the last row with the pin decides; pins compare with letter case",
         "set_io a p1\nset_io c P1\n",
         {{"P1", "c"}, {"p1", "x"}, {"p1", "y"}},
         false,
         "set_io y p1\nset_io c P1\n"},
        {"assignments past the table's rows still take their signal from it",
         "set_io a 1\nset_io b 2\nset_io c 3\n",
         {{"1", "a", "4"}, {"3", "z"}},
         false,
         "set_io a 4\nset_io b 2\nset_io z 3\n"},
        {"unchanged tokens are not rewritten, not even re-quoted",
         "set_io \"a\"   1 # note\n",
         {{"1", "a"}},
         false,
         "set_io \"a\"   1 # note\n"},
        {"references follow only with the option",
         "set_io a 1\nset_frequency a 12\n",
         {{"1", "b"}},
         false,
         "set_io b 1\nset_frequency a 12\n"},
        {"with the option the references follow",
         "set_io a 1\nset_frequency a 12\n",
         {{"1", "b"}},
         true,
         "set_io b 1\nset_frequency b 12\n"},
        {"the last assignment of a signal decides how its references are renamed",
         "set_frequency a 12\nset_io a 1\nset_io a 2\n",
         {{"1", "b"}, {"2", "a"}},
         true,
         "set_frequency a 12\nset_io b 1\nset_io a 2\n"},
        {"a renaming after an assignment that keeps the name is the last word",
         "set_io a 1\nset_io a 2\nset_frequency a 12\n",
         {{"1", "a"}, {"2", "b"}},
         true,
         "set_io a 1\nset_io b 2\nset_frequency b 12\n"},
        {"of two renamings the later one names the references",
         "set_io a 1\nset_frequency a 12\nset_io a 2\n",
         {{"1", "b"}, {"2", "c"}},
         true,
         "set_io b 1\nset_frequency c 12\nset_io c 2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReplaceConstraintText(PcfGrammar(), c.text, "in.pcf", MakeQsfTable(c.rows),
                                        {c.renameEverywhere}, "out.pcf"),
                  c.expected);
    }
}

TEST(ApplyEdits, KeepsEveryOtherCharacter)
{
    EXPECT_EQ(ApplyEdits(u"ab cd ef", {{6, 8, "XYZ"}, {0, 2, ""}, {3, 3, "+"}}), " +cd XYZ");
    // An edit reaching back over another one is left out rather than garbling the text.
    EXPECT_EQ(ApplyEdits(u"abcdef", {{1, 4, "X"}, {2, 3, "Y"}}), "aXef");
    EXPECT_EQ(ApplyEdits(u"abc", {{2, 9, "X"}}), "abc");
}

TEST(MatchesPattern, StarAndQuestionMark)
{
    const std::vector<std::tuple<QString, QString, bool>> cases = {
        {"led[3]", "led[*]", true},
        {"led[3]", "led*", true},
        {"led", "led*", true},
        {"led[3]", "led[?]", true},
        {"led[13]", "led[?]", false},
        {"xled", "led*", false},
        {"a", "*", true},
        {"", "*", true},
        {"abcabd", "*ab?", true},
        {"ab", "a", false},
        {"aXbXc", "a*b*c", true},
        {"aXbX", "a*b*c", false},
    };
    for (const auto& [name, pattern, matches] : cases) {
        SCOPED_TRACE((name + " " + pattern).toStdString());
        EXPECT_EQ(MatchesPattern(name, pattern), matches);
    }
}

TEST(SignalAsRead, DeleteSkobkiTakesTheFirstPairOnly)
{
    EXPECT_EQ(SignalAsRead("mem[1][2]", {true}), "mem1[2]");
    EXPECT_EQ(SignalAsRead("mem[1][2]", {false}), "mem[1][2]");
    // The option applies to the rows and to the I/O standards alike.
    PinTable table = test::EmptyQsfTable();
    const IoStandards standards = ReadConstraintText(
        PcfGrammar(), u"set_io -io_std SB_LVCMOS led[0] 1\n", "in.pcf", {true}, table);
    EXPECT_EQ(table.Cell(2, 1), "led0");
    EXPECT_EQ(standards.value("led0"), "SB_LVCMOS");
}

} // namespace
} // namespace pinsync
