#include "formats/lpf/LpfReader.h"
#include "formats/lpf/LpfWriter.h"

#include "../constraints/StatementForms.h"

namespace pinsync {
namespace {

using test::FormError;
using test::StatementForm;

TEST(LpfReader, StatementForms)
{
    const ConstraintGrammar& lpf = LpfGrammar();
    const std::vector<StatementForm> forms = {
        {"quoted name and site", "LOCATE COMP \"clk\" SITE \"G2\";\n", {{"clk", "G2"}}},
        {"bare name and site, lower-case keywords, blanks before the semicolon",
         "locate comp uart_tx site L4 ;\n",
         {{"uart_tx", "L4"}}},
        {"a bus bit, a statement over two lines",
         "LOCATE COMP \"led[7]\"\n       SITE \"H3\";\n",
         {{"led[7]", "H3"}}},
        {"two statements on a line",
         "LOCATE COMP \"a\" SITE \"A1\";LOCATE COMP \"b\" SITE \"B1\";",
         {{"a", "A1"}, {"b", "B1"}}},
        {"comments: whole lines, after a statement, inside one, commented-out assignments",
         "# header\n"
         "LOCATE COMP \"a\" SITE \"A1\"; # FPGA transmits\n"
         "LOCATE COMP \"b\" // the site follows\n SITE \"B1\";\n"
         "#LOCATE COMP \"old\" SITE \"C1\";\n"
         "// LOCATE COMP \"old2\" SITE \"C2\";\n",
         {{"a", "A1"}, {"b", "B1"}}},
        {"a semicolon and a hash inside quotes belong to the name",
         "LOCATE COMP \"a;b#c\" SITE \"A1\";\n",
         {{"a;b#c", "A1"}}},
        {"IO_TYPE from IOBUF, blanks around =, ALLPORTS for every port, later wins",
         "IOBUF ALLPORTS IO_TYPE=LVCMOS33;\n"
         "LOCATE COMP \"a\" SITE \"A1\";\n"
         "LOCATE COMP \"b\" SITE \"B1\";\n"
         "IOBUF  PORT \"b\" PULLMODE=UP IO_TYPE = LVCMOS18 DRIVE=4;\n",
         {{"a", "A1"}, {"b", "B1"}},
         {{"a", "LVCMOS33"}, {"b", "LVCMOS18"}},
         {"b"}},
        {"other statements are left alone; PORT and COMP names are references",
         "BLOCK RESETPATHS;\n"
         "SYSCONFIG CONFIG_IOVOLTAGE=3.3 COMPRESS_CONFIG=ON;\n"
         "FREQUENCY PORT \"clk\" 25 MHZ;\n"
         "LOCATE COMP \"ram\" BANK 3;\n",
         {},
         {},
         {"clk", "ram"}},
        {"a statement not ended by a semicolon",
         "LOCATE COMP \"a\" SITE \"A1\";\n\nLOCATE COMP \"b\" SITE \"B1\"\n",
         {},
         {},
         {},
         FormError(lpf, 3, "the statement that starts here is not ended by \";\"")},
        {"a quote that does not close on its line",
         "LOCATE COMP \"a\" SITE \"A1\";\nLOCATE COMP \"b\" SITE \"B1;\n",
         {},
         {},
         {},
         FormError(lpf, 2, "the quote opened here is never closed")},
        {"SITE without a site",
         "LOCATE COMP \"a\"\n SITE ;\n",
         {},
         {},
         {},
         FormError(lpf, 2, "SITE is not followed by a site")},
        {"LOCATE COMP without a name",
         "LOCATE COMP;\n",
         {},
         {},
         {},
         FormError(lpf, 1, "LOCATE COMP names no port")},
    };
    test::CheckStatementForms(lpf, forms);
}

TEST(LpfWriter, AssignmentLineAndQuoting)
{
    EXPECT_EQ(LpfAssignmentLine("led[0]", "B2"), QString("LOCATE COMP \"led[0]\" SITE \"B2\";"));
    EXPECT_EQ(LpfAssignmentLine("a\"b", "B2"), std::nullopt);
    Token bare;
    EXPECT_EQ(LpfGrammar().encode(bare, "L4"), QString("L4"));
    EXPECT_EQ(LpfGrammar().encode(bare, "a b"), QString("\"a b\""));
    EXPECT_EQ(LpfGrammar().encode(bare, "a#b"), std::nullopt);
}

} // namespace
} // namespace pinsync
