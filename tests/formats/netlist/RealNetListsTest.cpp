// Netlists of real boards, and the cut-down copies kept in tests/data: the FPGA's rows
// against its nodes as found in the file's text by a scan of its own, not by the reader.
#include "formats/netlist/NetListReader.h"

#include "NetListTestSupport.h"

#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace pinsync {
namespace {

// A node of the FPGA: its net and pin.
using Node = std::pair<QString, QString>;

struct Scan {
    std::vector<Node> nodes;
    int unconnected = 0;
};

QString TextOf(const QString& path)
{
    return QString::fromLatin1(test::ReadBytes(path));
}

// KiCad: "(node (ref U1) (pin A1))" lines under "(net (code n) (name NAME)" lines.
Scan ScanKiCad(const QString& text, const QString& ref)
{
    static const QRegularExpression net(QStringLiteral(R"(\(net \(code \d+\) \(name (.*)\)\s*$)"));
    const QRegularExpression node(QStringLiteral(R"(\(node \(ref %1\) \(pin ([^)]+)\)\))")
                                      .arg(QRegularExpression::escape(ref)));
    Scan scan;
    QString name;
    for (const QString& line : text.split(u'\n')) {
        const QRegularExpressionMatch netMatch = net.match(line);
        if (netMatch.hasMatch()) {
            name = netMatch.captured(1);
            if (name.startsWith(u'"'))
                name = name.mid(1, name.size() - 2);
        }
        const QRegularExpressionMatch nodeMatch = node.match(line);
        if (nodeMatch.hasMatch())
            scan.nodes.emplace_back(name, nodeMatch.captured(1));
    }
    return scan;
}

// OrCAD PCB II: the pin lines "( pin net )" of the block whose header names the designator.
Scan ScanOrcad(const QString& text, const QString& ref)
{
    Scan scan;
    bool inBlock = false;
    for (const QString& line : text.split(u'\n')) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (!inBlock) {
            inBlock = words.size() >= 4 && words[0] == u"(" && words[3] == ref;
            continue;
        }
        if (words == QStringList{")"})
            break;
        if (words.at(2) == u"?")
            ++scan.unconnected;
        else
            scan.nodes.emplace_back(words.at(2), words.at(1));
    }
    return scan;
}

// Cadnetix: pairs of designator and pin under "NODENAME name $" lines.
Scan ScanCadnetix(const QString& text, const QString& ref)
{
    Scan scan;
    QString name;
    bool inNets = false;
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        inNets = inNets || line == u"NET LIST";
        if (!inNets || line == u"NET LIST" || line == u"EOS")
            continue;
        if (line.startsWith(u"NODENAME ")) {
            name = line.mid(9).chopped(1).trimmed();
            continue;
        }
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i + 1 < words.size(); i += 2) {
            if (words[i] == ref)
                scan.nodes.emplace_back(name, words[i + 1]);
        }
    }
    return scan;
}

struct RealCase {
    const char* name;
    QString path;
    bool inCorpus;
    NetListDialect dialect;
    QString designator;
    Scan (*scan)(const QString&, const QString&);
    int nodes;       // the count the file's origin states
    int unconnected; // pins marked unconnected
    QString part;
};

class RealNetList : public testing::TestWithParam<RealCase> {};

TEST_P(RealNetList, FpgaRowsMatchItsNodes)
{
    const RealCase& c = GetParam();
    const QString path = c.inCorpus ? test::CorpusPath(c.path) : test::DataPath(c.path);
    if (c.inCorpus && !QFile::exists(path))
        GTEST_SKIP() << "no corpus beside the project";
    const Scan scan = c.scan(TextOf(path), c.designator);
    ASSERT_EQ(static_cast<int>(scan.nodes.size()) + scan.unconnected, c.nodes);
    EXPECT_EQ(scan.unconnected, c.unconnected);

    const QStringList lines = LoadLines(path).lines;
    ASSERT_EQ(DetectNetListDialect(lines), c.dialect);
    NetListOptions options;
    options.designatorFilter = c.designator;
    options.equalDesignator = true;
    options.withoutRepeats = false;
    PinTable table = test::EmptyNetTable();
    EXPECT_EQ(ReadNetList(lines, path, options, table).toInt(), scan.nodes.size());

    std::vector<Node> rows;
    for (const QStringList& row : test::DataRows(table)) {
        rows.emplace_back(row.at(1), row.at(3));
        EXPECT_EQ(row.at(2), c.designator);
        EXPECT_EQ(row.at(4), c.part);
    }
    std::vector<Node> expected = scan.nodes;
    std::sort(rows.begin(), rows.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rows, expected);

    // One row per net that reaches the FPGA.
    std::set<QString> nets;
    for (const Node& node : scan.nodes)
        nets.insert(node.first);
    options.withoutRepeats = true;
    PinTable perNet = test::EmptyNetTable();
    EXPECT_EQ(ReadNetList(lines, path, options, perNet).toInt(), nets.size());
}

INSTANTIATE_TEST_SUITE_P(
    Boards, RealNetList,
    testing::Values(
        RealCase{"Ulx3sKiCadD", "netlists/ulx3s_kicad_d.net", true, NetListDialect::KiCad, "U1",
                 ScanKiCad, 343, 0, "LFE5U-25F-6BG381C"},
        RealCase{"Ulx3sKiCadDCut", "netlist/ulx3s_kicad_d_cut.net", false, NetListDialect::KiCad,
                 "U1", ScanKiCad, 38, 0, "LFE5U-25F-6BG381C"},
        RealCase{"MarbleOrcadPcb2", "netlists/marble_orcad_pcb2.net", true,
                 NetListDialect::OrcadPcb2, "U1", ScanOrcad, 484, 23, "XC7A100T-2FGG484C"},
        RealCase{"FpgaBoardCadnetix", "netlists/fpga_board_cadnetix.net", true,
                 NetListDialect::Cadnetix, "U3", ScanCadnetix, 527, 0, "XXXXXXXXXXXXXXX"},
        RealCase{"FpgaBoardCadnetixCut", "netlist/fpga_board_cadnetix_cut.net", false,
                 NetListDialect::Cadnetix, "U3", ScanCadnetix, 31, 0, "XXXXXXXXXXXXXXX"}),
    [](const testing::TestParamInfo<RealCase>& info) { return std::string(info.param.name); });

// The parts list of the Altium board: values and footprints longer than their columns run
// into the next field, and the designators still get their parts.
TEST(CadnetixNetList, OverflowingColumnsKeepTheirParts)
{
    PinTable table = test::EmptyNetTable();
    const QString path = test::DataPath(QStringLiteral("netlist/fpga_board_cadnetix_cut.net"));
    const QStringList lines = LoadLines(path).lines;
    ReadNetList(lines, path, test::AllNodes(), table);
    std::map<QString, QString> parts;
    for (const QStringList& row : test::DataRows(table))
        parts[row.at(2)] = row.at(4);
    EXPECT_EQ(parts[QStringLiteral("U2")], QStringLiteral("EPCQL512F24IN"));
    EXPECT_EQ(parts[QStringLiteral("XTAL1")], QStringLiteral("ECS-3225SMV-250-GP-TRECS-3225SMV"));
    EXPECT_EQ(parts[QStringLiteral("U3")], QStringLiteral("XXXXXXXXXXXXXXX"));
    EXPECT_EQ(parts[QStringLiteral("J3")], QString()) << "not in the parts list";
}

} // namespace
} // namespace pinsync
