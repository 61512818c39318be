#include "formats/pdc/PdcReader.h"
#include "formats/pdc/PdcWriter.h"

#include "../constraints/StatementForms.h"

namespace pinsync {
namespace {

using test::FormError;
using test::StatementForm;

TEST(PdcReader, StatementForms)
{
    const ConstraintGrammar& pdc = PdcGrammar();
    const std::vector<StatementForm> forms = {
        {"the port first, options in any order, names in any letter case",
         "set_io clk -pinname A1 -fixed true -iostd LVCMOS33 -DIRECTION INPUT\n"
         "set_io rst -DIRECTION INPUT -PINNAME B1 -IOSTD LVCMOS25\n",
         {{"clk", "A1"}, {"rst", "B1"}},
         {{"clk", "LVCMOS33"}, {"rst", "LVCMOS25"}}},
        {"-port_name and -pin_name; PolarFire's -io_std",
         "set_io -port_name btn -pin_name D6 -fixed true -io_std LVCMOS18\n",
         {{"btn", "D6"}},
         {{"btn", "LVCMOS18"}}},
        {"braced, quoted and escaped bus bits",
         "set_io {led[0]} -pinname B2\nset_io \"led\\[1\\]\" -pinname C2\n"
         "set_io led\\[2\\] -pinname D2\n",
         {{"led[0]", "B2"}, {"led[1]", "C2"}, {"led[2]", "D2"}}},
        {"comments and a backslash joining lines",
         "# header\nset_io a \\\n    -pinname A1 ;# after\n#set_io old -pinname Z9\n",
         {{"a", "A1"}}},
        {"set_io without a pin names the port for its settings",
         "set_io a -pinname A1\nset_io a -RES_PULL Up -iostd LVCMOS18\n",
         {{"a", "A1"}},
         {{"a", "LVCMOS18"}},
         {"a"}},
        {"other commands are left alone",
         "set_iobank Bank1 -vcci 3.30\nreserve -pinname \"A2\"\n",
         {}},
        {"an option without its value",
         "set_io a -pinname A1\nset_io b -pinname\n",
         {},
         {},
         {},
         FormError(pdc, 2, "the option -pinname has no value")},
        {"set_io without a port",
         "\nset_io -pinname A1\n",
         {},
         {},
         {},
         FormError(pdc, 2, "set_io names no port")},
        {"a brace that never closes",
         "set_io {a -pinname A1\n",
         {},
         {},
         {},
         FormError(pdc, 1, "the brace opened here is never closed")},
    };
    test::CheckStatementForms(pdc, forms);
}

TEST(PdcWriter, AssignmentLine)
{
    EXPECT_EQ(PdcAssignmentLine("led[0]", "B2"),
              QString("set_io -port_name {led[0]} -pin_name B2 -fixed true"));
    EXPECT_EQ(PdcAssignmentLine("clk", "A1"),
              QString("set_io -port_name clk -pin_name A1 -fixed true"));
    EXPECT_EQ(PdcAssignmentLine("a{", "A1"), std::nullopt);
}

} // namespace
} // namespace pinsync
