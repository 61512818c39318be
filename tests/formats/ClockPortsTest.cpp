// The clocks an assignment file declares, for the swap judge's clock rule.
#include "formats/ClockPorts.h"

#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace pinsync {
namespace {

// A QSet iterates in no fixed order, so its ports are copied to a list and sorted before they are
// compared. The expected lists must therefore be written in ascending order, as in {"a", "b",
// "c"}.
QStringList Sorted(const QSet<QString>& ports)
{
    QStringList list(ports.begin(), ports.end());
    std::sort(list.begin(), list.end());
    return list;
}

TEST(ClockPortsTest, DeclarationsOfEveryDialect)
{
    struct Case {
        const char* what;
        const char* text;
        QStringList ports;
    };
    // Each row is a whole file text with the ports it must yield, which are expected in lower
    // case: "CLK_IN" comes back as "clk_in". An empty list means that the text declares no clock
    // on a port.
    const Case cases[] = {
        {"XDC, one port",
         "create_clock -period 10.000 -name sys [get_ports sys_clk]\n",
         {"sys_clk"}},
        {"XDC, a waveform and two ports in braces",
         "create_clock -period 6.734 -name pix -waveform {0.000 3.367} [get_ports {pix_a pix_b}]\n",
         {"pix_a", "pix_b"}},
        {"XDC, a quoted port in capitals",
         "create_clock -period 5 [get_ports \"CLK_IN\"]\n",
         {"clk_in"}},
        {"XDC, a bus bit in braces", "create_clock -period 8 [get_ports {ref[0]}]\n", {"ref[0]"}},
        {"XDC, a comment after the command",
         "create_clock -period 4 [get_ports a_clk] ;# the main clock [get_ports b_clk]\n",
         {"a_clk"}},
        {"XDC, a command continued by a backslash",
         "create_clock -period 10.000 -name sys \\\r\n    [get_ports sys_clk]\n",
         {"sys_clk"}},
        {"XDC, a command commented out", "# create_clock -period 4 [get_ports old_clk]\n", {}},
        {"XDC, a clock on a pin, not a port",
         "create_clock -period 4 -name gen [get_pins pll/clkout0]\n",
         {}},
        {"XDC, pins placed, no clock", "set_property PACKAGE_PIN E3 [get_ports clk]\n", {}},
        {"LPF, quoted", "FREQUENCY PORT \"clk25\" 25.0 MHZ;\n", {"clk25"}},
        {"LPF, bare and in lower case", "frequency port clk50 50 MHZ;\n", {"clk50"}},
        {"LPF, a net is no port", "FREQUENCY NET \"clk_net\" 25.0 MHZ;\n", {}},
        {"LPF, commented out", "// FREQUENCY PORT \"old\" 10.0 MHZ;\n", {}},
        {"PCF", "set_io clk12 35\nset_frequency clk12 12\n", {"clk12"}},
        {"Windows line ends and several declarations",
         "create_clock -period 10 [get_ports a]\r\nFREQUENCY PORT \"b\" 1 MHZ;\r\n"
         "set_frequency c 12\r\n",
         {"a", "b", "c"}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        // The trace names the row in a failure; since the check below does not stop the loop, one
        // run reports each failing dialect.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Sorted(DeclaredClockPorts(QString::fromUtf8(c.text))), c.ports);
    }
}

TEST(ClockPortsTest, AFileThatCannotBeReadDeclaresNone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The new folder is empty, so the file is sure to be absent. An unreadable file must give an
    // empty set and not an exception, which would fail the test here.
    EXPECT_TRUE(LoadDeclaredClockPorts(dir.filePath(QStringLiteral("missing.xdc"))).isEmpty());
    const QString path = dir.filePath(QStringLiteral("top.xdc"));
    // The same loader then reads a real file from the same folder, so a loader that returned an
    // empty set for every path could not pass.
    test::WriteBytes(path, "create_clock -period 10 [get_ports sys_clk]\n");
    EXPECT_EQ(Sorted(LoadDeclaredClockPorts(path)), QStringList({"sys_clk"}));
}

} // namespace
} // namespace pinsync
