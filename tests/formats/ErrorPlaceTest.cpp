// A reader's error keeps the text the message box shows and names, for the log, the line
// it was met on and the file it was read from.
#include "core/Sinks.h"
#include "core/UserError.h"
#include "formats/netlist/TangoNetList.h"
#include "formats/qsf/QsfReader.h"
#include "formats/qsf/QsfReplacement.h"
#include "formats/tlb/TableFile.h"

#include "TableBuilders.h"
#include "TestSupport.h"

#include <functional>

namespace pinsync {
namespace {

NetListOptions FpgaParts()
{
    NetListOptions options;
    options.designatorFilter = QStringLiteral("U");
    return options;
}

UserError ErrorOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const UserError& error) {
        return error;
    }
    ADD_FAILURE() << "no error";
    return UserError(QString());
}

TEST(ErrorPlace, ReadersNameTheLineTheyFailedOn)
{
    const QString location = QStringLiteral("set_location_assignment PIN_A1");
    struct Case {
        const char* what;
        std::function<void()> read;
        QString text;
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
        const UserError error = ErrorOf(c.read);
        EXPECT_EQ(error.text(), c.text);
        EXPECT_EQ(error.line(), c.line);
        EXPECT_EQ(error.PlacedText(), QString::number(c.line) + QStringLiteral(": ") + c.text);
    }
}

TEST(ErrorPlace, TheCommandThatOpensTheFileNamesIt)
{
    QTemporaryDir folder;
    const QString net = folder.filePath(QStringLiteral("board.net"));
    test::WriteBytes(net, "(\r\nCLK\r\nU1-1\r\n\r\n)\r\n");
    PinTable table = test::EmptyNetTable();
    const UserError error = ErrorOf([&] { LoadNetListFile(net, FpgaParts(), table); });
    EXPECT_EQ(error.text(), QStringLiteral("Range check error"));
    EXPECT_EQ(error.PlacedText(), QStringLiteral("board.net:4: Range check error"));

    // An error without a line (the file cannot be opened) is logged as it is shown.
    const UserError missing = ErrorOf(
        [&] { LoadNetListFile(folder.filePath(QStringLiteral("missing.net")), {}, table); });
    EXPECT_EQ(missing.PlacedText(), missing.text());
}

} // namespace
} // namespace pinsync
