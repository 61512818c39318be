/*
 * Checks how XDC constraint text is turned into pins, I/O standards and referenced ports, and how
 * names are written back into it. The reading cases are short scripts with their expected results,
 * run by a shared checker that is given the XDC grammar; a script that cannot be read expects a
 * message with a line number instead. The writing cases encode a name for the kind of token it
 * will stand in, or build a whole assignment line, and expect no text where the name cannot be
 * written.
 */
#include "formats/xdc/XdcReader.h"
#include "formats/xdc/XdcWriter.h"

#include "../constraints/StatementForms.h"

namespace pinsync {
namespace {

using test::FormError;
using test::StatementForm;

// XDC follows Tcl, where square brackets run a command. Bus bits are therefore braced or escaped,
// yet a bare led[3] is accepted as well. Also as in Tcl, a backslash at the end of a comment
// carries the comment on to the next line, which hides the placement of "gone".
TEST(XdcReader, StatementForms)
{
    // FormError takes the same grammar as the checker. The line it expects is where the brace,
    // bracket or quote was opened and not where the text ran out: two blank lines come before the
    // open bracket, hence 3. One bad statement fails the whole script: the case with the open
    // brace lists no pins although its first line is a complete placement.
    const ConstraintGrammar& xdc = XdcGrammar();
    // The values are positional: description, script, pin by port, standard by port, ports
    // referred to by a command that gives them no pin, and the error. Fields left out are empty.
    // For standards the order of commands decides: led[0] gets LVCMOS33 and then LVCMOS18 from
    // led[*], while btn does not match and keeps the first. A pattern also holds for ports that
    // appear later, so led0 takes LVCMOS18 from the earlier led*, but led1 and ledx have later
    // settings of their own. Patterns are not listed as ports.
    const std::vector<StatementForm> forms = {
        {"a bare port", "set_property PACKAGE_PIN E3 [get_ports clk]\n", {{"clk", "E3"}}},
        {"braced, quoted and escaped bus bits",
         "set_property PACKAGE_PIN A1 [get_ports {led[0]}]\n"
         "set_property PACKAGE_PIN A2 [get_ports \"led\\[1\\]\"]\n"
         "set_property PACKAGE_PIN A3 [get_ports led\\[2\\]]\n"
         "set_property PACKAGE_PIN A4 [get_ports led[3]]\n",
         {{"led[0]", "A1"}, {"led[1]", "A2"}, {"led[2]", "A3"}, {"led[3]", "A4"}}},
        {"blanks inside the braces and a braced pin",
         "set_property PACKAGE_PIN {B2} [get_ports {  data[7]  }]\n",
         {{"data[7]", "B2"}}},
        {"-dict gives the pin and the standard; property names ignore case",
         "set_property -dict { PACKAGE_PIN H17   IOSTANDARD LVCMOS33 } [get_ports { led }]\n"
         "set_property package_pin J1 [get_ports x]\n",
         {{"led", "H17"}, {"x", "J1"}},
         {{"led", "LVCMOS33"}}},
        {"comments at the start, after a semicolon, and a commented-out assignment",
         "# header\n"
         "  # indented\n"
         "set_property PACKAGE_PIN E3 [get_ports clk]; # IO_L12P Sch=clk100mhz\n"
         "#set_property PACKAGE_PIN A1 [get_ports old]\n"
         "set_property PACKAGE_PIN F4 [get_ports rst] ;#no blank after the hash\n",
         {{"clk", "E3"}, {"rst", "F4"}}},
        {"a comment carried on by a backslash swallows the next line",
         "# note \\\nset_property PACKAGE_PIN A1 [get_ports gone]\n"
         "set_property PACKAGE_PIN A2 [get_ports kept]\n",
         {{"kept", "A2"}}},
        {"a backslash joins lines, with CR LF too",
         "set_property PACKAGE_PIN \\\n    J13 \\\r\n [get_ports {btn}]\r\n",
         {{"btn", "J13"}}},
        {"two commands on a line",
         "set_property PACKAGE_PIN A1 [get_ports a]; set_property PACKAGE_PIN B1 [get_ports b]\n",
         {{"a", "A1"}, {"b", "B1"}}},
        {"-quiet before the property, and get_ports -quiet",
         "set_property -quiet PACKAGE_PIN A1 [get_ports -quiet a]\n",
         {{"a", "A1"}}},
        {"IOSTANDARD for several ports and for a pattern; later settings win",
         "set_property PACKAGE_PIN A1 [get_ports {led[0]}]\n"
         "set_property PACKAGE_PIN A2 [get_ports {led[1]}]\n"
         "set_property IOSTANDARD LVCMOS33 [get_ports {led[0] led[1] btn}]\n"
         "set_property IOSTANDARD LVCMOS18 [get_ports {led[*]}]\n",
         {{"led[0]", "A1"}, {"led[1]", "A2"}},
         {{"led[0]", "LVCMOS18"}, {"led[1]", "LVCMOS18"}, {"btn", "LVCMOS33"}},
         {"led[0]", "led[1]", "btn"}},
        {"a pattern reaches the ports named after it; a setting of one port after it wins",
         "set_property IOSTANDARD LVCMOS18 [get_ports {led*}]\n"
         "set_property PACKAGE_PIN A1 [get_ports led0]\n"
         "set_property -dict {PACKAGE_PIN A2 IOSTANDARD LVDS} [get_ports led1]\n"
         "set_property IOSTANDARD SSTL15 [get_ports ledx]\n",
         {{"led0", "A1"}, {"led1", "A2"}},
         {{"led0", "LVCMOS18"}, {"led1", "LVDS"}, {"ledx", "SSTL15"}},
         {"ledx"}},
        {"every get_ports elsewhere is a reference, nested ones too",
         "create_clock -period 10 [get_ports clk]\n"
         "set_false_path -from [get_ports \"rst\"] -to [get_cells -hier x]\n"
         "set_output_delay -clock [get_clocks -of_objects [get_ports clk2]] 1 [get_ports q]\n",
         {},
         {},
         {"clk", "rst", "clk2", "q"}},
        {"objects other than ports are left alone",
         "set_property CFGBVS VCCO [current_design]\n"
         "set_property PACKAGE_PIN A1 [get_cells inst]\n"
         "set_property IOSTANDARD LVCMOS18 [get_ports -of_objects [get_iobanks 26]]\n",
         {}},
        {"an empty pin takes a placement away",
         "set_property PACKAGE_PIN {} [get_ports a]\n",
         {},
         {},
         {"a"}},
        {"a brace that never closes",
         "set_property PACKAGE_PIN A1 [get_ports a]\nset_property -dict {PACKAGE_PIN A2\n\n",
         {},
         {},
         {},
         FormError(xdc, 2, "the brace opened here is never closed")},
        {"a bracket that never closes",
         "\n\nset_property PACKAGE_PIN A1 [get_ports a\n",
         {},
         {},
         {},
         FormError(xdc, 3, "the bracket opened here is never closed")},
        {"a quote that never closes",
         "set_property PACKAGE_PIN A1 [get_ports \"a]\n",
         {},
         {},
         {},
         FormError(xdc, 1, "the quote opened here is never closed")},
        {"a property without objects",
         "\nset_property PACKAGE_PIN A1\n",
         {},
         {},
         {},
         FormError(xdc, 2, "set_property needs a property, a value and the objects")},
        {"PACKAGE_PIN on several ports",
         "set_property PACKAGE_PIN A1 [get_ports {a b}]\n",
         {},
         {},
         {},
         FormError(xdc, 1, "PACKAGE_PIN A1 must name exactly one port")},
        {"PACKAGE_PIN on a pattern",
         "set_property PACKAGE_PIN A1 [get_ports led*]\n",
         {},
         {},
         {},
         FormError(xdc, 1, "PACKAGE_PIN A1 must name exactly one port")},
        {"a pin from a variable",
         "set_property PACKAGE_PIN $pin [get_ports a]\n",
         {},
         {},
         {},
         FormError(xdc, 1, "the pin of PACKAGE_PIN is not written out")},
        {"a -dict list with a property and no value",
         "set_property -dict {PACKAGE_PIN A1 IOSTANDARD} [get_ports a]\n",
         {},
         {},
         {},
         FormError(xdc, 1, "the property list of -dict holds a property without a value")},
        {"text glued to a closing brace",
         "set_property PACKAGE_PIN A1 [get_ports {a}b]\n",
         {},
         {},
         {},
         FormError(xdc, 1, "a closing brace is followed by other characters")},
    };
    test::CheckStatementForms(xdc, forms);
}

TEST(XdcWriter, NamesAreWrittenAsTheirPlaceNeeds)
{
    struct Case {
        TokenQuoting quoting;
        QString value;
        std::optional<QString> text;
    };
    // Only a bare token may gain marks of its own: led[3] is put in braces. For braced and quoted
    // tokens the result is the inner text alone, unchanged inside braces and with escaped brackets
    // inside quotes, where Tcl would otherwise run them as a command. std::nullopt means that the
    // name is refused instead of being written in a form that reads back as something else.
    const std::vector<Case> cases = {
        {TokenQuoting::Bare, "clk", "clk"},
        {TokenQuoting::Bare, "led[3]", "{led[3]}"},
        {TokenQuoting::Braced, "led[3]", "led[3]"},
        {TokenQuoting::Quoted, "led[3]", "led\\[3\\]"},
        {TokenQuoting::Bare, "", std::nullopt},
        {TokenQuoting::Braced, "a b", std::nullopt},
        {TokenQuoting::Braced, "a}", std::nullopt},
        {TokenQuoting::Quoted, "a\"", std::nullopt},
        {TokenQuoting::Bare, "$x", std::nullopt},
        {TokenQuoting::Bare, "a;b", std::nullopt},
        // A bare "-x" would read as an option of get_ports.
        {TokenQuoting::Bare, "-x", "{-x}"},
        {TokenQuoting::Quoted, "-x", "-x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        // Only the quoting is set; the other fields of the token keep their defaults, so the cases
        // differ in quoting and value alone.
        Token token;
        token.quoting = c.quoting;
        EXPECT_EQ(XdcGrammar().encode(token, c.value), c.text);
    }
    // A new line treats the port like a bare token, so led[0] gets braces. A name with a blank
    // gives no line at all, since {a b} would name two ports.
    EXPECT_EQ(XdcAssignmentLine("led[0]", "H17"),
              QString("set_property PACKAGE_PIN H17 [get_ports {led[0]}]"));
    EXPECT_EQ(XdcAssignmentLine("a b", "H17"), std::nullopt);
}

} // namespace
} // namespace pinsync
