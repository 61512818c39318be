// One board written in every dialect gives one net table, cell for cell, under every option:
// the options act in one place whatever the dialect.
#include "formats/netlist/NetListReader.h"

#include "BoardWriters.h"
#include "NetListTestSupport.h"

#include <map>

namespace pinsync {
namespace {

using test::Board;
using test::BoardNode;

// A board of our own: sheet paths, an unnamed net, a net on two FPGA pins, a second part
// whose designator starts with the FPGA's, unconnected pins, a value and a footprint longer
// than their Cadnetix columns, a dot in a net name.
Board SmallBoard()
{
    Board board;
    board.parts = {
        {"U1", "BGA256", "EP4CE22F17C8"},        {"U10", "SOIC8", "W25Q32JVSS"},
        {"R1", "R0603", "RC0603FR_0710KL"},      {"C1", "C0402", "GRM155R71C104KA88D_X7R"},
        {"H1", "HOLE_PLATED_3.2MM_6MM", "HOLE"}, {"J1", "HDR2X20", "HEADER_20X2"}};
    board.nets = {
        {"/FPGA/DDR3_A0", {{"U1", "B11"}, {"R1", "1"}}},
        {"/FPGA/LED0", {{"U1", "C2"}, {"U10", "1"}, {"J1", "3"}}},
        {"Net-(R1-Pad2)", {{"R1", "2"}, {"C1", "1"}}},
        {"GND",
         {{"U1", "A16"}, {"U1", "T1"}, {"U10", "4"}, {"C1", "2"}, {"H1", "1"}, {"J1", "40"}}},
        {"SPI.SCK", {{"U1", "D20"}, {"U10", "6"}, {"J1", "5"}}},
        {"VCC", {{"J1", "1"}}},
    };
    board.unconnected = {{"U1", "A1"}, {"U1", "R16"}};
    return test::InReadingOrder(board);
}

// A real board as the reader gives it with every node, made into a board to write again.
Board BoardOf(const QString& fixture)
{
    const PinTable table = test::ReadFixture(fixture, test::AllNodes());
    Board board;
    std::map<QString, QString> parts;
    for (const QStringList& row : test::DataRows(table)) {
        if (board.nets.empty() || board.nets.back().name != row.at(1))
            board.nets.push_back({row.at(1), {}});
        board.nets.back().nodes.push_back({row.at(2), row.at(3)});
        QString part = row.at(4).isEmpty() ? QStringLiteral("NOPART") : row.at(4);
        if (parts.emplace(row.at(2), part.replace(u'-', u'_')).second)
            board.parts.push_back({row.at(2), QStringLiteral("FP_") + row.at(2), part});
    }
    return test::InReadingOrder(board);
}

struct OptionCase {
    const char* what;
    QString filter;
    bool equal;
    bool withoutRepeats;
    bool stripSheetPath;
    bool deleteSubStrings;
};

std::vector<OptionCase> OptionCases(const QString& fpga)
{
    return {
        {"prefix, one row per net", fpga, false, true, false, false},
        {"exact, every node", fpga, true, false, false, false},
        {"exact, one row per net, no sheet path", fpga, true, true, true, false},
        {"star, every node, deletion list", "*", false, false, false, true},
        {"empty filter, one row per net, no sheet path, deletion list", "", false, true, true,
         true},
    };
}

void ExpectSameTables(const Board& board, const QString& fpga)
{
    struct Written {
        const char* name;
        NetListDialect dialect;
        QStringList lines;
    };
    using D = NetListDialect;
    const std::vector<Written> files = {
        {"Tango", D::Tango, test::WriteBoard(board, D::Tango)},
        {"KiCad E", D::KiCad, test::WriteBoard(board, D::KiCad)},
        {"KiCad D", D::KiCad, test::WriteKiCadBoard(board, false)},
        {"OrCAD PCB II", D::OrcadPcb2, test::WriteBoard(board, D::OrcadPcb2)},
        {"Allegro", D::Allegro, test::WriteBoard(board, D::Allegro)},
        {"Telesis", D::Telesis, test::WriteBoard(board, D::Telesis)},
        {"PADS", D::Pads, test::WriteBoard(board, D::Pads)},
        {"Cadnetix", D::Cadnetix, test::WriteBoard(board, D::Cadnetix)},
    };
    for (const Written& file : files)
        ASSERT_EQ(DetectNetListDialect(file.lines), file.dialect) << file.name;

    size_t nodeCount = 0;
    for (const test::BoardNet& net : board.nets)
        nodeCount += net.nodes.size();

    for (const OptionCase& c : OptionCases(fpga)) {
        SCOPED_TRACE(c.what);
        NetListOptions options;
        options.designatorFilter = c.filter;
        options.equalDesignator = c.equal;
        options.withoutRepeats = c.withoutRepeats;
        options.stripSheetPath = c.stripSheetPath;
        options.deleteSubStrings = c.deleteSubStrings;
        options.deletionList = {QStringLiteral("FPGA_"), QStringLiteral("DDR3_"),
                                QStringLiteral("_P")};
        std::vector<QStringList> reference;
        for (const Written& file : files) {
            SCOPED_TRACE(file.name);
            PinTable table = test::EmptyNetTable();
            const QString count = ReadNetList(file.lines, QStringLiteral("board"), options, table);
            const std::vector<QStringList> rows = test::DataRows(table);
            EXPECT_EQ(count.toUInt(), rows.size());
            if (reference.empty()) {
                reference = rows;
                ASSERT_FALSE(reference.empty());
                if (!c.withoutRepeats && c.filter == u"*") {
                    EXPECT_EQ(rows.size(), nodeCount);
                }
            } else {
                EXPECT_EQ(rows, reference);
            }
        }
    }
}

TEST(SameBoard, SmallBoardInEveryDialect)
{
    ExpectSameTables(SmallBoard(), QStringLiteral("U1"));
}

TEST(SameBoard, RealBoardsInEveryDialect)
{
    {
        SCOPED_TRACE("fpga_board");
        ExpectSameTables(BoardOf(QStringLiteral("netlist/fpga_board_cadnetix_cut.net")),
                         QStringLiteral("U3"));
    }
    {
        SCOPED_TRACE("ulx3s");
        ExpectSameTables(BoardOf(QStringLiteral("netlist/ulx3s_kicad_d_cut.net")),
                         QStringLiteral("U1"));
    }
}

// The columns a row gets from the board, shown once so that the comparison above cannot
// pass on tables that all lost a column.
TEST(SameBoard, RowsCarryNetDesignatorPinAndPart)
{
    NetListOptions options;
    options.designatorFilter = QStringLiteral("U1");
    options.equalDesignator = true;
    options.stripSheetPath = true;
    PinTable table = test::EmptyNetTable();
    ReadNetList(test::WriteBoard(SmallBoard(), NetListDialect::Cadnetix), QStringLiteral("b"),
                options, table);
    const std::vector<QStringList> expected = {
        {"1", "DDR3_A0", "U1", "B11", "EP4CE22F17C8", "", ""},
        {"2", "LED0", "U1", "C2", "EP4CE22F17C8", "", ""},
        {"3", "GND", "U1", "A16", "EP4CE22F17C8", "", ""},
        {"4", "SPI.SCK", "U1", "D20", "EP4CE22F17C8", "", ""},
    };
    EXPECT_EQ(test::DataRows(table), expected);
}

} // namespace
} // namespace pinsync
