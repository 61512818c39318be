#include "formats/blockfile/BlockPinReader.h"

#include "core/Backup.h"
#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "formats/qsf/QsfReader.h"

#include "TableBuilders.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace pinsync {
namespace {

using test::DataRows;
using test::EmptyQsfTable;
using Rows = std::vector<QStringList>;

// Five lines that open nothing, so that the elements before them are within reach.
const QStringList kTail{"(junction", "\t(pt 1 2)", ")", "(junction", "\t(pt 3 4)"};

QStringList WithTail(QStringList lines)
{
    lines.append(kTail);
    return lines;
}

const QStringList kPin{"(pin",
                       "\t(input)",
                       "\t(rect 40 80 208 96)",
                       "\t(text \"INPUT\" (rect 125 0 153 10)(font \"Arial\" (font_size 6)))",
                       "\t(text \"clock\" (rect 9 0 26 12)(font \"Arial\" ))",
                       "\t(pt 168 8)",
                       ")"};

const QStringList kPort{"\t(port",
                        "\t\t(pt 0 32)",
                        "\t\t(output)",
                        "\t\t(text \"q\" (rect 0 0 14 12)(font \"Arial\" ))",
                        "\t\t(text \"q\" (rect 21 27 35 39)(font \"Arial\" ))",
                        "\t\t(line (pt 0 32)(pt 16 32)(line_width 1))",
                        "\t)"};

TEST(ReadBlockPinLines, PinsPortsAndLabelledWires)
{
    struct Case {
        const char* what;
        QStringList lines;
        QStringList log;
        Rows rows;
    };
    const std::vector<Case> cases = {
        {"BDF pin and connector",
         LoadLines(test::DataPath(QStringLiteral("bdf/pin_and_labelled_connector.bdf"))).lines,
         {"(pin", "(connector"},
         {{"", "pin", "clock", "", "input"}, {"", "connector", "data", "", ""}}},
        {"BSF port", WithTail(kPort), {"(port"}, {{"", "pin", "q", "", "output"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PinTable table = EmptyQsfTable();
        CollectingSink sink;
        ReadBlockPinLines(c.lines, table, sink);
        EXPECT_EQ(sink.logLines, c.log);
        EXPECT_EQ(DataRows(table), c.rows);
        EXPECT_EQ(test::Row(table, table.RowCount() - 1), test::kBlankQsfRow);
    }
}

TEST(ReadBlockPinLines, ElementsAndTheirCells)
{
    struct Case {
        const char* what;
        QStringList lines;
        Rows rows;
    };
    const std::vector<Case> cases = {
        {"connector without a label",
         WithTail({"(connector", "\t(pt 224 184)", "\t(pt 240 184)", "\t(bus)", ")"}),
         {}},
        {"connector label with a blank",
         WithTail({"(connector", "\t(text \"a b\" (rect 1 2 3 4))", ")"}),
         {{"", "connector", "a b", "", ""}}},
        {"direction markers reversed",
         WithTail({"(pin", "\t)input(", "", "", "\t(text \"x\" (rect 1 2 3 4))"}),
         {{"", "pin", "x", "", kWrongMarkerOrder}}},
        // The first quote-blank comes before the first blank-quote.
        {"name markers reversed",
         WithTail({"(pin", "\t(output)", "", "", "\t(text\" \"x\" (rect 1 2 3 4))"}),
         {{"", "pin", kWrongMarkerOrder, "", "output"}}},
        {"markers missing",
         WithTail({"(pin", "\tinput", "", "", "\t(text x)"}),
         {{"", "pin", "", "", ""}}},
        {"bidirectional port",
         WithTail({"(port", "(pt 0 0)", "(bidir)", "(text \"io\" (rect 0 0 1 1))", "(text)"}),
         {{"", "pin", "io", "", "bidir"}}},
        // Any line holding the word opens an element when the fixed offsets fit.
        {"comment mentioning a pin",
         WithTail({"// the pin (map) below", "", "", "", "\t(text \"stray\" (rect 0 0 1 1))"}),
         {{"", "pin", "stray", "", ""}}},
        {"connector tried before pin",
         WithTail({"(connector pin", "\t(text \"n\" (rect 0 0 1 1))", "", "", "\t(text)"}),
         {{"", "connector", "n", "", ""}}},
        {"case counts", WithTail({"(PIN", "(input)", "", "", "(text \"x\" (rect))"}), {}},
        // Without the step of two, the second line would open a pin of its own.
        {"the line after an opening line is not tested",
         WithTail({"(pin", "(pin (input))", "", "", "(text \"a\" (r))", "(text \"b\" (r))"}),
         {{"", "pin", "a", "", "pin (input"}}},
        {"two elements",
         WithTail(kPin + kPort),
         {{"", "pin", "clock", "", "input"}, {"", "pin", "q", "", "output"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PinTable table = EmptyQsfTable();
        CollectingSink sink;
        ReadBlockPinLines(c.lines, table, sink);
        EXPECT_EQ(DataRows(table), c.rows);
        EXPECT_EQ(sink.logLines.size(), static_cast<qsizetype>(c.rows.size()));
    }
}

TEST(ReadBlockPinLines, TheLastFiveLinesNeverOpenAnElement)
{
    // A pin's own lines reach four lines on; what follows decides whether it is read.
    const QStringList pin = kPin.mid(0, 5);
    struct Case {
        const char* what;
        QStringList lines;
        int rows;
    };
    const std::vector<Case> cases = {
        {"opening line sixth from the end", pin + QStringList{")"}, 1},
        {"opening line fifth from the end", pin, 0},
        {"only the last five lines", QStringList{"x"} + pin.mid(0, 4), 0},
        {"pin then port, the port's line too late", kPin + kPort.mid(0, 5), 1},
        {"empty file", {}, 0},
        {"one line", {"(pin"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PinTable table = EmptyQsfTable();
        CollectingSink sink;
        ReadBlockPinLines(c.lines, table, sink);
        EXPECT_EQ(table.RowCount(), c.rows + 2);
    }
}

TEST(ReadBlockPinLines, AppendsAfterTheRowsOfAQsfLeavingNumberAndNewPin)
{
    PinTable table = EmptyQsfTable();
    CollectingSink sink;
    ReadQsfLines({"set_location_assignment PIN_A1 -to X"}, {}, table, sink);
    table.SetCell(3, 2, QStringLiteral("B7")); // "New Pin" of the append row
    ReadBlockPinLines(WithTail(kPin), table, sink);
    EXPECT_EQ(DataRows(table),
              (Rows{{"1", "A1", "X", "", ""}, {"", "pin", "clock", "B7", "input"}}));
}

class LoadBlockPinsFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    PinTable table = EmptyQsfTable();
    CollectingSink sink;
};

TEST_F(LoadBlockPinsFile, ReadTwiceAppendsTwiceAndNeverWritesTheFile)
{
    const QString path = dir.filePath(QStringLiteral("top.bdf"));
    const QByteArray original =
        test::ReadBytes(test::DataPath(QStringLiteral("bdf/pin_and_labelled_connector.bdf")));
    test::WriteBytes(path, original);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-30),
                                     QFileDevice::FileModificationTime));
    }
    const QDateTime before = QFileInfo(path).lastModified();

    LoadBlockPins(path, table, sink, sink);
    test::WriteBytes(BackupPath(path), "older backup");
    LoadBlockPins(path, table, sink, sink);

    const QStringList pin{"", "pin", "clock", "", "input"};
    const QStringList connector{"", "connector", "data", "", ""};
    EXPECT_EQ(DataRows(table), (Rows{pin, connector, pin, connector}));
    EXPECT_EQ(sink.logLines, (QStringList{"(pin", "(connector", "(pin", "(connector"}));
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_EQ(test::ReadBytes(BackupPath(path)), original);
    EXPECT_EQ(test::ReadBytes(path), original);
    EXPECT_EQ(QFileInfo(path).lastModified(), before);
}

TEST_F(LoadBlockPinsFile, MissingFileGivesTheBackupMessageThenTheFileErrorTableKept)
{
    table.AppendRecord({"", "pin", "kept", "", "input"});
    const QString path = dir.filePath(QStringLiteral("missing.bsf"));
    const UserError error = test::ErrorOf([&] { LoadBlockPins(path, table, sink, sink); });
    EXPECT_TRUE(error.text().startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(path)));
    EXPECT_EQ(sink.messages, QStringList{QStringLiteral("Ошибка копирования файла!")});
    EXPECT_EQ(DataRows(table), (Rows{{"1", "pin", "kept", " ", "input"}}));
    EXPECT_FALSE(QFileInfo::exists(BackupPath(path)));
}

TEST_F(LoadBlockPinsFile, RealBlockSymbolInTheTree)
{
    const QString path = dir.filePath(QStringLiteral("biossd.bsf"));
    test::WriteBytes(path, test::ReadBytes(test::DataPath(QStringLiteral("bdf/biossd.bsf"))));
    LoadBlockPins(path, table, sink, sink);
    EXPECT_EQ(DataRows(table), (Rows{{"", "pin", "address[11..0]", "", "input"},
                                     {"", "pin", "clock", "", "input"},
                                     {"", "pin", "q[7..0]", "", "output"}}));
    EXPECT_EQ(sink.logLines, (QStringList{"(port", "(port", "(port"}));
}

// GPL designs, read in place: every top-level pin and every labelled connector gives a row,
// counted here by the layout Quartus writes rather than by the reader's rule.
TEST(LoadBlockPinsCorpus, RealBlockDesigns)
{
    struct Case {
        const char* file;
        QStringList knownRows[2];
    };
    const std::vector<Case> cases = {
        {"quartus/vga_out.bdf",
         {{"", "pin", "Data[0..23]", "", "input"}, {"", "connector", "Data[18..19]", "", ""}}},
        {"quartus/gpio.bdf",
         {{"", "pin", "HOST_PRESENT", "", "output"}, {"", "pin", "GPIO5_LED", "", "output"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = test::CorpusPath(QString::fromLatin1(c.file));
        if (!QFile::exists(path))
            GTEST_SKIP() << "no corpus beside the project";
        const QStringList lines = LoadLines(path).lines;
        int pins = 0;
        int labelledConnectors = 0;
        int symbolPorts = 0;
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            pins += lines.at(i) == QLatin1String("(pin") ? 1 : 0;
            symbolPorts += lines.at(i) == QLatin1String("\t(port") ? 1 : 0;
            labelledConnectors += lines.at(i) == QLatin1String("(connector")
                                          && lines.at(i + 1).startsWith(QLatin1String("\t(text \""))
                                      ? 1
                                      : 0;
        }
        ASSERT_GT(pins, 5);

        PinTable table = EmptyQsfTable();
        CollectingSink sink;
        ReadBlockPinLines(lines, table, sink);
        const Rows rows = DataRows(table);
        ASSERT_EQ(static_cast<int>(rows.size()), pins + labelledConnectors + symbolPorts);
        int directed = 0;
        for (const QStringList& row : rows) {
            const bool isPin = row.at(1) == QLatin1String("pin");
            EXPECT_TRUE(isPin || row.at(1) == QLatin1String("connector"));
            EXPECT_FALSE(row.at(2).isEmpty());
            EXPECT_NE(row.at(2), kWrongMarkerOrder);
            directed += QStringList{"input", "output", "bidir"}.contains(row.at(4)) ? 1 : 0;
        }
        EXPECT_EQ(directed, pins + symbolPorts);
        for (const QStringList& known : c.knownRows)
            EXPECT_NE(std::find(rows.begin(), rows.end(), known), rows.end())
                << known.join(u'|').toStdString();
    }
}

} // namespace
} // namespace pinsync
