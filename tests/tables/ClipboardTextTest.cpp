#include "tables/ClipboardText.h"

#include "TestSupport.h"

#include <vector>

namespace pinsync {
namespace {

QStringList Row(const PinTable& table, int row)
{
    QStringList cells;
    for (int col = 0; col < table.ColCount(); ++col)
        cells.append(table.Cell(col, row));
    return cells;
}

PinTable TwoRowQsfTable()
{
    PinTable table(PinTable::kQsfColumns, 3);
    table.SetHeaders(QsfTableHeaders());
    const QStringList row1 = {"1", "A5", "CLK_IN", "", "Input"};
    const QStringList row2 = {"2", "B7", "LED1", "C3", "Output"};
    for (int col = 0; col < table.ColCount(); ++col) {
        table.SetCell(col, 1, row1.at(col));
        table.SetCell(col, 2, row2.at(col));
    }
    return table;
}

TEST(CopyTableText, RowsAfterTheHeaderTabSeparatedEachEndedByLineFeed)
{
    EXPECT_EQ(CopyTableText(TwoRowQsfTable()),
              QStringLiteral("1\tA5\tCLK_IN\t\tInput\n2\tB7\tLED1\tC3\tOutput\n"));

    PinTable blank(PinTable::kQsfColumns);
    blank.SetHeaders(QsfTableHeaders());
    EXPECT_EQ(CopyTableText(blank), QStringLiteral("\t\t\t\t\n"));

    PinTable net(PinTable::kNetColumns);
    net.SetHeaders(NetTableHeaders());
    net.AppendRecord({"", "CLK", "U1"});
    EXPECT_EQ(CopyTableText(net), QStringLiteral("1\tCLK\tU1\t\t\t\t\n\t\t\t\t\t\t\n"));
}

TEST(CopyTableText, TextStaysUnicode)
{
    PinTable table(PinTable::kQsfColumns, 2);
    const QString cyrillic = QStringLiteral("Сигнал_Ё");
    const QString outside = QStringLiteral("µ—中😀é"); // partly outside Windows-1251
    table.SetCell(1, 1, cyrillic);
    table.SetCell(2, 1, outside);
    EXPECT_EQ(CopyTableText(table), "\t" + cyrillic + "\t" + outside + "\t\t\n");
}

TEST(PasteTableText, RowsFromLinesNumberedFromOne)
{
    struct Case {
        const char* what;
        QString text;
        std::vector<QStringList> rows; // rows 1.. of the QSF table afterwards
    };
    const QStringList lastBlankRow = {"3", " ", "", "", ""};
    const std::vector<Case> cases = {
        {"CR LF line ends: the final break gives a last row with only its number and a blank",
         "A5\tCLK_IN\r\nB7\tLED1\r\n",
         {{"1", "A5", "CLK_IN", "", ""}, {"2", "B7", "LED1", "", ""}, lastBlankRow}},
        {"LF line ends, as Qt hands them over, read as their CR LF form",
         "A5\tCLK_IN\nB7\tLED1\n",
         {{"1", "A5", "CLK_IN", "", ""}, {"2", "B7", "LED1", "", ""}, lastBlankRow}},
        {"CR line ends read as their CR LF form",
         "A5\tCLK_IN\rB7\tLED1\r",
         {{"1", "A5", "CLK_IN", "", ""}, {"2", "B7", "LED1", "", ""}, lastBlankRow}},
        {"no break after the last line",
         "A5\tCLK_IN\r\nB7\tLED1",
         {{"1", "A5", "CLK_IN", "", ""}, {"2", "B7", "LED1", "", ""}}},
        {"mixed line ends",
         "A\r\nB\nC\rD",
         {{"1", "A", "", "", ""},
          {"2", "B", "", "", ""},
          {"3", "C", "", "", ""},
          {"4", "D", "", "", ""}}},
        {"empty middle cell and trailing tab become single blanks",
         "A5\t\tC3\t\r\n",
         {{"1", "A5", " ", "C3", " "}, {"2", " ", "", "", ""}}},
        {"surplus cells dropped",
         "a\tb\tc\td\te\tf\r\n",
         {{"1", "a", "b", "c", "d"}, {"2", " ", "", "", ""}}},
        {"quotes and blanks are ordinary",
         "\"x, y\"\t a \r\n",
         {{"1", "\"x, y\"", " a ", "", ""}, {"2", " ", "", "", ""}}},
        {"empty line in the middle stays a row",
         "A\r\n\r\nB",
         {{"1", "A", "", "", ""}, {"2", " ", "", "", ""}, {"3", "B", "", "", ""}}},
        {"empty line between CR ends stays a row too",
         "A\r\rB",
         {{"1", "A", "", "", ""}, {"2", " ", "", "", ""}, {"3", "B", "", "", ""}}},
        // The leading CR opens a quoted piece that runs to the next CR.
        {"text starting with a line end loses that empty line",
         "\r\nA\r\nB",
         {{"1", "A", "", "", ""}, {"2", "B", "", "", ""}}},
        {"a single line end", "\n", {{"1", " ", "", "", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PinTable table(PinTable::kQsfColumns);
        table.SetHeaders(QsfTableHeaders());
        PasteTableText(c.text, table);
        ASSERT_EQ(table.RowCount(), static_cast<int>(c.rows.size()) + 1);
        EXPECT_EQ(Row(table, 0), QsfTableHeaders());
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(Row(table, static_cast<int>(i) + 1), c.rows[i]) << i;
    }
}

TEST(PasteTableText, PastingTheCopyShiftsTheCellsRightButKeepsTheRows)
{
    // The copy ends its rows with LF alone. Read as line ends, they keep the copied rows
    // apart (with CR as the only line end they would join the first two rows into one); the
    // copied number column still lands in column 1 and pushes the last cell out.
    PinTable table = TwoRowQsfTable();
    const QString copied = CopyTableText(table);
    PasteTableText(copied, table);
    ASSERT_EQ(table.RowCount(), 4);
    EXPECT_EQ(Row(table, 1), QStringList({"1", "1", "A5", "CLK_IN", " "}));
    EXPECT_EQ(Row(table, 2), QStringList({"2", "2", "B7", "LED1", "C3"}));
    EXPECT_EQ(Row(table, 3), QStringList({"3", " ", "", "", ""}));
}

TEST(PasteTableText, EmptyTextLeavesTheTableEmptied)
{
    PinTable table = TwoRowQsfTable();
    PasteTableText(QString(), table);
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(Row(table, 0), QsfTableHeaders());
    EXPECT_EQ(Row(table, 1), QStringList({"", "", "", "", ""}));
}

TEST(PasteTableText, NetTableTakesSixCells)
{
    PinTable table(PinTable::kNetColumns);
    table.SetHeaders(NetTableHeaders());
    PasteTableText(QStringLiteral("Сигнал\tU1\tA5\tFPGA\tIO\tBidir\textra"), table);
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(Row(table, 1), QStringList({"1", "Сигнал", "U1", "A5", "FPGA", "IO", "Bidir"}));
}

} // namespace
} // namespace pinsync
