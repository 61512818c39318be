#include "formats/pcf/PcfReader.h"
#include "formats/pcf/PcfWriter.h"

#include "../constraints/StatementForms.h"

namespace pinsync {
namespace {

using test::FormError;
using test::StatementForm;

TEST(PcfReader, StatementForms)
{
    const ConstraintGrammar& pcf = PcfGrammar();
    const std::vector<StatementForm> forms = {
        {"a port and a pin", "set_io clk 35\n", {{"clk", "35"}}},
        {"options before the port, with and without values",
         "set_io -nowarn -pullup yes -pullup_resistor 10K btn 10\n"
         "set_io --warn-no-port led 37\n",
         {{"btn", "10"}, {"led", "37"}}},
        {"-io_std before the port or after the pin gives the standard",
         "set_io -io_std SB_LVCMOS a 1\nset_io b 2 -io_std SB_LVDS_INPUT\n",
         {{"a", "1"}, {"b", "2"}},
         {{"a", "SB_LVCMOS"}, {"b", "SB_LVDS_INPUT"}}},
        {"bus bits bare and quoted; tabs and blanks",
         "set_io\tled[0]  11\nset_io \"led[1]\" 12\n",
         {{"led[0]", "11"}, {"led[1]", "12"}}},
        {"comments anywhere; a line without a break at the end",
         "# header\nset_io a 1 # after\n#set_io old 2\nset_io b 3",
         {{"a", "1"}, {"b", "3"}}},
        {"CR LF and lone CR line ends",
         "set_io a 1\r\nset_io b 2\rset_io c 3\r\n",
         {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"set_frequency names a net; other statements are left alone",
         "set_frequency clk 12\nldl_set x\n",
         {},
         {},
         {"clk"}},
        {"set_io without a pin",
         "set_io a 1\n\nset_io -nowarn b\n",
         {},
         {},
         {},
         FormError(pcf, 3, "set_io needs a port and a pin")},
        {"an option without its value",
         "set_io a 1 -io_std\n",
         {},
         {},
         {},
         FormError(pcf, 1, "the option -io_std has no value")},
    };
    test::CheckStatementForms(pcf, forms);
}

TEST(PcfWriter, AssignmentLineAndWords)
{
    EXPECT_EQ(PcfAssignmentLine("led[0]", "11"), QString("set_io led[0] 11"));
    EXPECT_EQ(PcfAssignmentLine("a b", "11"), std::nullopt);
    EXPECT_EQ(PcfAssignmentLine("a#b", "11"), std::nullopt);
    Token quoted;
    quoted.quoting = TokenQuoting::Quoted;
    EXPECT_EQ(PcfGrammar().encode(quoted, "a b"), QString("a b"));
    // A lone "=" read as a name (set_io le=x 1) is a word with no blank beside it: a bare
    // value put there would join its neighbours, and PCF keeps bare words bare.
    Token equals;
    equals.value = "=";
    EXPECT_EQ(EncodeStatementWord(equals, "7", kPcfRules), QString("\"7\""));
    EXPECT_EQ(PcfGrammar().encode(equals, "7"), std::nullopt);
    // A bare value starting with "-" would read back as an option; a lone "-" would not.
    EXPECT_EQ(PcfGrammar().encode(Token{}, "-@"), std::nullopt);
    EXPECT_EQ(PcfGrammar().encode(Token{}, "-"), QString("-"));
    EXPECT_EQ(PcfGrammar().encode(quoted, "-@"), QString("-@"));
    EXPECT_EQ(PcfAssignmentLine("-a", "11"), std::nullopt);
}

// Moving the quoted pin "-@" of the second line into the bare place of the first would
// make that line read as set_io with an option and no pin: the new file is refused.
TEST(PcfReplacement, RefusesAPinThatWouldReadAsAnOption)
{
    const PinTable table = test::MakeQsfTable({{"l68", "-", "-@"}, {"-@", "l", "l68"}});
    const UserError error = test::ErrorOf([&] {
        ReplaceConstraintText(PcfGrammar(), u"set_io - l68\nset_io l \"-@\"\n", "in.pcf", table, {},
                              "out.pcf");
    });
    EXPECT_TRUE(error.text().contains("Line 1: the pin \"-@\" cannot be written in a PCF file"))
        << error.text().toStdString();
}

} // namespace
} // namespace pinsync
