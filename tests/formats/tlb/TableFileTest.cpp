/*
 * Saves pin tables as .tlb text and loads them back, checking bytes, cells, row counts, the
 * returned row number and the warnings or errors. Tests build a PinTable in memory and send it
 * through SaveTableFile and LoadTableFile, or skip the disk with TableFileLines and
 * ReadTableFileLines, while others start from hand-made lines or sample files. The format does not
 * return exactly what went in: a saved empty cell comes back as one blank, a line break inside a
 * cell as CR LF, and two empty rows follow the data. Expected row counts after a load therefore
 * include those two rows.
 */
#include "formats/tlb/TableFile.h"

#include "core/TextFile.h"
#include "core/UserError.h"

#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <vector>

namespace pinsync {
namespace {

// Files the program writes load without a warning: any log line fails the test.
class NoWarnings : public LogSink {
public:
    // ADD_FAILURE is not fatal, so the test runs on and further warnings are reported as well.
    void AppendLog(const QString& line) override { ADD_FAILURE() << line.toStdString(); }
};
// The sink keeps no state, so one object can serve all the loads that must stay silent.
NoWarnings noWarnings;

// Copies a row into a list so that one EXPECT_EQ compares all columns and prints both rows when
// they differ. The list has ColCount entries, so an expected row must name the empty cells too.
QStringList Row(const PinTable& table, int row)
{
    QStringList cells;
    for (int col = 0; col < table.ColCount(); ++col)
        cells.append(table.Cell(col, row));
    return cells;
}

// Fills the row from column 0 for as many cells as the list holds; columns past its end are not
// touched. SetCell and Cell take the column before the row, the reverse of a row-first habit.
void SetRow(PinTable& table, int row, const QStringList& cells)
{
    for (int col = 0; col < cells.size(); ++col)
        table.SetCell(col, row, cells.at(col));
}

// The QSF table of the small board: header and two data rows.
PinTable TwoRowQsfTable()
{
    // The 3 counts the header as row 0, so the data rows are 1 and 2.
    PinTable table(PinTable::kQsfColumns, 3);
    table.SetHeaders(QsfTableHeaders());
    // The empty fourth cell is the one that a round trip changes: it is written as nothing between
    // two commas and read back as a blank.
    SetRow(table, 1, {"1", "A5", "CLK_IN", "", "Input"});
    SetRow(table, 2, {"2", "B7", "LED1", "C3", "Output"});
    return table;
}

// A QSF table holding other rows and an old header, to show what a load replaces.
PinTable TableWithOldContents()
{
    PinTable table(PinTable::kQsfColumns);
    table.SetHeaders({"old0", "old1", "old2", "old3", "old4"});
    // Column 1 receives P0 to P3 because later checks read cell (1, 1): a record that survived the
    // clearing would show its text there, and the extra rows would show in the row count.
    for (int i = 0; i < 4; ++i)
        table.AppendRecord({"", "P" + QString::number(i), "S"});
    return table;
}

// The check ignores case and looks only at the end of the name: "T.TLB" stays as it is, while
// "top.tlb.bak" gets a second extension. A bare ".tlb" already counts as having it, and "abc."
// keeps its own dot, which gives two in a row.
TEST(TlbSaveName, AppendsTlbUnlessTheExtensionIsAlreadyTlb)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"board.net", "board.net.tlb"},
        {"T.TLB", "T.TLB"},
        {"t.tlb", "t.tlb"},
        {"mixed.Tlb", "mixed.Tlb"},
        {"abc.", "abc..tlb"},
        {"", ".tlb"},
        {"noext", "noext.tlb"},
        {"top.tlb.bak", "top.tlb.bak.tlb"},
        {".tlb", ".tlb"},
        {"плата.qsf", "плата.qsf.tlb"},
    };
    for (const auto& [label, expected] : cases) {
        SCOPED_TRACE(label.toStdString());
        EXPECT_EQ(TlbSaveName(label), expected);
    }
}

TEST(TableFile, TwoRowTableSavedLoadedAndSavedAgain)
{
    // The folder and its files are deleted when dir goes out of scope, so it has to live as long
    // as the paths taken from it are used.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("first.tlb"));
    SaveTableFile(TwoRowQsfTable(), 2, first);
    // Comparing bytes instead of lines also pins down the line ends and the encoding.
    EXPECT_EQ(test::ReadBytes(first),
              test::ReadBytes(test::DataPath(QStringLiteral("tlb/qsf_table_two_rows.tlb"))));

    // Loaded: five rows, the empty cell now a single blank, rows 3 and 4 empty.
    PinTable table(PinTable::kQsfColumns);
    table.SetHeaders(QsfTableHeaders());
    EXPECT_EQ(LoadTableFile(table, first, noWarnings), 2);
    // Header, two data rows and two empty rows. A wrong count must stop the test, because the
    // lines below read rows up to 4.
    ASSERT_EQ(table.RowCount(), 5);
    EXPECT_EQ(Row(table, 0), QsfTableHeaders());
    EXPECT_EQ(Row(table, 1), QStringList({"1", "A5", "CLK_IN", " ", "Input"}));
    EXPECT_EQ(Row(table, 2), QStringList({"2", "B7", "LED1", "C3", "Output"}));
    EXPECT_EQ(Row(table, 3), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(Row(table, 4), QStringList({"", "", "", "", ""}));

    // Saved again: the blank is quoted and the two empty rows are lines of four commas.
    const QString second = dir.filePath(QStringLiteral("second.tlb"));
    // All five rows are written this time, the two empty ones included, so the second file is
    // longer than the first.
    SaveTableFile(table, 2, second);
    EXPECT_EQ(test::ReadBytes(second), test::ReadBytes(test::DataPath(
                                           QStringLiteral("tlb/qsf_table_two_rows_resaved.tlb"))));

    // Loaded again: seven rows, rows 3 and 4 now a single blank in every cell.
    EXPECT_EQ(LoadTableFile(table, second, noWarnings), 2);
    // Five saved rows plus two new empty ones. The same table object is loaded again, so 7 also
    // shows that a load replaces the rows instead of adding to them.
    ASSERT_EQ(table.RowCount(), 7);
    EXPECT_EQ(Row(table, 1), QStringList({"1", "A5", "CLK_IN", " ", "Input"}));
    for (int row : {3, 4})
        EXPECT_EQ(Row(table, row), QStringList({" ", " ", " ", " ", " "})) << row;
    for (int row : {5, 6})
        EXPECT_EQ(Row(table, row), QStringList({"", "", "", "", ""})) << row;
}

// Works on the lines without a file, which keeps quoting apart from encoding and line splitting.
TEST(TableFile, HeaderBlanksAndQuotesAreQuotedAndComeBack)
{
    PinTable net(PinTable::kNetColumns, 3);
    net.SetHeaders(NetTableHeaders());
    // The cells cover the reasons for quoting: a blank and quotes together, a quote alone, a comma
    // and a tab. "1", "U1" and "Input" need none and must stay bare.
    SetRow(net, 1, {"1", "say \"hi\"", "U1", "A\"5", "x,y", "tab\there", "Input"});

    const QStringList lines = TableFileLines(net, 1);
    // The row number, the header, the filled row and the third table row, which was left empty but
    // is still written.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(0), QStringLiteral("1"));
    // "Signal " and "Pin " end in a blank, and a blank anywhere in an item calls for quotes, since
    // an unquoted one separates items when the line is read.
    EXPECT_EQ(lines.at(1),
              QStringLiteral("№,\"Signal \",Designator,\"Pin \",\"Part Name\",\"Description "
                             "Pin\",\"Type Pin\""));
    // A quote inside a quoted item is doubled: A"5 is written as "A""5".
    EXPECT_EQ(lines.at(2),
              QStringLiteral("1,\"say \"\"hi\"\"\",U1,\"A\"\"5\",\"x,y\",\"tab\there\",Input"));

    // No headers are set on the target, so row 0 below is seen to come from the second line.
    PinTable loaded(PinTable::kNetColumns);
    EXPECT_EQ(ReadTableFileLines(lines, loaded, noWarnings), 1);
    EXPECT_EQ(Row(loaded, 0), NetTableHeaders());
    EXPECT_EQ(Row(loaded, 1), Row(net, 1));
}

// The tables have 7 and 5 columns. Surplus items are dropped and missing ones leave cells empty,
// in both directions without a warning.
TEST(TableFile, FileOfOneTableLoadsIntoTheOther)
{
    PinTable net(PinTable::kNetColumns, 3);
    net.SetHeaders(NetTableHeaders());
    SetRow(net, 1, {"1", "CLK", "U1", "A5", "FPGA", "IO_1", "Input"});
    PinTable qsf = TwoRowQsfTable();

    // Net table into the QSF table: the first five items of every line, header included.
    PinTable intoQsf(PinTable::kQsfColumns);
    ReadTableFileLines(TableFileLines(net, 1), intoQsf, noWarnings);
    ASSERT_EQ(intoQsf.RowCount(), 5);
    // Items are matched by position and not by name: "Designator" lands in column 2, where the QSF
    // table has "Signal".
    EXPECT_EQ(Row(intoQsf, 0), QStringList({"№", "Signal ", "Designator", "Pin ", "Part Name"}));
    EXPECT_EQ(Row(intoQsf, 1), QStringList({"1", "CLK", "U1", "A5", "FPGA"}));

    // QSF table into the net table: columns 5 and 6 stay empty, header included.
    PinTable intoNet(PinTable::kNetColumns);
    // The seven headers are set first so that the empty cells 5 and 6 of row 0 prove the old
    // header was cleared, not merely overwritten as far as the file's items reach.
    intoNet.SetHeaders(NetTableHeaders());
    ReadTableFileLines(TableFileLines(qsf, 1), intoNet, noWarnings);
    ASSERT_EQ(intoNet.RowCount(), 5);
    EXPECT_EQ(Row(intoNet, 0), QStringList({"№", "Pin", "Signal", "New Pin", "Type Pin", "", ""}));
    EXPECT_EQ(Row(intoNet, 2), QStringList({"2", "B7", "LED1", "C3", "Output", "", ""}));
}

TEST(TableFile, LoadOutcomesAndTheStateTheyLeave)
{
    struct Case {
        const char* what;
        QStringList lines;
        QString error; // empty: the load succeeds
        int rowCount;
        QString header1; // cell (1, 0) afterwards
        QString cell11;  // cell (1, 1) afterwards
    };
    // Together with the two empty rows these make 4 rows, numbered 0 to 3: row 3 is accepted and
    // row 4 refused.
    const QStringList rows = {"№,Pin,Signal", "1,A5,CLK"};
    const std::vector<Case> cases = {
        {"no line at all", {}, "List index out of bounds (0)", 2, "old1", ""},
        {"line 1 not a number", QStringList{"x"} + rows, "'x' is not a valid integer value", 2,
         "old1", ""},
        {"line 1 empty", QStringList{""} + rows, "'' is not a valid integer value", 2, "old1", ""},
        {"line 1 with trailing blank", QStringList{"1 "} + rows,
         "'1 ' is not a valid integer value", 2, "old1", ""},
        {"negative row, rows filled first", QStringList{"-1"} + rows, "Grid index out of range", 4,
         "Pin", "A5"},
        {"row equal to the new row count", QStringList{"4"} + rows, "Grid index out of range", 4,
         "Pin", "A5"},
        {"last row of the new table", QStringList{"3"} + rows, "", 4, "Pin", "A5"},
        {"hexadecimal row", QStringList{"$1"} + rows, "", 4, "Pin", "A5"},
        // Only line 1: the old header and one blank row, so only rows 0 and 1 exist.
        {"only line 1, row 1", {"1"}, "", 2, "old1", ""},
        {"only line 1, row 2", {"2"}, "Grid index out of range", 2, "old1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PinTable table = TableWithOldContents();
        // An empty text stands for no error, so successful and failing cases share the same
        // checks.
        EXPECT_EQ(test::ErrorText([&] { ReadTableFileLines(c.lines, table, noWarnings); }),
                  c.error);
        // The table is inspected after errors too: a failed load does not bring the old rows back.
        EXPECT_EQ(table.RowCount(), c.rowCount);
        EXPECT_EQ(table.Cell(1, 0), c.header1);
        EXPECT_EQ(table.Cell(1, 1), c.cell11);
    }
}

// The table is emptied before the file is opened, so even a missing file costs the old records.
// The old header stays, because only a second line in the file replaces it.
TEST(TableFile, FileThatCannotBeOpenedOrHasNoLinesLeavesTheTableEmptied)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("missing.tlb"));
    const std::vector<std::pair<QString, QString>> cases = {
        {missing, QStringLiteral("Cannot open file \"%1\". ").arg(missing)},
        {test::DataPath(QStringLiteral("tlb/no_lines.tlb")),
         QStringLiteral("List index out of bounds (0)")},
    };
    for (const auto& c : cases) {
        // Named copies: a lambda may not capture a structured binding in clang 14.
        const QString& path = c.first;
        const QString& errorStart = c.second;
        SCOPED_TRACE(path.toStdString());
        PinTable table = TableWithOldContents();
        const UserError e = test::ErrorOf([&] { LoadTableFile(table, path, noWarnings); });
        // Only the start is compared, which leaves the rest of the message open.
        EXPECT_TRUE(e.text().startsWith(errorStart)) << e.text().toStdString();
        EXPECT_EQ(table.RowCount(), 2);
        EXPECT_EQ(table.Cell(1, 0), QStringLiteral("old1"));
        EXPECT_EQ(Row(table, 1), QStringList({"", "", "", "", ""}));
    }
}

TEST(TableFile, ReadsFileWithUtf8ByteOrderMark)
{
    PinTable table(PinTable::kQsfColumns);
    EXPECT_EQ(LoadTableFile(table, test::DataPath(QStringLiteral("tlb/bom_utf8.tlb")), noWarnings),
              1);
    ASSERT_EQ(table.RowCount(), 4);
    EXPECT_EQ(table.Cell(0, 0), QStringLiteral("№")) << "the mark is not part of line 1";
    EXPECT_EQ(Row(table, 1), QStringList({"1", "A5", "Такт_中", " ", "Input"}));
}

TEST(TableFile, CharactersOutsideTheCodePageAreSavedAsUtf8)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("t.tlb"));

    // Cyrillic and "№" fit the code page: one byte each, no mark.
    PinTable table = TwoRowQsfTable();
    table.SetCell(2, 1, QStringLiteral("Такт"));
    SaveTableFile(table, 1, path);
    const QByteArray codePage = test::ReadBytes(path);
    // B9 is "№" in Windows-1251. It follows straight after the row number and CR LF, and D2 E0 EA
    // F2 below is "Такт" in the same code page.
    EXPECT_TRUE(codePage.startsWith("1\r\n\xB9,Pin")) << codePage.toStdString();
    EXPECT_TRUE(codePage.contains("1,A5,\xD2\xE0\xEA\xF2,,Input\r\n"));

    // A character the code page lacks: the whole file is UTF-8 with its mark and reads back.
    table.SetCell(2, 2, QStringLiteral("LED_中_😀"));
    // The same path is used again, so the second save must replace the first file completely.
    SaveTableFile(table, 1, path);
    const QByteArray utf8 = test::ReadBytes(path);
    // EF BB BF is the UTF-8 mark and E2 84 96 is "№". The literal is split because a hexadecimal
    // escape swallows all hex digits that follow: "\xBF1" would be one escape and not a byte and
    // the digit 1.
    EXPECT_TRUE(utf8.startsWith("\xEF\xBB\xBF"
                                "1\r\n\xE2\x84\x96,Pin"));
    PinTable loaded(PinTable::kQsfColumns);
    LoadTableFile(loaded, path, noWarnings);
    EXPECT_EQ(loaded.Cell(2, 1), QStringLiteral("Такт"));
    // The emoji takes two UTF-16 units in a QString, so this also covers a surrogate pair.
    EXPECT_EQ(loaded.Cell(2, 2), QStringLiteral("LED_中_😀"));
}

TEST(TableFile, CellsWithLineBreaksSurviveSaveAndLoad)
{
    // Every break inside a cell comes back as CR LF.
    const std::vector<std::pair<QString, QString>> cases = {
        {"a\r\nb", "a\r\nb"},           {"a\nb", "a\r\nb"},     {"a\rb", "a\r\nb"},
        {"a\r\n\r\nb", "a\r\n\r\nb"}, // an empty line inside the cell
        {"a\n\n\nb", "a\r\n\r\n\r\nb"}, {"end\r\n", "end\r\n"}, {"\r\nstart", "\r\nstart"},
        {"\"q\"\r\n\"", "\"q\"\r\n\""}, // quotes on both sides of the break
        {"x,\r\n,y", "x,\r\n,y"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("breaks.tlb"));
    for (const auto& [cell, expected] : cases) {
        // Breaks appear as R and N so that the trace stays on one line; the copy is needed because
        // replace changes the string in place.
        SCOPED_TRACE(QString(cell).replace(u'\r', u'R').replace(u'\n', u'N').toStdString());
        PinTable table = TwoRowQsfTable();
        table.SetCell(2, 1, cell);
        SaveTableFile(table, 2, path);
        PinTable loaded(PinTable::kQsfColumns);
        EXPECT_EQ(LoadTableFile(loaded, path, noWarnings), 2);
        // Header, two records and two empty rows: the physical lines that a broken cell adds must
        // not count as records.
        EXPECT_EQ(loaded.RowCount(), 5);
        EXPECT_EQ(Row(loaded, 1), QStringList({"1", "A5", expected, " ", "Input"}));
        // The record after the broken cell has to be whole, which shows that joining stopped at
        // the closing quote.
        EXPECT_EQ(Row(loaded, 2), QStringList({"2", "B7", "LED1", "C3", "Output"}));
    }
}

TEST(TableFile, EveryShortCellOfSpecialCharactersComesBack)
{
    // All cells of up to four characters over the characters that quoting and line
    // splitting care about, read back through the file's line splitting. Expected: the
    // same text with every line break as CR LF, and an empty cell as a single blank.
    const QString alphabet = QStringLiteral("a ,\"\r\n\t");
    QStringList cells = {QString()};
    // Grows the list by length: [begin, end) holds the texts one character shorter, and each is
    // extended by all 7 characters. That gives 1 + 7 + 49 + 343 + 2401 = 2801 cells, the empty one
    // included.
    for (qsizetype begin = 0, length = 1; length <= 4; ++length) {
        // Taken before the inner loop appends; with cells.size() as the bound the loop would chase
        // its own additions without end.
        const qsizetype end = cells.size();
        for (qsizetype i = begin; i < end; ++i) {
            for (QChar c : alphabet)
                cells.append(cells.at(i) + c);
        }
        begin = end;
    }
    // Rounds up: (2801 + 4) / 5 = 561 rows of five, plus the header row. The last row holds a
    // single cell.
    PinTable table(PinTable::kQsfColumns, 1 + (static_cast<int>(cells.size()) + 4) / 5);
    // Cell 7 goes to column 2 of row 2. The check after the load uses the same formula, so both
    // must change together.
    for (int i = 0; i < cells.size(); ++i)
        table.SetCell(i % 5, 1 + i / 5, cells.at(i));

    // Joining and splitting again cuts cells at their own breaks, as happens with a real file, so
    // that ReadTableFileLines has to put them together.
    const QStringList physicalLines = SplitLines(TableFileLines(table, 1).join(u"\r\n"));
    PinTable loaded(PinTable::kQsfColumns);
    ReadTableFileLines(physicalLines, loaded, noWarnings);
    ASSERT_EQ(loaded.RowCount(), table.RowCount() + 2);
    for (int i = 0; i < cells.size(); ++i) {
        QString expected = cells.at(i);
        // The order keeps the number of breaks: CR LF must shrink to one LF before lone CRs are
        // converted, or it would count twice. "\r\r\n" becomes "\r\n", then "\n\n", then two CR
        // LF.
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(u'\r', u'\n')
            .replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        if (expected.isEmpty())
            expected = QStringLiteral(" ");
        // Stops at the first mismatch, since one misplaced cell could bring thousands of further
        // failures.
        ASSERT_EQ(loaded.Cell(i % 5, 1 + i / 5), expected) << "cell " << i;
    }
}

// An open quote joins the following lines only if it closes at the end of an item and the joined
// record has as many items as the header. Otherwise its line is read alone and a warning names it.
// The count is not required when the header itself has a stray quote.
TEST(TableFile, HandMadeLines)
{
    struct Case {
        const char* what;
        QStringList lines;
        std::vector<QStringList> rows; // rows 1.. afterwards
        QStringList log;               // warnings, "line: text"
    };
    const QString cut = QStringLiteral(": ") + kQuoteCutWarning;
    const std::vector<Case> cases = {
        {"unquoted blank splits the item, the rest moves right",
         {"1", "h", "1,A5,CLK IN,C3"},
         {{"1", "A5", "CLK", "IN", "C3"}},
         {}},
        {"quote inside an unquoted item is ordinary and joins nothing",
         {"1", "h", "1,A\"5,CLK", "2,B7,LED"},
         {{"1", "A\"5", "CLK", "", ""}, {"2", "B7", "LED", "", ""}},
         {}},
        {"quote opened after blanks continues on the next line",
         {"1", "h,h,h", "1,  \"A", "B\",C", "2"},
         {{"1", "A\r\nB", "C", "", ""}, {"2", "", "", "", ""}},
         {}},
        {"doubled quote at the line end keeps the item open",
         {"1", "h,h", "1,\"A\"\"", "B\"", "2"},
         {{"1", "A\"\r\nB", "", "", ""}, {"2", "", "", "", ""}},
         {}},
        {"an item spanning three lines, then one more spanning two",
         {"1", "h,h,h", "1,\"A", "", "B\",\"C", "D\""},
         {{"1", "A\r\n\r\nB", "C\r\nD", "", ""}},
         {}},
        {"quote never closed: the line is read alone",
         {"1", "h,h", "1,\"A", "2,B"},
         {{"1", "A", "", "", ""}, {"2", "B", "", "", ""}},
         {"3" + cut}},
        {"the closing quote has text after it: no writer puts it there",
         {"1", "h,h,h", "1,\"A", "2,\"B\",C"},
         {{"1", "A", "", "", ""}, {"2", "B", "C", "", ""}},
         {"3" + cut}},
        {"the joined record has other items than the header",
         {"1", "h,h,h,h,h", "1,\"A,,x", "2,B\",C"},
         {{"1", "A,,x", "", "", ""}, {"2", "B\"", "C", "", ""}},
         {"3" + cut}},
        {"two open quotes leading to one close: the first would give other items than the "
         "header, the second fits",
         {"1", "h,h", "p,\"a", "q\",\"r", "s\""},
         {{"p", "a", "", "", ""}, {"q\"", "r\r\ns", "", "", ""}},
         {"3" + cut}},
        {"a stray quote in the header: no count to hold records to",
         {"1", "h,\"h", "1,\"A", "B\""},
         {{"1", "A\r\nB", "", "", ""}},
         {"2" + cut}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PinTable table(PinTable::kQsfColumns);
        // A new sink for each case, because the warnings are part of the expected result and must
        // not carry over.
        CollectingSink log;
        ReadTableFileLines(c.lines, table, log);
        // The 3 stands for the header and the two empty rows. A wrong join or a missed one changes
        // this count first.
        ASSERT_EQ(table.RowCount(), static_cast<int>(c.rows.size()) + 3);
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(Row(table, static_cast<int>(i) + 1), c.rows[i]) << i;
        EXPECT_EQ(log.logLines, c.log);
    }
}

// The damage stays within one row: row 1 keeps the rest of its line as one item, and the 199 rows
// after it are read as usual.
TEST(TableFile, StrayQuoteCannotSwallowTheLinesAfterIt)
{
    // 200 rows, one of them hand-edited with a quote that never closes.
    PinTable table(PinTable::kQsfColumns);
    CollectingSink log;
    EXPECT_EQ(LoadTableFile(table, test::DataPath(QStringLiteral("tlb/stray_quote.tlb")), log), 1);
    ASSERT_EQ(table.RowCount(), 200 + 3);
    EXPECT_EQ(Row(table, 1), QStringList({"1", "A1", "CLK,,Input", "", ""}));
    // The running number ties each record to its row, so a swallowed or shifted line would show at
    // once.
    for (int row = 2; row <= 200; ++row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(table.Cell(0, row), QString::number(row));
        ASSERT_EQ(table.Cell(4, row), QStringLiteral("Output"));
    }
    EXPECT_EQ(log.logLines, QStringList{QStringLiteral("stray_quote.tlb:3: ") + kQuoteCutWarning});
}

TEST(TableFile, JoinsLinesOfAFileWithLineFeedInsideACell)
{
    PinTable table(PinTable::kQsfColumns);
    EXPECT_EQ(LoadTableFile(table, test::DataPath(QStringLiteral("tlb/multiline_cell_lf.tlb")),
                            noWarnings),
              1);
    // Five rows and not six: the two physical lines of the first record count as one.
    ASSERT_EQ(table.RowCount(), 5);
    EXPECT_EQ(Row(table, 1), QStringList({"1", "A5", "two\r\nlines", " ", "Input"}));
    EXPECT_EQ(Row(table, 2), QStringList({"2", "B7", "LED1", "C3", "Output"}));
}

// The folders in the path do not exist and are not created by the save, so creating the file fails
// and the message quotes the full path.
TEST(TableFile, SaveThatCannotCreateTheFileReportsIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("no/such/folder/t.tlb"));
    const UserError e = test::ErrorOf([&] { SaveTableFile(TwoRowQsfTable(), 1, path); });
    EXPECT_TRUE(e.text().startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(path)))
        << e.text().toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace pinsync
