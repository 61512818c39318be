// A reader's error keeps the text the message box shows and names, for the log, the line
// it was met on and the file it was read from.
#include "core/Sinks.h"
#include "core/TableColumns.h"
#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/PinAssignmentFiles.h"
#include "formats/blockfile/BlockPinReader.h"
#include "formats/netlist/TangoNetList.h"
#include "formats/pinreport/PinReport.h"
#include "formats/qsf/QsfReader.h"
#include "formats/qsf/QsfReplacement.h"
#include "formats/tlb/TableFile.h"

#include "TableBuilders.h"
#include "TestSupport.h"

#include <QFileInfo>

#include <functional>

namespace pinsync {
namespace {

using test::ErrorOf;

// The nodes in the netlists below stand on U1 or U2, to go with this designator filter.
NetListOptions FpgaParts()
{
    NetListOptions options;
    options.designatorFilter = QStringLiteral("U");
    return options;
}

TEST(ErrorPlace, ReadersNameTheLineTheyFailedOn)
{
    // On its own this is the broken line, with no signal; with " -to CLK" added it is a good one.
    // Some readers below capture it by reference, so it must outlive the table of cases.
    const QString location = QStringLiteral("set_location_assignment PIN_A1");
    struct Case {
        const char* what;
        std::function<void()> read;
        QString text;
        // Counted from one over the lines as given, blank ones included: in "(", "CLK", "U1-1",
        // "", ")" the empty line is the fourth, so 4 is expected.
        qsizetype line;
    };
    const std::vector<Case> cases = {
        {"netlist: an empty line inside a net block",
         [] {
             PinTable table = test::EmptyNetTable();
             LoadNetList({"(", "CLK", "U1-1", "", ")"}, FpgaParts(), table);
         },
         "Range check error", 4},
        {"netlist: a block still open at the end, at the last line",
         [] {
             // The block opens on the second line and nothing closes it. The reader finds this out
             // only after the fourth and last line, and the error must name that line, not a fifth
             // that does not exist.
             PinTable table = test::EmptyNetTable();
             LoadNetList({"", "(", "CLK", "U1-1"}, FpgaParts(), table);
         },
         "List index out of bounds (4)", 4},
        {"QSF: a location line without its signal",
         [&] {
             PinTable table = test::EmptyQsfTable();
             CollectingSink log;
             ReadQsfLines({"# header", location + QStringLiteral(" -to CLK"), location}, {}, table,
                          log);
         },
         "List index out of bounds (3)", 3},
        {"QSF replacement: a location line without its signal",
         [&] {
             const PinTable table = test::MakeQsfTable({{"A1", "CLK"}, {"B2", "LED"}});
             ReplaceQsfLines({location + QStringLiteral(" -to CLK"), "", location}, table);
         },
         "List index out of bounds (3)", 3},
        {"TLB: the current row is not a number",
         [] {
             PinTable table = test::EmptyQsfTable();
             CollectingSink log;
             ReadTableFileLines({"one", "a,b"}, table, log);
         },
         "'one' is not a valid integer value", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh call for each row: the readers build their own tables and sinks, so what one
        // failed read leaves behind cannot reach the next.
        const UserError error = ErrorOf(c.read);
        EXPECT_EQ(error.text(), c.text);
        EXPECT_EQ(error.line(), c.line);
        // These readers were handed lines and not a path, so the place is the line number alone,
        // for example "4: Range check error".
        EXPECT_EQ(error.PlacedText(), QString::number(c.line) + QStringLiteral(": ") + c.text);
    }
}

TEST(ErrorPlace, TheCommandThatOpensTheFileNamesIt)
{
    QTemporaryDir folder;
    const QString net = folder.filePath(QStringLiteral("board.net"));
    // The five lines of the first case above, now as a file with CR LF ends. The two line ends in
    // a row after U1-1 make the empty fourth line.
    test::WriteBytes(net, "(\r\nCLK\r\nU1-1\r\n\r\n)\r\n");
    PinTable table = test::EmptyNetTable();
    // Only the call that is given the path can add the file's name. The text stays the same, while
    // the place grows from "4" to "board.net:4", without the folder.
    const UserError error = ErrorOf([&] { LoadNetListFile(net, FpgaParts(), table); });
    EXPECT_EQ(error.text(), QStringLiteral("Range check error"));
    EXPECT_EQ(error.PlacedText(), QStringLiteral("board.net:4: Range check error"));

    // An error without a line (the file cannot be opened) is logged as it is shown.
    const UserError missing = ErrorOf(
        [&] { LoadNetListFile(folder.filePath(QStringLiteral("missing.net")), {}, table); });
    EXPECT_EQ(missing.PlacedText(), missing.text());
}

// Every reader, from the file a command opens: a broken line is named once, by the error's
// place, and the text says what is wrong without saying where.
TEST(ErrorPlace, EveryReaderNamesTheBrokenLineOnce)
{
    // Each line gets its CR LF, the last one too, so a string's position in a row's list, counted
    // from one, is its line number in the file.
    const auto lines = [](std::initializer_list<const char*> text) {
        QByteArray bytes;
        for (const char* line : text)
            bytes.append(line).append("\r\n");
        return bytes;
    };
    // This wrapper and the three after it give loaders with different parameters and results one
    // signature, so that a single table can hold them. Tables and logs are dropped, as only the
    // error is checked.
    const auto netList = [](const QString& path) {
        PinTable table = test::EmptyNetTable();
        LoadNetListFile(path, FpgaParts(), table);
    };
    const auto assignments = [](const QString& path) {
        CollectingSink log;
        // The reader picks the dialect by the extension, so the file name in a row decides what is
        // tested: "top.lpf" and "top.pcf" go through the same wrapper to different dialects.
        ReadPinAssignmentFile(path, {}, log);
    };
    const auto tableFile = [](const QString& path) {
        PinTable table = test::EmptyQsfTable();
        CollectingSink log;
        LoadTableFile(table, path, log);
    };
    const auto pinReport = [](const QString& path) { LoadPinReport(path); };
    // The rows fill %1 with the node as it stands in the file: "U2" for Telesis, "U1A1" for PADS.
    const QString nodeForm = QStringLiteral("узел \"%1\" должен иметь вид обозначение.вывод");
    const QString unclosedQuote = QStringLiteral("the quote opened here is never closed");
    struct Case {
        const char* what;
        QString fileName;
        QByteArray bytes;
        std::function<void(const QString&)> read;
        qsizetype line;
        QString text;
        // The commands name a netlist, a QSF or a table file by its name, the other files
        // by the path they were given.
        bool placedByPath;
    };
    const std::vector<Case> cases = {
        {"Tango: an empty line inside a net block", "board.net",
         lines({"(", "CLK", "U1-1", "", ")"}), netList, 4, "Range check error", false},
        {"KiCad: a node without its pin", "board.net",
         lines({"(export (version D)", " (nets (net (code 1) (name N)", "  (node (ref U1)))))"}),
         netList, 3, "у узла нет \"(pin\"", false},
        {"OrCAD PCB II: a pin line of three words", "board.net",
         lines({"( { test }", " ( /1 FP U1 VAL", "  ( 1 GND extra )", " )", ")"}), netList, 3,
         "строка вывода должна иметь вид \"( ВЫВОД ЦЕПЬ )\"", false},
        {"Allegro: a node without its pin", "board.dat",
         lines({"FILE_TYPE = EXPANDEDNETLIST;", "NET_NAME", "'GND'", "NODE_NAME\tU1", "END."}),
         netList, 4, "строка узла должна иметь вид \"NODE_NAME обозначение вывод\"", false},
        {"Telesis: a node without a dot", "board.net",
         lines({"$PACKAGES", "$NETS", "GND ; U1.A1 U2", "$END"}), netList, 3, nodeForm.arg("U2"),
         false},
        {"PADS: a node without a dot", "board.asc",
         lines({"*PADS-PCB*", "*NET*", "*SIGNAL* GND", "U1A1", "*END*"}), netList, 4,
         nodeForm.arg("U1A1"), false},
        {"Cadnetix: a designator without its pin", "board.net",
         lines({"NET LIST", "NODENAME GND $", "  U1  A1  U2", "EOS"}), netList, 3,
         "у обозначения \"U2\" нет вывода: узлы идут парами \"обозначение вывод\"", false},
        {"QSF: a location line without its signal", "top.qsf",
         lines({"# header", "set_location_assignment PIN_A1 -to CLK",
                "set_location_assignment PIN_B2"}),
         assignments, 3, "List index out of bounds (3)", false},
        {"XDC: a quote never closed", "top.xdc",
         lines({"set_property PACKAGE_PIN A1 [get_ports CLK]", "", "\""}), assignments, 3,
         unclosedQuote, true},
        {"LPF: a quote never closed", "top.lpf",
         lines({"", "LOCATE COMP \"CLK\" SITE \"A1\";", "\""}), assignments, 3, unclosedQuote,
         true},
        {"PCF: a quote never closed", "top.pcf", lines({"set_io CLK 35", "", "\""}), assignments, 3,
         unclosedQuote, true},
        {"CST: a location without its port", "top.cst", lines({"IO_LOC \"a\" 1;", "IO_LOC \"b\";"}),
         assignments, 2, "IO_LOC needs a port and a location", true},
        {"PDC: a quote never closed", "top.pdc", lines({"set_io CLK -pinname A1", "", "\""}),
         assignments, 3, unclosedQuote, true},
        {"TLB: the current row is no number", "pins.tlb", lines({"one", "1,A1,CLK"}), tableFile, 1,
         "'one' is not a valid integer value", false},
        {"pin report: a row with too few fields", "top.pin",
         lines({"CHIP \"top\" ASSIGNED TO AN: EP4CE6E22C8", "", "Pin Name/Usage : Location : Dir.",
                "led : 5"}),
         pinReport, 4, "ожидалось 3 полей через двоеточие, найдено 2", true},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.filePath(c.fileName);
        // The rows share one folder and repeat file names, so each must write its own bytes before
        // it reads; otherwise it would meet the file of an earlier row.
        test::WriteBytes(path, c.bytes);
        const UserError error = ErrorOf([&] { c.read(path); });
        EXPECT_EQ(error.line(), c.line);
        EXPECT_EQ(error.text(), c.text);
        EXPECT_FALSE(error.text().contains(c.fileName)) << "the text names no file";
        // For the Tango row this gives "board.net:4"; for the XDC row it is the full path followed
        // by ":3".
        const QString place = (c.placedByPath ? path : c.fileName) + u':' + QString::number(c.line);
        EXPECT_EQ(error.PlacedText(), place + QStringLiteral(": ") + c.text);
        // A full path ends in the file name, so one occurrence is right for both forms of the
        // place. A second would mean that the text repeats it.
        EXPECT_EQ(error.PlacedText().count(c.fileName), 1);
    }
}

// The block-file reader reads what it finds and never fails on what a file holds: a file
// cut inside an element gives the elements before the cut and no error. Only a file that
// cannot be read fails, with no line to name.
TEST(ErrorPlace, BlockFilesAreReadAsFarAsTheyGo)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Latin-1 maps each byte to one character and back, so the lines written below hold the
    // fixture's own bytes, whatever its encoding.
    const QStringList whole = SplitLines(
        QString::fromLatin1(test::ReadBytes(test::DataPath("bdf/pin_and_labelled_connector.bdf"))));
    // A shorter fixture would make mid(0, 10) return fewer lines, and the file would not be cut
    // where the checks below expect it.
    ASSERT_GE(whole.size(), 10);
    // The same cut bytes are read under both extensions and must give the same single row.
    for (const QString name : {"cut.bdf", "cut.bsf"}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = folder.filePath(name);
        // The join puts line ends between the lines only, so the file stops right after its tenth
        // line, with no line end.
        test::WriteBytes(path, whole.mid(0, 10).join(QStringLiteral("\r\n")).toLatin1());
        PinTable table = test::EmptyQsfTable();
        CollectingSink log;
        // Both sink parameters get the same log. Its messages are not checked here, only that the
        // load does not throw.
        EXPECT_NO_THROW(LoadBlockPins(path, table, log, log));
        // The whole pin before the cut; the connector cut after its name gives no row.
        const std::vector<QStringList> rows = test::DataRows(table);
        // Row 0 holds the headings, so the single pin is row 1. A wrong count stops the test here,
        // before cells of a row that may not exist are read.
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(table.Cell(kQsfPinColumn, 1), QStringLiteral("pin"));
        EXPECT_EQ(table.Cell(kQsfSignalColumn, 1), QStringLiteral("clock"));
        EXPECT_EQ(table.Cell(kQsfTypeColumn, 1), QStringLiteral("input"));
    }
    PinTable table = test::EmptyQsfTable();
    CollectingSink log;
    const UserError error = ErrorOf(
        [&] { LoadBlockPins(folder.filePath(QStringLiteral("missing.bdf")), table, log, log); });
    EXPECT_EQ(error.line(), 0);
    EXPECT_EQ(error.PlacedText(), error.text());
}

} // namespace
} // namespace pinsync
