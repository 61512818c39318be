#include "formats/blockfile/BdfDocument.h"

#include "core/UserError.h"
#include "formats/blockfile/BdfPinBlock.h"

#include "TestSupport.h"

#include <ostream>

namespace pinsync {
namespace {

// One pin symbol as the document draws it.
struct Pin {
    QString name;
    QString kind; // input, output or bidir
    int x = 0;
    int y = 0;

    bool operator==(const Pin&) const = default;
};

void PrintTo(const Pin& pin, std::ostream* os)
{
    *os << pin.kind.toStdString() << " \"" << pin.name.toStdString() << "\" at " << pin.x << ","
        << pin.y;
}

// Reads back every pin symbol of a document's text: its kind from the line after "(pin",
// the corner from the pin line's rect and the name from the name label.
std::vector<Pin> PinsOf(const QString& text)
{
    std::vector<Pin> pins;
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] != u"(pin")
            continue;
        if (i + 4 >= lines.size()) {
            ADD_FAILURE() << "pin element cut short at line " << i;
            break;
        }
        Pin pin;
        pin.kind = lines[i + 1].trimmed().mid(1).chopped(1);
        const QStringList rect = lines[i + 2].trimmed().split(u' ');
        if (rect.size() < 3 || rect[0] != u"(rect") {
            ADD_FAILURE() << "no pin line after " << i;
            continue;
        }
        pin.x = rect[1].toInt();
        pin.y = rect[2].toInt();
        const QString& label = lines[i + 4];
        const qsizetype open = label.indexOf(u'"');
        const qsizetype close = label.indexOf(QStringLiteral("\" (rect"), open + 1);
        if (open < 0 || close < 0) {
            ADD_FAILURE() << "no name label after " << i;
            continue;
        }
        pin.name = label.mid(open + 1, close - open - 1);
        pins.push_back(pin);
    }
    return pins;
}

Pin In(const char* name, int x, int y)
{
    return {QString::fromUtf8(name), QStringLiteral("input"), x, y};
}
Pin Out(const char* name, int x, int y)
{
    return {QString::fromUtf8(name), QStringLiteral("output"), x, y};
}
Pin Bidir(const char* name, int x, int y)
{
    return {QString::fromUtf8(name), QStringLiteral("bidir"), x, y};
}

struct Row {
    const char* name;
    const char* type = "Input";
};

// A net table as the netlist reader leaves it: the rows, then the blank append row.
PinTable NetTable(const std::vector<Row>& rows)
{
    PinTable table(PinTable::kNetColumns);
    table.SetHeaders(NetTableHeaders());
    for (const Row& row : rows) {
        const int r = table.RowCount() - 1;
        table.SetCell(0, r, QString::number(r));
        table.SetCell(1, r, QString::fromUtf8(row.name));
        table.SetCell(6, r, QString::fromUtf8(row.type));
        table.SetRowCount(r + 2);
    }
    return table;
}

PinTable QsfTable(const std::vector<Row>& rows)
{
    PinTable table(PinTable::kQsfColumns);
    table.SetHeaders(QsfTableHeaders());
    for (const Row& row : rows) {
        const int r = table.RowCount() - 1;
        table.SetCell(2, r, QString::fromUtf8(row.name));
        table.SetCell(4, r, QString::fromUtf8(row.type));
        table.SetRowCount(r + 2);
    }
    return table;
}

BdfOptions NetOptions()
{
    BdfOptions options;
    options.mode = BdfMode::NetTable;
    options.typeColumn = 6;
    options.nameColumn = 1;
    options.bus = true;
    options.deletionList = QStringList{QStringLiteral("FPGA_")};
    return options;
}

BdfOptions QsfOptions()
{
    BdfOptions options;
    options.mode = BdfMode::QsfTable;
    options.typeColumn = 4;
    options.nameColumn = 2;
    return options;
}

const QString kCrLf = QStringLiteral("\r\n");

const TextMeasure kMeasure = [](const QString& text) { return 6 * static_cast<int>(text.size()); };

struct DocumentCase {
    const char* what;
    PinTable table;
    BdfOptions options;
    std::vector<Pin> pins;
};

TEST(BuildBdf, PlacesKindsAndBuses)
{
    auto netWith = [](auto change) {
        BdfOptions options = NetOptions();
        change(options);
        return options;
    };
    auto qsfWith = [](auto change) {
        BdfOptions options = QsfOptions();
        change(options);
        return options;
    };
    auto withoutAppendRow = [](PinTable table) {
        table.SetRowCount(table.RowCount() - 1);
        return table;
    };
    const std::vector<DocumentCase> cases = {
        {"two runs and a single",
         NetTable({{"AA0"}, {"AA1"}, {"BB0"}, {"BB1"}, {"CC"}}),
         NetOptions(),
         {In("AA[0..1]", 40, 32), In("BB[0..1]", 40, 64), In("CC", 0, 96)}},
        {"run of four, then a single",
         NetTable({{"DATA0"}, {"DATA1"}, {"DATA2"}, {"DATA3"}, {"CLK"}}),
         NetOptions(),
         {In("DATA[0..3]", 40, 32), In("CLK", 0, 64)}},
        {"bus without the bus option",
         NetTable({{"DATA0"}, {"DATA1"}}),
         netWith([](BdfOptions& o) { o.bus = false; }),
         {In("DATA0", 0, 32), In("DATA1", 0, 64)}},
        // The bus takes the type of the run's last row.
        {"falling run ending in a bidirectional row",
         NetTable({{"DATA3", "Output"},
                   {"DATA2", "Output"},
                   {"DATA1", "Output"},
                   {"DATA0", "Bidir"},
                   {"CLK"}}),
         NetOptions(),
         {Bidir("DATA[3..0]", 40, 32), In("CLK", 0, 64)}},
        // The blank append row is visited before the run closes, one slot further down.
        {"run closed after the append row",
         NetTable({{"CLK"}, {"AB7", "Input"}, {"AB8", "Output"}}),
         NetOptions(),
         {In("CLK", 0, 32), Out("AB[7..8]", 40, 96)}},
        {"run closed at the last row of a table without append row",
         withoutAppendRow(NetTable({{"CLK"}, {"AB7", "Input"}, {"AB8", "Output"}})),
         NetOptions(),
         {In("CLK", 0, 32), Out("AB[7..8]", 40, 64)}},
        {"one-letter base",
         NetTable({{"D0"}, {"D1"}, {"D2"}, {"D3"}, {"CLK"}}),
         NetOptions(),
         {In("D[0..3]", 40, 32), In("CLK", 0, 64)}},
        {"two-digit numbers",
         NetTable({{"B10"}, {"B11"}, {"CLK"}}),
         NetOptions(),
         {In("B[10..11]", 40, 32), In("CLK", 0, 64)}},
        {"leading zeros kept",
         NetTable({{"AD01"}, {"AD02"}, {"AD03"}, {"X"}}),
         NetOptions(),
         {In("AD[01..03]", 40, 32), In("X", 0, 64)}},
        // Blank rows inside the run still advance the slot.
        {"blank rows inside a run",
         NetTable({{"DATA0"}, {""}, {" "}, {"DATA1"}, {"CLK"}}),
         NetOptions(),
         {In("DATA[0..1]", 40, 96), In("CLK", 0, 128)}},
        // Numbers 0 to 4 count five slots back from CLK's slot 4.
        {"gapped numbers move the bus above the sheet",
         NetTable({{"DA0"}, {"DA2"}, {"DA4"}, {"CLK"}}),
         NetOptions(),
         {In("DA[0..4]", 40, -32), In("CLK", 0, 0)}},
        // A skipped differential half inside a run: no block is lost.
        {"skipped row inside a run",
         NetTable({{"DATA0"}, {"RX_N"}, {"DATA1"}, {"CLK"}}),
         netWith([](BdfOptions& o) { o.deleteDifferential = true; }),
         {In("DATA[0..1]", 40, 64), In("CLK", 0, 96)}},
        {"differential negative halves left out",
         NetTable({{"RX_P"}, {"RX_N"}, {"RX_N_N"}, {"B_NX"}}),
         netWith([](BdfOptions& o) { o.deleteDifferential = true; }),
         {In("RX_P", 0, 32), In("RX_N_N", 0, 96), In("B_NX", 0, 128)}},
        {"differential halves kept without the option",
         NetTable({{"RX_P"}, {"RX_N"}}),
         NetOptions(),
         {In("RX_P", 0, 32), In("RX_N", 0, 64)}},
        {"listed substrings deleted, first occurrence only",
         NetTable({{"FPGA_CLK"}, {"FPGA_FPGA_X"}, {"FPGA_"}}),
         netWith([](BdfOptions& o) { o.deleteSubStrings = true; }),
         {In("CLK", 0, 32), In("FPGA_X", 0, 64), In("", 0, 96)}},
        // The differential test reads the cell before the deletion.
        {"differential test before the deletion",
         NetTable({{"FPGA_X_N"}, {"CLK_NFPGA_"}, {"FPGA_Y"}}),
         netWith([](BdfOptions& o) {
             o.deleteSubStrings = true;
             o.deleteDifferential = true;
         }),
         {In("CLK_N", 0, 64), In("Y", 0, 96)}},
        {"type words",
         NetTable({{"A", "INPUT"},
                   {"B", "Bidir"},
                   {"C", "xyz"},
                   {"D", "non"},
                   {"E", ""},
                   {"F", "output"}}),
         NetOptions(),
         {In("A", 0, 32), Bidir("B", 0, 64), Out("F", 0, 192)}},
        {"type words, any type",
         NetTable({{"A", "INPUT"}, {"B", "Bidir"}, {"C", "xyz"}, {"D", "non"}, {"E", ""}}),
         netWith([](BdfOptions& o) { o.anyTypePin = true; }),
         {In("A", 0, 32), Bidir("B", 0, 64), In("C", 0, 96), In("E", 0, 160)}},
        // A run whose first row draws nothing: the bus still takes that row's place.
        {"run starting with a row of no type",
         NetTable({{"DATA0", "Non"}, {"DATA1", "Input"}, {"CLK"}}),
         NetOptions(),
         {In("DATA[0..1]", 40, 32), In("CLK", 0, 64)}},
        // A row without digits between two rows of one base keeps its block.
        {"row without digits between two of one base",
         NetTable({{"XX1"}, {"Y"}, {"XX2"}, {"Z"}}),
         NetOptions(),
         {In("XX1", 0, 32), In("Y", 0, 64), In("XX2", 0, 96), In("Z", 0, 128)}},
        {"prefixed names form no run",
         NetTable({{"DATA0"}, {"DATA1"}}),
         netWith([](BdfOptions& o) {
             o.addPinName = true;
             o.pinNamePrefix = QStringLiteral("U1_");
         }),
         {In("U1_DATA0", 0, 32), In("U1_DATA1", 0, 64)}},
        // The run compares with the prefixed name written; the bus name gets no prefix.
        {"prefix not put before a bus name",
         NetTable({{"X0"}, {"P_X1"}, {"CLK"}}),
         netWith([](BdfOptions& o) {
             o.addPinName = true;
             o.pinNamePrefix = QStringLiteral("P_");
         }),
         {In("P_X[0..1]", 40, 32), In("P_CLK", 0, 64)}},
        // 2147483647 - 0 + 1 wraps to -2^31; the slots wrap as 32-bit numbers do.
        {"widest numbers wrap the slot",
         NetTable({{"DATA0"}, {"DATA2147483647"}, {"CLK"}}),
         NetOptions(),
         {In("DATA[0..2147483647]", 40, 96), In("CLK", 0, 128)}},
        {"QSF mode: slot is the row, type none leaves a gap",
         QsfTable({{"CLK", "input"}, {""}, {"LED", "non"}, {"SDA", "bidir"}}),
         QsfOptions(),
         {In("CLK", 0, 32), Bidir("SDA", 0, 128)}},
        {"QSF mode neither filters, deletes nor gathers",
         QsfTable({{"DATA0"}, {"DATA1"}, {"FPGA_X_N"}}),
         qsfWith([](BdfOptions& o) {
             o.bus = true;
             o.deleteSubStrings = true;
             o.deletionList = QStringList{QStringLiteral("FPGA_")};
             o.deleteDifferential = true;
         }),
         {In("DATA0", 0, 32), In("DATA1", 0, 64), In("FPGA_X_N", 0, 96)}},
        {"QSF mode with a prefix",
         QsfTable({{"CLK"}, {"SDA", "Bidir"}}),
         qsfWith([](BdfOptions& o) {
             o.addPinName = true;
             o.pinNamePrefix = QStringLiteral("U1_");
         }),
         {In("U1_CLK", 0, 32), Bidir("U1_SDA", 0, 64)}},
        {"other mode draws nothing",
         NetTable({{"CLK"}, {"DATA0"}}),
         netWith([](BdfOptions& o) { o.mode = BdfMode::HeaderOnly; }),
         {}},
        {"name column outside the table",
         NetTable({{"CLK"}}),
         netWith([](BdfOptions& o) { o.nameColumn = 9; }),
         {}},
    };
    for (const DocumentCase& c : cases) {
        SCOPED_TRACE(c.what);
        const BdfDocument document = BuildBdf(c.table, c.options, kMeasure);
        ASSERT_FALSE(document.items.isEmpty());
        EXPECT_EQ(document.items.front(), BdfHeader());
        EXPECT_EQ(PinsOf(document.Text()), c.pins);
    }
}

TEST(BuildBdf, ItemsAreJoinedWithAnEmptyLineAfterEach)
{
    // LED's type draws nothing: its empty item shows as one more empty line.
    const PinTable table = QsfTable({{"CLK", "input"}, {""}, {"LED", "non"}, {"SDA", "bidir"}});
    const BdfDocument document = BuildBdf(table, QsfOptions(), kMeasure);
    ASSERT_EQ(document.items.size(), 4);
    EXPECT_EQ(document.items[2], QString());
    const QString clk = BuildPinBlock(QStringLiteral("CLK"), kInputPin, 0, 32, false, kMeasure);
    const QString sda = BuildPinBlock(QStringLiteral("SDA"), kBidirPin, 0, 128, false, kMeasure);
    EXPECT_EQ(document.items[1], clk);
    EXPECT_EQ(document.items[3], sda);
    EXPECT_EQ(document.Text(), BdfHeader() + kCrLf + clk + kCrLf + kCrLf + sda + kCrLf);
}

TEST(BuildBdf, ConnectorsFollowTheOption)
{
    PinTable table = NetTable({{"DATA0", "Output"}, {"DATA1", "Output"}, {"SDA", "Bidir"}});
    BdfOptions options = NetOptions();
    options.withConnects = true;
    const BdfDocument document = BuildBdf(table, options, kMeasure);
    ASSERT_EQ(document.items.size(), 3);
    EXPECT_EQ(document.items[1],
              BuildPinBlock(QStringLiteral("DATA[0..1]"), kOutputPin, 40, 32, true, kMeasure));
    EXPECT_EQ(document.items[2],
              BuildPinBlock(QStringLiteral("SDA"), kBidirPin, 0, 64, true, kMeasure));
}

TEST(BuildBdf, PrefixedNameIsMeasured)
{
    // Six units per character: "U1_CLK" is 36 wide, H = 18, the pin line ends at 186.
    const BdfDocument document = [] {
        BdfOptions options = QsfOptions();
        options.addPinName = true;
        options.pinNamePrefix = QStringLiteral("U1_");
        return BuildBdf(QsfTable({{"CLK"}}), options, kMeasure);
    }();
    ASSERT_EQ(document.items.size(), 2);
    EXPECT_TRUE(document.items[1].contains(QStringLiteral("\t(rect 0 32 186 48) \r\n")));
}

TEST(BuildBdf, EmptyTableGivesTheHeaderAlone)
{
    for (const BdfOptions& options : {NetOptions(), QsfOptions()}) {
        const BdfDocument document = BuildBdf(NetTable({}), options, kMeasure);
        EXPECT_EQ(document.items, QStringList{BdfHeader()});
        EXPECT_EQ(document.Text(), BdfHeader() + kCrLf);
    }
}

// The rows that can give a pin symbol: the count the window's hint for an empty diagram
// reads, agreeing with the blocks BuildBdf writes.
TEST(PinSymbolRows, NamedRowsWithAPinTypeOrAnyTypeWithTheOption)
{
    struct Case {
        const char* what;
        std::vector<Row> rows;
        int plain;   // without anyTypePin
        int anyType; // with it
    };
    const std::vector<Case> cases = {
        {"no row", {}, 0, 0},
        {"untyped rows count only with any type", {{"CLK", ""}, {"LED", ""}}, 0, 2},
        {"typed rows count; non never", {{"CLK", "Input"}, {"LED", "Non"}, {"X", "xyz"}}, 1, 2},
        {"a row without a name gives nothing", {{"", "Output"}, {" ", "Bidir"}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BdfOptions options = QsfOptions();
        EXPECT_EQ(PinSymbolRows(QsfTable(c.rows), options), c.plain);
        options.anyTypePin = true;
        EXPECT_EQ(PinSymbolRows(QsfTable(c.rows), options), c.anyType);
    }
}

TEST(BuildBdf, BusNumberBeyond32BitsFails)
{
    struct Case {
        std::vector<Row> rows;
        QString error;
    };
    const std::vector<Case> cases = {
        {{{"DATA0"}, {"DATA2147483648"}, {"CLK"}},
         QStringLiteral("'2147483648' is not a valid integer value")},
        // The run closes only after the last row.
        {{{"DATA99999999999"}, {"DATA0"}},
         QStringLiteral("'99999999999' is not a valid integer value")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error.toStdString());
        const UserError error =
            test::ErrorOf([&] { BuildBdf(NetTable(c.rows), NetOptions(), kMeasure); });
        EXPECT_EQ(error.text(), c.error);
    }
    // Long digit texts are fine while their value fits.
    EXPECT_NO_THROW(
        BuildBdf(NetTable({{"A00000000000000000001"}, {"A2"}}), NetOptions(), kMeasure));
}

TEST(BdfHeader, TwentyTwoLinesWithTwoComments)
{
    const QStringList lines = BdfHeader().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 23);
    EXPECT_EQ(lines[22], QString());
    EXPECT_EQ(lines[0], QStringLiteral("/*"));
    EXPECT_EQ(
        lines[1],
        QStringLiteral("WARNING: Do NOT edit the input and output ports in this file in a text"));
    EXPECT_EQ(
        lines[2],
        QStringLiteral("editor if you plan to continue editing the block that represents it in"));
    EXPECT_EQ(lines[3],
              QStringLiteral("the Block Editor! File corruption is VERY likely to occur."));
    EXPECT_EQ(lines[4], QStringLiteral("*/"));
    EXPECT_EQ(lines[5], QStringLiteral("/*"));
    for (int i = 6; i < 19; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(lines[i].isEmpty());
        EXPECT_FALSE(lines[i].contains(QStringLiteral("*/")));
        // Every byte survives the 8-bit code page.
        EXPECT_EQ(QString::fromLatin1(lines[i].toLatin1()), lines[i]);
    }
    EXPECT_EQ(lines[19], QStringLiteral("*/"));
    EXPECT_EQ(lines[20], QStringLiteral("//#pragma file_not_in_maxplusii_format"));
    EXPECT_EQ(lines[21], QStringLiteral("(header \"graphic\" (version \"1.3\"))"));
}

TEST(PinTypeCode, LastMatchWinsAndUnknownFollowsAnyType)
{
    struct Case {
        const char* word;
        int code;        // any type not set
        int anyTypeCode; // any type set
    };
    const std::vector<Case> cases = {
        {"Input", kInputPin, kInputPin}, {"Output", kOutputPin, kOutputPin},
        {"Bidir", kBidirPin, kBidirPin}, {"Non", kNoPin, kNoPin},
        {"INPUT", kInputPin, kInputPin}, {"bidirectional", kBidirPin, kBidirPin},
        {"inputnon", kNoPin, kNoPin},    {"output input", kOutputPin, kOutputPin},
        {"none", kNoPin, kNoPin},        {"", kNoPin, kInputPin},
        {"xyz", kNoPin, kInputPin},      {"in", kNoPin, kInputPin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(PinTypeCode(QString::fromUtf8(c.word), false), c.code);
        EXPECT_EQ(PinTypeCode(QString::fromUtf8(c.word), true), c.anyTypeCode);
    }
}

TEST(SplitTrailingDigits, DigitsNeverIncludeTheFirstCharacter)
{
    struct Case {
        const char* name;
        bool found;
        const char* base;
        const char* digits;
    };
    const std::vector<Case> cases = {
        {"DATA12", true, "DATA", "12"}, {"D0", true, "D", "0"},     {"123", true, "1", "23"},
        {"AD007", true, "AD", "007"},   {"A1B2", true, "A1B", "2"}, {"CLK", false, "", ""},
        {"X", false, "", ""},           {"7", false, "", ""},       {"", false, "", ""},
        {"D٣", false, "", ""}, // only the digits 0 to 9 count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TrailingDigits result = SplitTrailingDigits(QString::fromUtf8(c.name));
        EXPECT_EQ(result.found, c.found);
        EXPECT_EQ(result.base, QString::fromUtf8(c.base));
        EXPECT_EQ(result.digits, QString::fromUtf8(c.digits));
    }
}

} // namespace
} // namespace pinsync
