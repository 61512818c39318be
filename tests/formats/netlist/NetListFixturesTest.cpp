// Fixtures written for each dialect, read into the whole net table: names with blanks,
// quotes and escapes, continued lines, unnamed nets, unconnected pins, parts and pin types.
#include "formats/netlist/NetListReader.h"

#include "NetListTestSupport.h"

namespace pinsync {
namespace {

using test::DataRows;
using test::ReadFixture;

struct FixtureCase {
    const char* name;
    const char* file;
    NetListDialect dialect;
    std::vector<QStringList> rows; // with the filter "U1" (U10 matches it too), every node
};

class NetListFixture : public testing::TestWithParam<FixtureCase> {};

TEST_P(NetListFixture, ReadsEveryRow)
{
    const FixtureCase& c = GetParam();
    const QStringList lines = LoadLines(test::DataPath(c.file)).lines;
    EXPECT_EQ(DetectNetListDialect(lines), c.dialect);
    NetListOptions options;
    options.designatorFilter = QStringLiteral("U1");
    options.withoutRepeats = false;
    const PinTable table = ReadFixture(c.file, options);
    EXPECT_EQ(DataRows(table), c.rows);
    EXPECT_EQ(table.Cell(1, 0), QStringLiteral("Signal ")) << "header untouched";
}

const QString kFpga = QStringLiteral("EP4CE22F17C8");

INSTANTIATE_TEST_SUITE_P(
    Dialects, NetListFixture,
    testing::Values(
        FixtureCase{"KiCadE",
                    "netlist/kicad_e_quoted.net",
                    NetListDialect::KiCad,
                    {
                        {"1", "/FPGA/DDR3_A0", "U1", "B11", kFpga, "IO_B11", "Bidir"},
                        {"2", "/FPGA/LED out 1", "U1", "C2", kFpga, "IO, DIFFIO_L1n", "Output"},
                        {"3", "CLK \"50\" \\ MHz", "U1", "E1", kFpga, "CLK1", "Input"},
                        {"4", "Net-(R28-Pad2)", "U10", "5", "W25Q32 \"flash\"", "DI(IO0)", "Input"},
                        // KiCad marks the type of an unconnected pin; its direction stays.
                        {"5", "unconnected-(U1-IO-PadA1)", "U1", "A1", kFpga, "IO", "Bidir"},
                        {"6", "GND", "U1", "A16", kFpga, "GND", ""},
                        {"7", "GND", "U1", "T1", kFpga, "GND", ""},
                        {"8", "GND", "U10", "4", "W25Q32 \"flash\"", "GND", ""},
                        {"9", "/FPGA/nCEO", "U1", "M9", kFpga, "nCEO", "Bidir"},
                        {"10", "/FPGA/nCEO", "U1", "M10", kFpga, "nSTATUS", ""},
                    }},
        FixtureCase{"Allegro",
                    "netlist/allegro_pstxnet.dat",
                    NetListDialect::Allegro,
                    {
                        {"1", "DDR3_A0", "U1", "B11", kFpga, "", ""},
                        {"2", "LED OUT 1", "U1", "C2", kFpga, "", ""},
                        {"3", "CLK'50", "U1", "E1", kFpga, "", ""},
                        {"4", "N01234", "U10", "5", "W25Q32.V.1", "", ""},
                        {"5", "GND", "U1", "A16", kFpga, "", ""},
                        {"6", "GND", "U1", "T1", kFpga, "", ""},
                        {"7", "GND", "U10", "4", "W25Q32.V.1", "", ""},
                    }},
        FixtureCase{"Telesis",
                    "netlist/telesis_continued_lines.net",
                    NetListDialect::Telesis,
                    {
                        {"1", "DDR3_A0", "U1", "B11", kFpga, "", ""},
                        {"2", "LED OUT 1", "U1", "C2", kFpga, "", ""},
                        {"3", "CLK'50", "U1", "E1", kFpga, "", ""},
                        {"4", "N01234", "U10", "5", "W25Q32 FLASH", "", ""},
                        {"5", "GND", "U1", "A16", kFpga, "", ""},
                        {"6", "GND", "U1", "T1", kFpga, "", ""},
                        {"7", "GND", "U10", "4", "W25Q32 FLASH", "", ""},
                    }},
        FixtureCase{"Pads",
                    "netlist/pads_quoted_names.asc",
                    NetListDialect::Pads,
                    {
                        {"1", "DDR3_A0", "U1", "B11", kFpga, "", ""},
                        {"2", "LED OUT 1", "U1", "C2", kFpga, "", ""},
                        {"3", "$$$1234", "U10", "5", "W25Q32", "", ""},
                        {"4", "GND", "U1", "A16", kFpga, "", ""},
                        {"5", "GND", "U1", "T1", kFpga, "", ""},
                        {"6", "GND", "U10", "4", "W25Q32", "", ""},
                    }}),
    [](const testing::TestParamInfo<FixtureCase>& info) { return std::string(info.param.name); });

// The nodes of other parts reach the table too, with their parts: every designator of a
// continued line, a value-less package, a node quoted whole.
TEST(TelesisNetList, ContinuedLinesCarryEveryNode)
{
    const PinTable table =
        ReadFixture(QStringLiteral("netlist/telesis_continued_lines.net"), test::AllNodes());
    const std::vector<QStringList> rows = DataRows(table);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0], (QStringList{"1", "DDR3_A0", "R28", "1", "10K", "", ""}));
    EXPECT_EQ(rows[3], (QStringList{"4", "LED OUT 1", "J1", "3", "HEADER 20X2", "", ""}));
    EXPECT_EQ(rows[10], (QStringList{"11", "GND", "R30", "2", "10K", "", ""}));
}

// A name's sheet path goes when the option is on, before the deletion list acts; names
// without a sheet path stay.
TEST(KiCadNetList, SheetPathIsStrippedOnRequest)
{
    NetListOptions options;
    options.designatorFilter = QStringLiteral("U1");
    options.equalDesignator = true;
    options.stripSheetPath = true;
    options.deleteSubStrings = true;
    options.deletionList = {QStringLiteral("/FPGA"), QStringLiteral("DDR3_")};
    QStringList names;
    for (const QStringList& row : DataRows(ReadFixture("netlist/kicad_e_quoted.net", options)))
        names.append(row.at(1));
    EXPECT_EQ(names, (QStringList{"A0", "LED out 1", "CLK \"50\" \\ MHz",
                                  "unconnected-(U1-IO-PadA1)", "GND", "nCEO"}));
}

} // namespace
} // namespace pinsync
