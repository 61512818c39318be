// Broken files of every recognised dialect: the error names the file and the line, and the
// net table keeps what it held before the read, cell for cell.
#include "core/UserError.h"
#include "formats/netlist/NetListReader.h"

#include "NetListTestSupport.h"

#include <QTemporaryDir>

namespace pinsync {
namespace {

struct BrokenCase {
    const char* what;
    NetListDialect dialect;
    QStringList lines;
    int line;
    QString detail;
};

const QString kPins = QStringLiteral("строка вывода должна иметь вид \"( ВЫВОД ЦЕПЬ )\"");

std::vector<BrokenCase> BrokenCases()
{
    using D = NetListDialect;
    return {
        // KiCad
        {"unterminated string",
         D::KiCad,
         {"(export (version \"E\")", "  (nets (net (code \"1\") (name \"GND)))"},
         2,
         "нет закрывающей кавычки"},
        {"export not closed",
         D::KiCad,
         {"(export (version D)", "  (nets", "    (net (code 1) (name GND)",
          "      (node (ref U1) (pin A1))))"},
         1,
         "список \"(export\" не закрыт до конца файла"},
        {"node not closed",
         D::KiCad,
         {"(export (version D)", " (nets (net (code 1) (name N)", "  (node (ref U1) (pin A1)"},
         3,
         "список \"(node\" не закрыт до конца файла"},
        {"skipped list not closed",
         D::KiCad,
         {"(export (version D)", "  (libparts", "    (libpart (lib x) (part \"y)\")"},
         2,
         "список \"(libparts\" не закрыт до конца файла"},
        {"node without a pin",
         D::KiCad,
         {"(export (version D)", " (nets (net (code 1) (name N)", "  (node (ref U1)))))"},
         3,
         "у узла нет \"(pin\""},
        {"node without a designator",
         D::KiCad,
         {"(export (version D)", " (nets (net (code 1) (name N) (node (pin 1)))))"},
         2,
         "у узла нет \"(ref\""},
        {"node before the net's name",
         D::KiCad,
         {"(export (version D)", " (nets (net (code 1)", "  (node (ref U1) (pin A1)) (name N))))"},
         3,
         "узел цепи стоит перед её \"(name\""},
        {"component without a designator",
         D::KiCad,
         {"(export (version D)", " (components", "  (comp (value X)))", " (nets))"},
         3,
         "у компонента нет \"(ref\""},
        {"list without a keyword", D::KiCad, {"(export ()"}, 1, "после \"(\" нет имени списка"},
        {"list for a value",
         D::KiCad,
         {"(export (version D)", " (nets (net (code 1) (name (x)))))"},
         2,
         "в \"(name\" нет значения"},
        {"text after the end",
         D::KiCad,
         {"(export (version D))", "", "(export)"},
         3,
         "текст после конца списка \"(export\""},
        // OrCAD PCB II
        {"pin line with three words",
         D::OrcadPcb2,
         {"( { test }", " ( /1 FP U1 VAL", "  ( 1 GND extra )", " )", ")"},
         3,
         kPins},
        {"pin line not closed",
         D::OrcadPcb2,
         {"( { test }", " ( /1 FP U1 VAL", "  ( 1 GND"},
         3,
         kPins},
        {"component not closed",
         D::OrcadPcb2,
         {"( { test }", " ( /1 FP U1 VAL", "  ( 1 GND )"},
         2,
         "блок компонента не закрыт \")\""},
        {"file not closed",
         D::OrcadPcb2,
         {"( { test }", " ( /1 FP U1 VAL", "  ( 1 GND )", " )"},
         4,
         "файл не закрыт \")\""},
        {"header without a designator",
         D::OrcadPcb2,
         {"( { test }", " ( /1 FP", " )", ")"},
         2,
         "в заголовке компонента нет позиционного обозначения"},
        {"stray line",
         D::OrcadPcb2,
         {"( { test }", "GND", ")"},
         2,
         "ожидалась строка, начинающаяся с \"(\" или \")\""},
        {"text after the end",
         D::OrcadPcb2,
         {"( { test }", ")", "*", "( /1 FP U1 V"},
         4,
         "текст после закрывающей \")\" файла"},
        {"comment not closed",
         D::OrcadPcb2,
         {"( { comment", " ( /1 FP U1 V", " )", ")"},
         1,
         "комментарий \"{\" не закрыт \"}\""},
        // Allegro
        {"node before a net",
         D::Allegro,
         {"FILE_TYPE = EXPANDEDNETLIST;", "NODE_NAME\tU1 A1"},
         2,
         "\"NODE_NAME\" до первой \"NET_NAME\""},
        {"net name missing",
         D::Allegro,
         {"FILE_TYPE=EXPANDEDNETLIST;", "", "NET_NAME"},
         3,
         "после \"NET_NAME\" нет имени цепи"},
        {"net name not closed",
         D::Allegro,
         {"FILE_TYPE = EXPANDEDNETLIST;", "NET_NAME", "'GND", "END."},
         3,
         "нет закрывающей кавычки"},
        {"node without a pin",
         D::Allegro,
         {"FILE_TYPE = EXPANDEDNETLIST;", "NET_NAME", "'GND'", "NODE_NAME\tU1", "END."},
         4,
         "строка узла должна иметь вид \"NODE_NAME обозначение вывод\""},
        {"no END.",
         D::Allegro,
         {"FILE_TYPE = EXPANDEDNETLIST;", "NET_NAME", "'GND'", "NODE_NAME\tU1 A1", " 'x':;"},
         5,
         "нет строки \"END.\" в конце файла"},
        {"unknown line",
         D::Allegro,
         {"FILE_TYPE = EXPANDEDNETLIST;", "NET_NAME", "'GND'", "NODE U1 A1", "END."},
         4,
         "неизвестная строка"},
        {"text after END.",
         D::Allegro,
         {"FILE_TYPE = EXPANDEDNETLIST;", "END.", "NET_NAME"},
         3,
         "текст после \"END.\""},
        // Telesis
        {"net line without a semicolon",
         D::Telesis,
         {"$PACKAGES", "$NETS", "GND U1.A1", "$END"},
         3,
         "в строке цепи нет \";\""},
        {"node without a dot",
         D::Telesis,
         {"$PACKAGES", "$NETS", "GND ; U1.A1 U2", "$END"},
         3,
         "узел \"U2\" должен иметь вид обозначение.вывод"},
        {"continued past the end",
         D::Telesis,
         {"$NETS", "GND ; U1.A1,", " U1.A2,"},
         2,
         "строка продолжается запятой, но файл кончился"},
        {"no $END",
         D::Telesis,
         {"$PACKAGES", "BGA ! FPGA ; U1", "$NETS", "GND ; U1.A1"},
         4,
         "нет строки \"$END\" в конце файла"},
        {"quote not closed",
         D::Telesis,
         {"$NETS", "'GND ; U1.A1", "$END"},
         2,
         "в строке цепи нет \";\""},
        {"quoted pin not closed",
         D::Telesis,
         {"$NETS", "GND ; U1.'A1", "$END"},
         2,
         "нет закрывающей кавычки"},
        {"package line without a semicolon",
         D::Telesis,
         {"$PACKAGES", "BGA ! FPGA U1", "$END"},
         2,
         "в строке корпуса нет \";\""},
        {"text after $END",
         D::Telesis,
         {"$NETS", "$END", "GND ; U1.A1"},
         3,
         "текст после \"$END\""},
        // PADS
        {"node without a dot",
         D::Pads,
         {"*PADS-PCB*", "*NET*", "*SIGNAL* GND", "U1A1", "*END*"},
         4,
         "узел \"U1A1\" должен иметь вид обозначение.вывод"},
        {"node without a pin",
         D::Pads,
         {"*PADS-PCB*", "*NET*", "*SIGNAL* GND", "U1.", "*END*"},
         4,
         "узел \"U1.\" должен иметь вид обозначение.вывод"},
        {"nodes before a signal",
         D::Pads,
         {"*PADS-PCB*", "*NET*", "U1.A1", "*END*"},
         3,
         "узлы до первой \"*SIGNAL*\""},
        {"signal without a name",
         D::Pads,
         {"*PADS-PCB*", "*NET*", "*SIGNAL*  ", "*END*"},
         3,
         "у \"*SIGNAL*\" нет имени цепи"},
        {"signal outside the net section",
         D::Pads,
         {"*PADS-PCB*", "*PART*", "*SIGNAL* GND"},
         3,
         "\"*SIGNAL*\" вне раздела \"*NET*\""},
        {"no *END*",
         D::Pads,
         {"*PADS-PCB*", "*NET*", "*SIGNAL* GND", "U1.A1"},
         4,
         "нет строки \"*END*\" в конце файла"},
        {"part without a type",
         D::Pads,
         {"*PADS-PCB*", "*PART*", "U1", "*END*"},
         3,
         "строка детали должна иметь вид \"обозначение тип\""},
        {"line outside the sections",
         D::Pads,
         {"*PADS-PCB*", "U1.A1", "*END*"},
         2,
         "строка вне разделов *PART* и *NET*"},
        {"quote not closed",
         D::Pads,
         {"*PADS-PCB*", "*NET*", "*SIGNAL* \"GND", "*END*"},
         3,
         "нет закрывающей кавычки"},
        // Cadnetix
        {"odd node pair",
         D::Cadnetix,
         {"NET LIST", "NODENAME GND $", "  U1  A1  U2", "EOS"},
         3,
         "у обозначения \"U2\" нет вывода: узлы идут парами \"обозначение вывод\""},
        {"node name without $",
         D::Cadnetix,
         {"NET LIST", "NODENAME GND", "EOS"},
         2,
         "строка \"NODENAME\" должна кончаться \"$\""},
        {"node name without a name",
         D::Cadnetix,
         {"NET LIST", "NODENAME    $", "EOS"},
         2,
         "у \"NODENAME\" нет имени цепи"},
        {"nodes before a node name",
         D::Cadnetix,
         {"NET LIST", "  U1  A1", "EOS"},
         2,
         "узлы до первой строки \"NODENAME\""},
        {"no EOS",
         D::Cadnetix,
         {"PARTS LIST", "EOS", "NET LIST", "NODENAME GND $", "  U1 A1"},
         5,
         "список цепей не закрыт строкой \"EOS\""},
        {"part line of one word",
         D::Cadnetix,
         {"PARTS LIST", "", "100n", "EOS"},
         3,
         "строка детали должна иметь вид \"значение корпус обозначение\""},
        {"unknown section",
         D::Cadnetix,
         {"PARTS LIST", "EOS", "WIRE LIST", "EOS"},
         3,
         "ожидалось \"PARTS LIST\" или \"NET LIST\""},
        {"text after EOS",
         D::Cadnetix,
         {"NET LIST", "EOS", "NODENAME GND $"},
         3,
         "текст после \"EOS\" списка цепей"},
    };
}

// From the lines, and from a file of them read a block at a time.
TEST(BrokenNetLists, ErrorNamesFileAndLineAndKeepsTheTable)
{
    // What the table held before: one row of an earlier read.
    PinTable before = test::EmptyNetTable();
    ReadNetList(NetListDialect::Pads, {"*PADS-PCB*", "*NET*", "*SIGNAL* OLD", "U1.A1", "*END*"},
                QStringLiteral("old.asc"), test::AllNodes(), before);
    ASSERT_EQ(before.RowCount(), 3);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("broken.net"));
    for (const BrokenCase& c : BrokenCases()) {
        SCOPED_TRACE(c.what);
        SCOPED_TRACE(static_cast<int>(c.dialect));
        ASSERT_EQ(DetectNetListDialect(c.lines), c.dialect);
        test::WriteBytes(path, EncodeLines(c.lines, TextEncoding::CodePage));
        for (const bool fromFile : {false, true}) {
            SCOPED_TRACE(fromFile ? "from the file" : "from the lines");
            PinTable table = before;
            const UserError error = test::ErrorOf([&] {
                const QString source = QStringLiteral("/boards/broken.net");
                if (fromFile)
                    ReadNetListFile(path, {}, source, test::AllNodes(), table);
                else
                    ReadNetList(c.lines, source, test::AllNodes(), table);
            });
            EXPECT_EQ(error.text(), c.detail);
            EXPECT_EQ(error.line(), c.line);
            EXPECT_EQ(error.PlacedText(),
                      QStringLiteral("/boards/broken.net:%1: %2").arg(c.line).arg(c.detail));
            EXPECT_EQ(test::DataRows(table), test::DataRows(before));
            EXPECT_EQ(table.RowCount(), before.RowCount());
        }
    }
}

} // namespace
} // namespace pinsync
