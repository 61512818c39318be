// Dialect recognition, the read into a copy, and the small rules the readers share.
#include "formats/netlist/NetListReader.h"
#include "core/UserError.h"
#include "formats/netlist/AllegroNetList.h"
#include "formats/netlist/KiCadNetList.h"
#include "formats/netlist/NetTableWriter.h"

#include "BoardWriters.h"
#include "NetListTestSupport.h"

#include <QTemporaryDir>

#include <functional>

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

// What a read left: the row-count text and the table, or the error with its place.
struct ReadResult {
    QString count;
    PinTable table = test::EmptyNetTable();
    QString error;
};

ReadResult ResultOf(const std::function<QString(PinTable&)>& read)
{
    ReadResult result;
    if (const std::optional<UserError> error =
            test::ThrownError([&] { result.count = read(result.table); }))
        result.error = error->PlacedText();
    return result;
}

// Where two tables first differ, empty when they are alike cell for cell.
std::string FirstDifference(const PinTable& a, const PinTable& b)
{
    if (a.RowCount() != b.RowCount() || a.ColCount() != b.ColCount())
        return "rows " + std::to_string(a.RowCount()) + " and " + std::to_string(b.RowCount());
    for (int row = 0; row < a.RowCount(); ++row) {
        for (int col = 0; col < a.ColCount(); ++col) {
            if (a.CellView(col, row) != b.CellView(col, row))
                return "row " + std::to_string(row) + ": " + a.Cell(col, row).toStdString()
                       + " and " + b.Cell(col, row).toStdString();
        }
    }
    return {};
}

// A board whose file runs over several of the blocks a file is read in: long net names,
// one in every seven in Cyrillic letters.
test::Board LargeBoard(int nets)
{
    test::Board board;
    board.parts.push_back({"U1", "BGA780", "EP4CE22F17C8"});
    for (int r = 1; r <= 10; ++r)
        board.parts.push_back({"R" + QString::number(r), "R0603", "10K"});
    for (int net = 0; net < nets; ++net) {
        const QString name =
            (net % 7 == 0 ? QStringLiteral("/ПЛИС/ЛИНИЯ_") : QStringLiteral("/FPGA/NET_"))
            + QStringLiteral("DDR4_CHANNEL_A/BYTE_LANE_3/DATA_STROBE_PAIR_N_")
            + QString::number(net);
        board.nets.push_back({name,
                              {{"U1", "P" + QString::number(net)},
                               {"R" + QString::number(net % 10 + 1), QString::number(net % 2 + 1)},
                               {"R" + QString::number((net + 3) % 10 + 1), "2"}}});
    }
    return board;
}

// A netlist file read a block at a time, or its bytes line by line, gives what its lines
// decoded whole give (NetListLines): the rows, or the error at the same line, also at the
// end of a file cut short. KiCad files are UTF-8, and in the code page when a byte anywhere
// is no UTF-8, even blocks after the first letter that is not ASCII.
TEST(ReadNetListFile, GivesWhatItsLinesGive)
{
    struct Text {
        std::string what;
        QByteArray bytes;
        bool large = false; // read from the file only, for the FPGA's rows only: quicker
    };
    std::vector<Text> texts;
    for (const char* fixture :
         {"netlist/kicad_e_quoted.net", "netlist/kicad_utf8_no_bom.net",
          "netlist/ulx3s_kicad_d_cut.net", "netlist/allegro_pstxnet.dat",
          "netlist/telesis_continued_lines.net", "netlist/pads_quoted_names.asc",
          "netlist/fpga_board_cadnetix_cut.net", "netlist/tango_comma_nodes.net",
          "netlist/unclosed_block.net"}) {
        texts.push_back({fixture, test::ReadBytes(test::DataPath(fixture))});
        ASSERT_FALSE(texts.back().bytes.isEmpty()) << fixture;
    }
    using D = NetListDialect;
    // Nets enough for a little over 1.5 MiB in each dialect.
    const std::pair<D, int> boards[] = {
        {D::Tango, 16'000},   {D::KiCad, 8'000}, {D::OrcadPcb2, 7'500}, {D::Allegro, 3'000},
        {D::Telesis, 20'000}, {D::Pads, 18'000}, {D::Cadnetix, 14'000}};
    QByteArray notUtf8;
    for (const auto& [dialect, nets] : boards) {
        const QStringList lines = test::WriteBoard(LargeBoard(nets), dialect);
        const QByteArray bytes = EncodeLines(lines, dialect == D::KiCad ? TextEncoding::Utf8Bare
                                                                        : TextEncoding::CodePage);
        const std::string what = "large board of dialect " + std::to_string(int(dialect));
        // Even cut short, more than a block.
        ASSERT_GT(bytes.size(), 3 << 19) << what;
        texts.push_back({what, bytes, true});
        texts.push_back({what + ", cut short", bytes.first(bytes.size() * 2 / 3), true});
        if (dialect == D::KiCad)
            notUtf8 = bytes;
    }
    const qsizetype lastName = notUtf8.lastIndexOf("/NET_");
    ASSERT_GT(lastName, 3 << 19);
    texts.push_back({"KiCad with a byte that is no UTF-8 at its end",
                     notUtf8.insert(lastName + 5, "\xff"), true});

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("board.net"));
    const QString source = QStringLiteral("board.net");
    NetListOptions fpga;
    fpga.designatorFilter = QStringLiteral("U1");
    fpga.equalDesignator = true;
    fpga.withoutRepeats = false;
    for (const Text& text : texts) {
        const NetListOptions options = text.large ? fpga : test::AllNodes();
        SCOPED_TRACE(text.what);
        test::WriteBytes(path, text.bytes);
        const ReadResult expected = ResultOf([&](PinTable& table) {
            return ReadNetList(NetListLines(text.bytes), source, options, table);
        });
        EXPECT_TRUE(expected.table.RowCount() > 2 || !expected.error.isEmpty());
        for (const bool fromFile : {true, false}) {
            if (text.large && !fromFile)
                continue;
            SCOPED_TRACE(fromFile ? "from the file" : "from the bytes");
            const ReadResult result = ResultOf([&](PinTable& table) {
                return fromFile ? ReadNetListFile(path, {}, source, options, table)
                                : ReadNetListBytes(text.bytes, {}, source, options, table);
            });
            EXPECT_EQ(result.error, expected.error);
            EXPECT_EQ(result.count, expected.count);
            EXPECT_EQ(FirstDifference(result.table, expected.table), "");
        }
    }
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
