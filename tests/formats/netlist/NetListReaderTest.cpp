// Dialect recognition, the read into a copy, and the small rules the readers share.
#include "formats/netlist/NetListReader.h"
#include "core/UserError.h"
#include "formats/netlist/AllegroNetList.h"
#include "formats/netlist/KiCadNetList.h"
#include "formats/netlist/NetTableWriter.h"

#include "NetListTestSupport.h"

namespace pinsync {
namespace {

TEST(DetectNetListDialect, FirstNonBlankLineDecides)
{
    using D = NetListDialect;
    const std::vector<std::pair<QStringList, D>> cases = {
        {{"", "  ", "(export (version D)"}, D::KiCad},
        {{"(export (version \"E\")"}, D::KiCad},
        {{"(export"}, D::KiCad},
        {{"( { EESchema Netlist Version 1.1 created 8/15/2019 }"}, D::OrcadPcb2},
        {{"({ OrCAD/PCB II Netlist Format 2000 Time Stamp - }"}, D::OrcadPcb2},
        {{"FILE_TYPE = EXPANDEDNETLIST;"}, D::Allegro},
        {{"FILE_TYPE=EXPANDEDNETLIST;"}, D::Allegro},
        {{"$PACKAGES"}, D::Telesis},
        {{"\t$NETS"}, D::Telesis},
        {{"*PADS-PCB*"}, D::Pads},
        {{"*PADS2000*"}, D::Pads},
        {{"PARTS LIST"}, D::Cadnetix},
        {{"NET LIST"}, D::Cadnetix},
        // Tango, and everything no dialect claims
        {{"[", "U1", "]"}, D::Tango},
        {{"(", "CLK", "U1-A1", ")"}, D::Tango},
        {{"# d2cad netlist", "(", "N", ")"}, D::Tango},
        {{"(exporter"}, D::Tango},
        {{"FILE_TYPE = FLATNETLIST;"}, D::Tango},
        {{"$PACKAGESX"}, D::Tango},
        {{"*PART*"}, D::Tango},
        {{"PARTS LIST:"}, D::Tango},
        {{"", "", ""}, D::Tango},
        {{}, D::Tango},
        // only the first non-blank line counts
        {{"garbage", "(export (version D)"}, D::Tango},
    };
    for (const auto& [lines, dialect] : cases) {
        SCOPED_TRACE(lines.join(u'|').toStdString());
        EXPECT_EQ(DetectNetListDialect(lines), dialect);
    }
}

// A successful read appends after the rows the table holds and numbers them on.
TEST(ReadNetList, AppendsAfterTheRowsThere)
{
    PinTable table = test::EmptyNetTable();
    const NetListOptions options = test::AllNodes();
    EXPECT_EQ(
        ReadNetList({"*PADS-PCB*", "*NET*", "*SIGNAL* A", "U1.1", "*END*"}, "a", options, table),
        QStringLiteral("1"));
    EXPECT_EQ(ReadNetList({"NET LIST", "NODENAME B $", " U2 7", "EOS"}, "b", options, table),
              QStringLiteral("2"));
    const std::vector<QStringList> expected = {{"1", "A", "U1", "1", "", "", ""},
                                               {"2", "B", "U2", "7", "", "", ""}};
    EXPECT_EQ(test::DataRows(table), expected);
    EXPECT_EQ(table.RowCount(), 4);
}

// Tango keeps its own failure: the rows read before the error stay.
TEST(ReadNetList, TangoKeepsRowsBeforeItsError)
{
    PinTable table = test::EmptyNetTable();
    const UserError error = test::ErrorOf([&] {
        ReadNetList({"(", "A", "U1-1", ")", "(", "B", "U1-2"}, "t", test::AllNodes(), table);
    });
    EXPECT_EQ(error.text(), QStringLiteral("List index out of bounds (7)"));
    EXPECT_EQ(table.RowCount(), 4);
}

TEST(NetTableWriter, ShownNameStripsTheSheetPathThenDeletes)
{
    struct Case {
        QString name;
        bool strip;
        bool deleteSubStrings;
        QString shown;
    };
    const std::vector<Case> cases = {
        {"/FPGA/DDR3_A0", true, false, "DDR3_A0"},
        {"/FPGA/DDR3_A0", false, false, "/FPGA/DDR3_A0"},
        {"/DDR3_A0", true, false, "DDR3_A0"},
        {"/a/b/c/FPGA_CLK", true, true, "CLK"},
        // the sheet path goes first: the deletion list no longer finds "/FPGA"
        {"/FPGA/FPGA_CLK", true, true, "CLK"},
        {"/FPGA/FPGA_CLK", false, true, "/CLK"},
        {"D+/D-", true, false, "D+/D-"},   // not a hierarchical name
        {"/FPGA/", true, false, "/FPGA/"}, // nothing after the path: kept whole
        {"", true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        NetListOptions options;
        options.stripSheetPath = c.strip;
        options.deleteSubStrings = c.deleteSubStrings;
        options.deletionList = {QStringLiteral("/FPGA"), QStringLiteral("FPGA_")};
        EXPECT_EQ(NetTableWriter::ShownName(c.name, options), c.shown);
    }
}

// A parts-list text whose footprint ran into the designator: the designator takes the part
// of the first such text ending in it; a part given for the designator itself comes first.
TEST(NetTableWriter, GluedDesignatorTakesThePartOfTheFirstTextEndingInIt)
{
    PinTable table = test::EmptyNetTable();
    const NetListOptions options = test::AllNodes();
    NetTableWriter writer(options, table);
    writer.AddPartOfTail(u"HOLE_PLATED_3.2MMH1", u"HOLE");
    writer.AddPartOfTail(u"PAD_2MMH1", u"PAD");
    writer.AddPart(u"MH1", u"MOUNT");
    writer.BeginNet(u"GND");
    for (const char16_t* designator : {u"H1", u"MH1", u"PAD_2MMH1", u"Q1", u"H1"})
        writer.AddNode(designator, u"1");
    EXPECT_EQ(test::Column(table, 4), (QStringList{"HOLE", "MOUNT", "", "", "HOLE", ""}));
}

TEST(KiCadPinTypeWord, MapsTheDirectionsTheBlockDiagramReads)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"input", "Input"},
        {"output", "Output"},
        {"bidirectional", "Bidir"},
        {"tri_state", "Bidir"},
        {"input+no_connect", "Input"},
        {"passive", ""},
        {"power_in", ""},
        {"power_out", ""},
        {"open_collector", ""},
        {"open_emitter", ""},
        {"unspecified", ""},
        {"free", ""},
        {"no_connect", ""},
        {"Input", ""},
        {"", ""},
    };
    for (const auto& [type, word] : cases)
        EXPECT_EQ(KiCadPinTypeWord(type).toString(), word) << type.toStdString();
}

TEST(AllegroPartOfPath, PartBetweenLibraryAndView)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {" '@MOTOR.SCHEMATIC1(SCH_1):INS1403@CORE.TMS320F28027PT.NORMAL(CHIPS)':",
         "TMS320F28027PT"},
        {" '@A.B(SCH_1):INS2510@DISCRETE.CAP NP.NORMAL(CHIPS)':", "CAP NP"},
        {" '@A.B(SCH_1):INS1@MEMORY.W25Q32.V.1.NORMAL(CHIPS)':", "W25Q32.V.1"},
        {" '@A.B(SCH_1):INS1@PART':", "PART"},
        {" 'GPIO37(TDO)':;", ""},
        {" C_SIGNAL='@a.b(sch_1):tdo';", ""},
        {"", ""},
    };
    for (const auto& [line, part] : cases)
        EXPECT_EQ(AllegroPartOfPath(line).toString(), part) << line.toStdString();
}

} // namespace
} // namespace pinsync
