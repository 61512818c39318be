#include "formats/qsf/QsfReplacement.h"

#include "core/UserError.h"

#include "TableBuilders.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace pinsync {
namespace {

using test::MakeQsfTable;
using test::QsfRow;

const RowFilter kEveryRow = [](int) { return true; };

// The lines with the accepted edits applied, as ApplyLineEdits would write them.
QStringList Edited(const QStringList& lines, const std::vector<LineEdit>& edits)
{
    QStringList result = lines;
    for (auto it = edits.rbegin(); it != edits.rend(); ++it)
        result[it->line].replace(it->position, it->length, it->text);
    return result;
}

TEST(AcceptedPinEdits, OnlyThePinTokenOfAcceptedRows)
{
    struct Case {
        const char* what;
        QStringList lines;
        std::vector<QsfRow> rows;
        RowFilter accepted;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"blanks, tabs and a comment stay",
         {"set_location_assignment   PIN_A1\t-to  clk # main clock"},
         {{"A1", "clk", "B2"}},
         kEveryRow,
         {"set_location_assignment   PIN_B2\t-to  clk # main clock"}},
        {"a New Pin pasted with its PIN_ gets no second one",
         {"set_location_assignment PIN_A1 -to clk"},
         {{"A1", "clk", "PIN_B2"}},
         kEveryRow,
         {"set_location_assignment PIN_B2 -to clk"}},
        {"a quoted signal keeps its quotes",
         {"set_location_assignment PIN_A1 -to \"a b\""},
         {{"A1", "a b", "C33"}},
         kEveryRow,
         {"set_location_assignment PIN_C33 -to \"a b\""}},
        // A location line by its " PIN_" in the comment; field 2 is the quoted token.
        {"a quoted pin token keeps its quotes",
         {"set_location_assignment \"PIN_A1\" -to x # was PIN_A1"},
         {{"A1", "x", "C33"}},
         kEveryRow,
         {"set_location_assignment \"PIN_C33\" -to x # was PIN_A1"}},
        {"rows the filter leaves out keep their pins",
         {"set_location_assignment PIN_A1 -to x", "set_location_assignment PIN_A2 -to y",
          "set_location_assignment PIN_A3 -to z"},
         {{"A1", "x", "B1"}, {"A2", "y", "B2"}, {"A3", "z", "B3"}},
         [](int row) { return row != 2; },
         {"set_location_assignment PIN_B1 -to x", "set_location_assignment PIN_A2 -to y",
          "set_location_assignment PIN_B3 -to z"}},
        {"rows without a New Pin, and other lines, stay",
         {"# set_global_assignment -name DEVICE X", "set_location_assignment PIN_A1 -to x",
          "set_location_assignment PIN_A2 -to y"},
         {{"A1", "renamed", ""}, {"A2", "y", " "}},
         kEveryRow,
         {"# set_global_assignment -name DEVICE X", "set_location_assignment PIN_A1 -to x",
          "set_location_assignment PIN_A2 -to y"}},
        {"more location lines than rows",
         {"set_location_assignment PIN_A1 -to x", "set_location_assignment PIN_A2 -to y",
          "set_location_assignment PIN_A3 -to z"},
         {{"A1", "x", "D4"}},
         kEveryRow,
         {"set_location_assignment PIN_D4 -to x", "set_location_assignment PIN_A2 -to y",
          "set_location_assignment PIN_A3 -to z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<LineEdit> edits =
            AcceptedPinEdits(c.lines, MakeQsfTable(c.rows), c.accepted, "top.qsf");
        EXPECT_EQ(Edited(c.lines, edits), c.expected);
    }
}

TEST(AcceptedPinEdits, RefusesWhatWouldChangeMoreThanThePin)
{
    struct Case {
        const char* what;
        QString line;
        QsfRow row;
        QString message;
    };
    const QString prefix = "top.qsf:1: ";
    const std::vector<Case> cases = {
        {"the table no longer matches the file",
         "set_location_assignment PIN_A9 -to x",
         {"A1", "x", "B2"},
         prefix
             + "пин строки не совпадает с пином A1 таблицы: таблица изменилась после чтения "
               "файла"},
        {"a commented-out line whose field 2 is the command word",
         "# set_location_assignment PIN_A1 -to x",
         {"A1", "x", "B2"},
         prefix
             + "пин строки не совпадает с пином A1 таблицы: таблица изменилась после чтения "
               "файла"},
        {"a New Pin with a blank",
         "set_location_assignment PIN_A1 -to x",
         {"A1", "x", "B 2"},
         prefix + "новый пин \"B 2\" нельзя вписать в строку, не изменив её другие поля"},
        {"a New Pin with a comma",
         "set_location_assignment PIN_A1 -to x",
         {"A1", "x", "B,2"},
         prefix + "новый пин \"B,2\" нельзя вписать в строку, не изменив её другие поля"},
        {"a New Pin with a quote in a quoted token",
         "set_location_assignment \"PIN_A1\" -to x # was PIN_A1",
         {"A1", "x", "B\"2"},
         prefix + "новый пин \"B\"2\" нельзя вписать в строку, не изменив её другие поля"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const UserError error = test::ErrorOf(
            [&] { AcceptedPinEdits({c.line}, MakeQsfTable({c.row}), kEveryRow, "top.qsf"); });
        EXPECT_EQ(error.PlacedText(), c.message);
    }
}

TEST(WriteAcceptedSwaps, NewFileBesideTheOldOneWithItsBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("top.qsf");
    const QByteArray input = "\xEF\xBB\xBF# \xD0\xBF\xD0\xB8\xD0\xBD\r\n"
                             "set_location_assignment PIN_A1 -to x\n"
                             "set_location_assignment PIN_A2 -to y";
    test::WriteBytes(path, input);
    const PinTable table = MakeQsfTable({{"A1", "x", "B1"}, {"A2", "y", "B2"}});
    const QString written = WriteAcceptedSwaps(path, table, [](int row) { return row == 2; });
    EXPECT_EQ(written, dir.filePath("top_new.qsf"));
    EXPECT_EQ(test::ReadBytes(written), QByteArray("\xEF\xBB\xBF# \xD0\xBF\xD0\xB8\xD0\xBD\r\n"
                                                   "set_location_assignment PIN_A1 -to x\n"
                                                   "set_location_assignment PIN_B2 -to y"));
    EXPECT_EQ(test::ReadBytes(path), input);

    // A path of the caller's choice; the table's pins still match the file.
    const QString chosen = dir.filePath("elsewhere.qsf");
    EXPECT_EQ(WriteAcceptedSwaps(
                  path, table, [](int row) { return row == 1; }, chosen),
              chosen);
    EXPECT_EQ(test::ReadBytes(chosen), QByteArray("\xEF\xBB\xBF# \xD0\xBF\xD0\xB8\xD0\xBD\r\n"
                                                  "set_location_assignment PIN_B1 -to x\n"
                                                  "set_location_assignment PIN_A2 -to y"));

    // A refused edit writes nothing.
    const PinTable stale = MakeQsfTable({{"C1", "x", "B1"}});
    EXPECT_THROW(WriteAcceptedSwaps(path, stale, kEveryRow), UserError);
    EXPECT_EQ(test::ReadBytes(written), QByteArray("\xEF\xBB\xBF# \xD0\xBF\xD0\xB8\xD0\xBD\r\n"
                                                   "set_location_assignment PIN_A1 -to x\n"
                                                   "set_location_assignment PIN_B2 -to y"));
}

} // namespace
} // namespace pinsync
