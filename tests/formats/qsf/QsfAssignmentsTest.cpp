#include "formats/qsf/QsfAssignments.h"

#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/qsf/QsfReader.h"

#include "TableBuilders.h"
#include "TestSupport.h"

namespace pinsync {
namespace {

using test::Column;
using test::DataPath;
using test::MakeNetTable;
using test::MakeQsfTable;
using test::QsfRow;
using test::ReadBytes;
using test::WriteBytes;

TEST(QsfAssignmentLines, OneLinePerRowWithAPin)
{
    struct Case {
        const char* what;
        std::vector<QsfRow> rows;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"small example: a single blank pin is skipped",
         {{"R8", "CLK"}, {"A15", "LED[0]"}, {" ", "X"}},
         {"set_location_assignment PIN_R8 -to CLK", "set_location_assignment PIN_A15 -to LED[0]"}},
        {"no rows", {}, {}},
        {"an empty pin is skipped", {{"", "X"}}, {}},
        {"a signal with a blank is quoted, so that it reads back as one name",
         {{"A1", "my sig"}, {"A2", " lead"}},
         {"set_location_assignment PIN_A1 -to \"my sig\"",
          "set_location_assignment PIN_A2 -to \" lead\""}},
        {"a pin pasted with its PIN_ gets no second one; another case is no prefix",
         {{"PIN_A1", "X"}, {"pin_B2", "Y"}, {"PIN_", "Z"}},
         {"set_location_assignment PIN_A1 -to X", "set_location_assignment PIN_pin_B2 -to Y",
          "set_location_assignment PIN_ -to Z"}},
        {"duplicates and the New Pin are not looked at",
         {{"A1", "S", "B2"}, {"A1", "S"}},
         {"set_location_assignment PIN_A1 -to S", "set_location_assignment PIN_A1 -to S"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(QsfAssignmentLines(MakeQsfTable(c.rows), 1, 2), c.lines);
    }
}

TEST(QsfAssignmentLines, AnyTableAndColumns)
{
    // The append row takes part: a table whose last row holds a pin gives a line for it.
    PinTable table = MakeQsfTable({{"A1", "S"}});
    table.SetCell(1, 2, QStringLiteral("B2"));
    table.SetCell(2, 2, QStringLiteral("T"));
    EXPECT_EQ(QsfAssignmentLines(table, 1, 2),
              (QStringList{"set_location_assignment PIN_A1 -to S",
                           "set_location_assignment PIN_B2 -to T"}));

    // Columns named by the caller: the net table's "Pin " (3) and "Signal " (1).
    EXPECT_EQ(QsfAssignmentLines(MakeNetTable({{"N1", "C3"}}), 3, 1),
              QStringList{"set_location_assignment PIN_C3 -to N1"});
    // A column outside the table reads as empty cells.
    EXPECT_EQ(QsfAssignmentLines(table, 9, 2), QStringList{});
    // A row with a pin and no signal (a column outside the table) is refused by its number.
    const UserError error =
        test::ErrorOf([&] { QsfAssignmentLines(table, 1, -1, QStringLiteral("out.qsf")); });
    EXPECT_EQ(error.text(), "Cannot create file \"out.qsf\". Row 1: the signal \"\" on the "
                            "pin \"A1\" cannot be written in a QSF file");
    EXPECT_EQ(QsfAssignmentLines(PinTable(PinTable::kQsfColumns, 0), 1, 2), QStringList{});
}

class QsfAssignmentsFile : public ::testing::Test {
protected:
    QString Output() const { return m_dir.filePath(kQsfAssignmentsFileName); }

private:
    QTemporaryDir m_dir;
};

TEST_F(QsfAssignmentsFile, TwoRowsByteForByteAndReplacedOnTheNextRun)
{
    WriteBytes(
        Output(),
        "an older file, longer than the new one ........................................\r\n");
    const PinTable table = MakeQsfTable({{"R8", "CLK"}, {"A15", "LED[0]"}, {" ", "X"}});
    WriteQsfAssignments(table, 1, 2, Output());
    EXPECT_EQ(ReadBytes(Output()), ReadBytes(DataPath("qsfwriters/qsffile_two_rows.qsf")));
    WriteQsfAssignments(table, 1, 2, Output());
    EXPECT_EQ(ReadBytes(Output()), ReadBytes(DataPath("qsfwriters/qsffile_two_rows.qsf")));
}

TEST_F(QsfAssignmentsFile, NoPinGivesAnEmptyFile)
{
    WriteBytes(Output(), "older\r\n");
    WriteQsfAssignments(MakeQsfTable({{" ", "X"}}), 1, 2, Output());
    EXPECT_TRUE(QFileInfo::exists(Output()));
    EXPECT_EQ(ReadBytes(Output()), QByteArray());
}

TEST_F(QsfAssignmentsFile, CodePageWithoutByteOrderMark)
{
    WriteQsfAssignments(MakeQsfTable({{"A1", "Сигнал №1"}}), 1, 2, Output());
    EXPECT_EQ(ReadBytes(Output()),
              QByteArray("set_location_assignment PIN_A1 -to \"\xd1\xe8\xe3\xed\xe0\xeb \xb9"
                         "1\"\r\n"));
}

TEST_F(QsfAssignmentsFile, ReadBackByTheQsfReader)
{
    const PinTable table =
        MakeQsfTable({{"R8", "CLK"}, {"A15", "LED[0]"}, {"", "none"}, {"B2", "Б"}});
    WriteQsfAssignments(table, 1, 2, Output());
    PinTable back(PinTable::kQsfColumns);
    CollectingSink log;
    ReadQsfLines(LoadLines(Output()).lines, {}, back, log);
    EXPECT_EQ(Column(back, 1), (QStringList{"R8", "A15", "B2", ""}));
    EXPECT_EQ(Column(back, 2), (QStringList{"CLK", "LED[0]", "Б", ""}));
}

TEST_F(QsfAssignmentsFile, CellsTheFileCannotHoldWriteNothing)
{
    struct Case {
        const char* what;
        std::vector<QsfRow> rows;
        QString reason;
    };
    const std::vector<Case> cases = {
        {"a letter outside the code page",
         {{"A1", "S"}, {"A2", "Grün"}},
         "Row 2: the signal \"Grün\" on the pin \"A2\" cannot be written in a QSF file"},
        {"a line break in a signal",
         {{"A1", "S\r\nset_location_assignment PIN_Z9 -to S"}},
         "Row 1: the signal \"S\r\nset_location_assignment PIN_Z9 -to S\" on the pin \"A1\" "
         "cannot be written in a QSF file"},
        {"a line break in a pin",
         {{"A1\n", "S"}},
         "Row 1: the signal \"S\" on the pin \"A1\n\" cannot be written in a QSF file"},
        {"no signal",
         {{"A1", "S"}, {"A2", ""}},
         "Row 2: the signal \"\" on the pin \"A2\" cannot be written in a QSF file"},
        {"blanks in a pin",
         {{" R8", "S"}},
         "Row 1: the signal \"S\" on the pin \" R8\" cannot be written in a QSF file"},
        {"a quote, braces, a dollar, a backslash, a semicolon",
         {{"A1", "a\"b"}, {"A2", "{b}"}, {"A3", "a$b"}, {"A4", "a\\b"}, {"A5", "a;b"}},
         "Row 1: the signal \"a\"b\" on the pin \"A1\" cannot be written in a QSF file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(Output(), "older\r\n");
        const UserError error =
            test::ErrorOf([&] { WriteQsfAssignments(MakeQsfTable(c.rows), 1, 2, Output()); });
        EXPECT_EQ(error.text(), "Cannot create file \"" + Output() + "\". " + c.reason);
        EXPECT_EQ(ReadBytes(Output()), QByteArray("older\r\n"));
    }
}

TEST_F(QsfAssignmentsFile, UnwritablePath)
{
    for (const QString& path : {QString(), Output() + "/no/such/folder/qsffile.qsf"}) {
        SCOPED_TRACE(path.toStdString());
        const UserError error = test::ErrorOf([&] {
            WriteQsfAssignments(MakeQsfTable({{"A1", "S"}}), 1, 2, path);
        });
        EXPECT_TRUE(error.text().startsWith("Cannot create file \"" + path + "\". "))
            << error.text().toStdString();
    }
}

} // namespace
} // namespace pinsync
