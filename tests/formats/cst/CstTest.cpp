#include "formats/cst/CstReader.h"
#include "formats/cst/CstWriter.h"

#include "../constraints/StatementForms.h"

namespace pinsync {
namespace {

using test::FormError;
using test::StatementForm;

TEST(CstReader, StatementForms)
{
    const ConstraintGrammar& cst = CstGrammar();
    const std::vector<StatementForm> forms = {
        {"a quoted port", "IO_LOC \"clk\" 52;\n", {{"clk", "52"}}},
        {"a bare port, a bus bit, a statement over lines",
         "IO_LOC uart_tx 17;\nIO_LOC \"led[0]\"\n  10 ;\n",
         {{"uart_tx", "17"}, {"led[0]", "10"}}},
        {"a differential pair's two sites are one pin",
         "IO_LOC \"tmds_clk_p\" 33,34;\n",
         {{"tmds_clk_p", "33,34"}}},
        {"comments: whole lines, after a statement, commented-out assignments",
         "// header\nIO_LOC \"a\" 1; // LED\n//IO_LOC \"old\" 2;\nIO_LOC \"b\" // inside\n 3;\n",
         {{"a", "1"}, {"b", "3"}}},
        {"IO_TYPE from IO_PORT, blanks around =; IO_PORT names are references",
         "IO_LOC \"a\" 1;\nIO_PORT \"a\" IO_TYPE = LVCMOS18 PULL_MODE=UP;\n"
         "IO_PORT \"b\" DRIVE=8 IO_TYPE=LVCMOS33;\n",
         {{"a", "1"}},
         {{"a", "LVCMOS18"}, {"b", "LVCMOS33"}},
         {"a", "b"}},
        {"other statements are left alone",
         "INS_LOC \"u1\" R2C3[0];\nCLOCK_LOC \"clk\" BUFG;\n",
         {}},
        {"IO_LOC without a location",
         "IO_LOC \"a\" 1;\nIO_LOC \"b\";\n",
         {},
         {},
         {},
         FormError(cst, 2, "IO_LOC needs a port and a location")},
        {"a statement not ended",
         "IO_LOC \"a\" 1;\n\nIO_LOC \"b\" 2\n// the end\n",
         {},
         {},
         {},
         FormError(cst, 3, "the statement that starts here is not ended by \";\"")},
        {"IO_PORT without a port",
         "IO_PORT;\n",
         {},
         {},
         {},
         FormError(cst, 1, "IO_PORT names no port")},
    };
    test::CheckStatementForms(cst, forms);
}

TEST(CstWriter, AssignmentLine)
{
    EXPECT_EQ(CstAssignmentLine("led[0]", "10"), QString("IO_LOC \"led[0]\" 10;"));
    EXPECT_EQ(CstAssignmentLine("a", "1 2"), QString("IO_LOC \"a\" \"1 2\";"));
    EXPECT_EQ(CstAssignmentLine("a//b", "10"), std::nullopt);
    // A bare pin may stand right before a comment (11// note): a "/" at either end of what
    // replaces it is quoted, so the comment starts where it did.
    const Token bare;
    EXPECT_EQ(CstGrammar().encode(bare, "11/"), QString("\"11/\""));
    EXPECT_EQ(CstGrammar().encode(bare, "/11"), QString("\"/11\""));
    EXPECT_EQ(CstGrammar().encode(bare, "1/1"), QString("1/1"));
}

} // namespace
} // namespace pinsync
