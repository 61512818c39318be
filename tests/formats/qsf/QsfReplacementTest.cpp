/*
 * Tests how a QSF file is rewritten from a pin table: first the name of the output, then the
 * replacement on lists of lines in memory, then the trip through files on disk. The line tests
 * build a table and compare the returned lines or the error text. The file tests share a fixture
 * with a temporary folder, where WriteReplacedQsf reads a file and puts the result beside it under
 * the _new name. Row order matters in these tables, because location lines are paired with rows by
 * position as well as looked up by pin.
 */
#include "formats/qsf/QsfReplacement.h"

#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/qsf/QsfReader.h"
#include "pinmap/PinCorrespondence.h"

#include "TableBuilders.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>

namespace pinsync {
namespace {

using test::DataPath;
using test::ErrorText;
using test::MakeNetTable;
using test::MakeQsfTable;
using test::QsfRow;
using test::ReadBytes;
using test::WriteBytes;

// The suffix goes before the last dot of the last path part, so work/a.b.qsf gives
// work/a.b_new.qsf. Without a dot in that part it goes at the end. The extension keeps its letter
// case.
TEST(NewQsfPath, NewBeforeTheExtensionOfTheFileName)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"C:/proj/top.qsf", "C:/proj/top_new.qsf"},
        {"work/a.qsf2", "work/a_new.qsf2"},
        {"work/top.QSF", "work/top_new.QSF"},
        {"work/a.b.qsf", "work/a.b_new.qsf"},
        {"work/top", "work/top_new"},
        {"work.d/top", "work.d/top_new"}, // a dot in a folder name is no extension
        {"top.", "top_new."},
        {"top.qsf", "top_new.qsf"},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(NewQsfPath(path), expected);
    }
}

// Each location line takes the table row at the cursor, the first line with the first row, and
// moves the cursor on. A New Pin in that row replaces field 1 and leaves the signal alone. Without
// one, the rows are tried in order, and each whose pin, with PIN_ in front, equals field 1 puts
// its signal in field 3. Fields count from 0, as do the indexes in the error texts.
TEST(ReplaceQsfLines, LocationLinesFromTheTable)
{
    struct Case {
        const char* what;
        QStringList lines;
        // A row with the third value left out has no New Pin, which selects signal replacement.
        std::vector<QsfRow> rows; // pin, signal, New Pin
        // A rewritten line has its fields joined by single blanks. A field is quoted when it holds
        // a blank or a quote, but not for a comma, which matters when the line is split again.
        QStringList expected;     // the lines, or
        QString error;            // the error raised
    };
    const QString kLine = "set_location_assignment PIN_A1 -to X";
    // The runs of blanks and tabs show whether a line was rewritten: a match collapses them, while
    // a line without a match must come back with all of them.
    const QString kSpaced = "  set_location_assignment PIN_A1\t  -to\t\tX  ";
    // The lone # is field 0, so the command word lands in field 1, where the pin is expected. PIN_
    // plus a row's pin can't equal a word starting with set_, so no signal is replaced. A New Pin
    // is written without any comparison and overwrites the command word.
    const QString kCommented = "#  set_location_assignment PIN_B1   -to OLD";
    // Splits into fields 0 to 2, so there is no field 3 to take a signal. That raises an error
    // only once a row matches; a New Pin writes field 1 alone and succeeds.
    const QString kShort = "set_location_assignment PIN_A1 -to";
    // A line rewritten for one row is split again before the next row is tried, so an earlier
    // signal can shift the fields. With A1 giving a,b and then c, the first pass writes -to a,b,
    // which splits into a as field 3 and b as field 4; the second pass replaces a alone and gives
    // -to c b. A location line wholly in quotes is a single field: it still takes a row, so a New
    // Pin fails at index 1.
    const std::vector<Case> cases = {
        {"signal replacement",
         {kLine},
         {{"A1", "Y"}},
         {"set_location_assignment PIN_A1 -to Y"},
         ""},
        {"pin replacement keeps the signal even when the row's signal changed",
         {kLine},
         {{"A1", "Y", "C3"}},
         {"set_location_assignment PIN_C3 -to X"},
         ""},
        {"a New Pin pasted with its PIN_ gets no second one",
         {kLine},
         {{"A1", "Y", "PIN_C3"}},
         {"set_location_assignment PIN_C3 -to X"},
         ""},
        {"a single blank New Pin counts as empty",
         {kLine},
         {{"A1", "Y", " "}},
         {"set_location_assignment PIN_A1 -to Y"},
         ""},
        // As the QSF reader reads it: pin "location_assignment", signal "-to".
        {"a commented-out location line never matches a pin",
         {kCommented},
         {{"location_assignment", "-to"}},
         {kCommented},
         ""},
        {"a commented-out location line with a New Pin",
         {kCommented},
         {{"location_assignment", "-to", "x"}},
         {"# PIN_x PIN_B1 -to OLD"},
         ""},
        {"rewritten: single blanks between fields",
         {kSpaced},
         {{"A1", "Y"}},
         {"set_location_assignment PIN_A1 -to Y"},
         ""},
        {"no matching row: the line is kept as read", {kSpaced}, {{"B2", "Y"}}, {kSpaced}, ""},
        {"pins compared with letter case", {kLine}, {{"a1", "Y"}}, {kLine}, ""},
        {"a signal with a blank is quoted",
         {"set_location_assignment  PIN_A1\t-to \"my sig\""},
         {{"A1", "my sig"}},
         {"set_location_assignment PIN_A1 -to \"my sig\""},
         ""},
        {"a signal with a quote is quoted, the quote doubled",
         {kLine},
         {{"A1", "a\"b"}},
         {"set_location_assignment PIN_A1 -to \"a\"\"b\""},
         ""},
        {"quotes around a name without blanks go",
         {"set_location_assignment PIN_A1 -to \"WE#\""},
         {{"A1", "WE#"}},
         {"set_location_assignment PIN_A1 -to WE#"},
         ""},
        {"a comma outside quotes becomes a blank",
         {"set_location_assignment PIN_A1,-to,X"},
         {{"A1", "X"}},
         {"set_location_assignment PIN_A1 -to X"},
         ""},
        {"fields after the fourth are kept",
         {"set_location_assignment PIN_A1 -to X -comment \"a note\""},
         {{"A1", "Y"}},
         {"set_location_assignment PIN_A1 -to Y -comment \"a note\""},
         ""},
        {"the last row with the line's pin decides",
         {kLine, "set_location_assignment PIN_B2 -to Z"},
         {{"A1", "first"}, {"B2", "other"}, {"A1", "last"}},
         {"set_location_assignment PIN_A1 -to last", "set_location_assignment PIN_B2 -to other"},
         ""},
        {"only location lines move the row cursor",
         {"set_global_assignment -name X PIN_A1", "Set_Location_Assignment PIN_A1 -to X", kLine},
         {{"A1", "Y", "C3"}},
         {"set_global_assignment -name X PIN_A1", "Set_Location_Assignment PIN_A1 -to X",
          "set_location_assignment PIN_C3 -to X"},
         ""},
        {"lines past the table's rows get signal replacement",
         {kLine, "set_location_assignment PIN_A1 -to Q", "set_location_assignment PIN_A1 -to R"},
         {{"A1", "Y", "C3"}},
         {"set_location_assignment PIN_C3 -to X", "set_location_assignment PIN_A1 -to Y",
          "set_location_assignment PIN_A1 -to Y"},
         ""},
        {"three fields and a matching row",
         {kShort},
         {{"A1", "Y"}},
         {},
         "List index out of bounds (3)"},
        {"three fields and no matching row", {kShort}, {{"B2", "Y"}}, {kShort}, ""},
        {"three fields and a New Pin",
         {kShort},
         {{"A1", "Y", "C3"}},
         {"set_location_assignment PIN_C3 -to"},
         ""},
        {"an empty signal leaves a trailing blank",
         {kLine},
         {{"A1", ""}},
         {"set_location_assignment PIN_A1 -to "},
         ""},
        // The rewritten line splits into three fields before the second row is tried.
        {"an empty signal, then another row with the pin",
         {kLine},
         {{"A1", ""}, {"A1", "Y"}},
         {},
         "List index out of bounds (3)"},
        // "a,b" is written unquoted and splits into two fields before the next row.
        {"a comma in a signal, then another row with the pin",
         {kLine},
         {{"A1", "a,b"}, {"A1", "c"}},
         {"set_location_assignment PIN_A1 -to c b"},
         ""},
        {"a single field with a New Pin",
         {"\"set_location_assignment PIN_A1\""},
         {{"A1", "Y", "C3"}},
         {},
         "List index out of bounds (1)"},
        {"a single field without a New Pin is kept",
         {"\"set_location_assignment PIN_A1\""},
         {{"A1", "Y"}},
         {"\"set_location_assignment PIN_A1\""},
         ""},
        {"no location lines",
         {"", "# x", "set_global_assignment -name FAMILY F"},
         {{"A1", "Y", "C3"}},
         {"", "# x", "set_global_assignment -name FAMILY F"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PinTable table = MakeQsfTable(c.rows);
        QStringList result;
        // An empty expected error means that the call must raise nothing, so this check also
        // covers the successful cases.
        EXPECT_EQ(ErrorText([&] { result = ReplaceQsfLines(c.lines, table); }), c.error);
        // A call that raised assigned nothing to result, so the lines are compared only where one
        // returned.
        if (c.error.isEmpty()) {
            EXPECT_EQ(result, c.expected);
        }
    }
}

// The test framework builds a new fixture object for each test, so tests don't see each other's
// files. Cases looped within one test do share the folder, and a later case finds the output of
// the earlier one in place.
class QsfReplacementFile : public ::testing::Test {
protected:
    // A copy of a fixture as <temp>/top.qsf (or another name), its path returned.
    QString CopyFixture(const QString& fixture, const QString& name = QStringLiteral("top.qsf"))
    {
        const QString path = m_dir.filePath(name);
        // Copied as bytes, not as text, so that line ends, byte-order mark and encoding reach the
        // code under test unchanged.
        WriteBytes(path, ReadBytes(DataPath("qsfwriters/" + fixture)));
        return path;
    }
    // Only joins the names; nothing is created, so it also serves for files that must not exist.
    QString TempPath(const QString& name) const { return m_dir.filePath(name); }
    // Folders are listed along with files, so a leftover of either kind makes a comparison fail.
    QStringList TempFiles() const
    {
        return QDir(m_dir.path())
            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    }

private:
    // Deletes the folder and its contents when the fixture is destroyed.
    QTemporaryDir m_dir;
};

// With the option on, a signal renamed on a location line is also renamed where another assignment
// has it as its whole -to target. LED[0]X only begins with the old name and the # line is a
// comment, so both stay.
TEST(ReplaceQsfLines, RenamingEverywhereRewritesOnlyTheToTargets)
{
    const QStringList lines = {
        "set_location_assignment PIN_R8 -to CLK",
        "set_location_assignment PIN_A15 -to \"LED[0]\"",
        "set_instance_assignment -name IO_STANDARD LVTTL -to LED[0]",
        "  set_instance_assignment  -name CURRENT_STRENGTH_NEW 8MA -to \"LED[0]\" -entity top",
        "set_instance_assignment -name IO_STANDARD LVTTL -to CLK",
        "# set_instance_assignment -name IO_STANDARD LVTTL -to LED[0]",
        "set_instance_assignment -name WEAK_PULL_UP_RESISTOR ON -to LED[0]X",
    };
    // The renaming gave LED[0] a new name; CLK keeps its own.
    const PinTable table = MakeQsfTable({{"R8", "CLK"}, {"A15", "led 0"}});
    QStringList expected = lines;
    expected[1] = "set_location_assignment PIN_A15 -to \"led 0\"";
    // Without the option only the location line changes, and the instance assignments keep the old
    // name.
    EXPECT_EQ(ReplaceQsfLines(lines, table), expected);
    expected[2] = "set_instance_assignment -name IO_STANDARD LVTTL -to \"led 0\"";
    // Only the target is exchanged here: the leading blanks, the double blank and the -entity part
    // stay, unlike on a location line, which is joined anew.
    expected[3] =
        "  set_instance_assignment  -name CURRENT_STRENGTH_NEW 8MA -to \"led 0\" -entity top";
    EXPECT_EQ(ReplaceQsfLines(lines, table, {true}), expected);
    // After a swap nothing is renamed.
    EXPECT_EQ(
        ReplaceQsfLines(lines, MakeQsfTable({{"R8", "CLK"}, {"A15", "x", "B1"}}), {true}).at(2),
        lines.at(2));
}

// Runs the whole chain: read the file into a table, let a command change the table, then write the
// new file from the old one and the table.
TEST_F(QsfReplacementFile, SwappedAndRenamedByteForByte)
{
    struct Case {
        const char* what;
        std::function<void(const PinTable& net, PinTable& qsf, LogSink& log)> command;
        QString golden;
    };
    const std::vector<Case> cases = {
        {"after the correspondence",
         [](const PinTable& net, PinTable& qsf, LogSink& log) {
             BuildPinCorrespondence(net, qsf, log);
         },
         "two_locations_crlf_swapped_new.qsf"},
        {"after the renaming with the prefix p_",
         [](const PinTable& net, PinTable& qsf, LogSink& log) {
             RenameQsfSignals(net, qsf, {true, "p_"}, log);
         },
         "two_locations_crlf_renamed_new.qsf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = CopyFixture("two_locations_crlf.qsf");
        const QByteArray input = ReadBytes(path);
        PinTable qsf(PinTable::kQsfColumns);
        CollectingSink log;
        // The table must come from the same file that is written later, since its rows are matched
        // by position with that file's location lines.
        ReadQsfLines(LoadLines(path).lines, {}, qsf, log);
        c.command(MakeNetTable({{"clk", "R8"}, {"LED[0]", "B5"}, {"RESET", "C3"}}), qsf, log);

        EXPECT_EQ(WriteReplacedQsf(path, qsf), TempPath("top_new.qsf"));
        // Compared as bytes because a comparison of lines would miss changed line ends.
        EXPECT_EQ(ReadBytes(TempPath("top_new.qsf")),
                  ReadBytes(DataPath("qsfwriters/" + c.golden)));
        EXPECT_EQ(ReadBytes(path), input) << "the file read is never written";
    }
}

TEST_F(QsfReplacementFile, WrittenInTheEncodingItWasReadIn)
{
    struct Case {
        const char* what;
        QString fixture;
        std::vector<QsfRow> rows;
        QString golden;
    };
    const std::vector<Case> cases = {
        {"UTF-8 with its byte-order mark",
         "bom_utf8.qsf",
         {{"A1", "clk"}, {"B2", "led", "C3"}},
         "bom_utf8_new.qsf"},
        {"no location line: the same lines, ended by CR LF",
         "no_location_lines.qsf",
         {},
         "no_location_lines_new.qsf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = CopyFixture(c.fixture);
        EXPECT_EQ(WriteReplacedQsf(path, MakeQsfTable(c.rows)), TempPath("top_new.qsf"));
        EXPECT_EQ(ReadBytes(TempPath("top_new.qsf")),
                  ReadBytes(DataPath("qsfwriters/" + c.golden)));
    }
}

// The table's name is encoded back into the code page: the three letters become d1 e8 e3, followed
// by an ASCII 2. The unassigned byte 0x98 sits in a line that is kept and must come through as it
// was.
TEST_F(QsfReplacementFile, CodePageBytesSurviveAndAnOlderOutputIsReplaced)
{
    // Windows-1251 text, including the unassigned byte 0x98, in lines kept and rewritten.
    const QString path = TempPath("плата.qsf");
    WriteBytes(
        path, "# \xcf\xeb\xe0\xf2\xe0 \x98\r\nset_location_assignment PIN_A1 -to \xd1\xe8\xe3\r\n");
    // The older file is the longer one, so bytes left over from it would show in the comparison.
    WriteBytes(TempPath("плата_new.qsf"), "older output, longer than the new one\r\n\r\n\r\n\r\n");
    const PinTable table = MakeQsfTable({{"A1", "Сиг2"}});
    EXPECT_EQ(WriteReplacedQsf(path, table), TempPath("плата_new.qsf"));
    // The literal is split before the 2 because a hex escape takes all hex digits that follow, and
    // \xe32 would be read as one number.
    EXPECT_EQ(
        ReadBytes(TempPath("плата_new.qsf")),
        QByteArray("# \xcf\xeb\xe0\xf2\xe0 \x98\r\nset_location_assignment PIN_A1 -to \xd1\xe8\xe3"
                   "2\r\n"));
}

// Covers errors raised while replacing lines and while encoding or checking the result. In each
// case an output from an earlier run must survive.
TEST_F(QsfReplacementFile, FailuresWriteNothing)
{
    struct Case {
        const char* what;
        QByteArray input;
        std::vector<QsfRow> rows;
        QString error; // with <out> for the new file's path
    };
    const std::vector<Case> cases = {
        {"a short line that a row matches",
         "set_location_assignment PIN_A1 -to\r\n",
         {{"A1", "Y"}},
         "List index out of bounds (3)"},
        {"a character the code page cannot store",
         "set_location_assignment PIN_A1 -to X\r\n",
         {{"A1", "Grü"}},
         "Cannot create file \"<out>\". Line 1 holds characters that the Windows-1251 code page "
         "cannot store"},
        {"a line break in a cell",
         "x\r\nset_location_assignment PIN_A1 -to X\r\n",
         {{"A1", "Y\nZ"}},
         "Cannot create file \"<out>\". Line 2 would hold a line break"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = TempPath("top.qsf");
        const QString output = TempPath("top_new.qsf");
        WriteBytes(path, c.input);
        WriteBytes(output, "older output\r\n");
        const QString expected = QString(c.error).replace("<out>", output);
        EXPECT_EQ(ErrorText([&] { WriteReplacedQsf(path, MakeQsfTable(c.rows)); }), expected);
        EXPECT_EQ(ReadBytes(output), QByteArray("older output\r\n"));
        EXPECT_EQ(ReadBytes(path), c.input);
        EXPECT_EQ(TempFiles(), (QStringList{"top.qsf", "top_new.qsf"})) << "no temporary file left";
    }
}

// The ü has no place in Windows-1251 and fails there, but a file read as UTF-8 is written as UTF-8
// and can hold it.
TEST_F(QsfReplacementFile, UnicodeFilesTakeAnyCharacter)
{
    const QString path = CopyFixture("bom_utf8.qsf");
    WriteReplacedQsf(path, MakeQsfTable({{"A1", "Grü€"}}));
    EXPECT_EQ(LoadLines(TempPath("top_new.qsf")).lines.at(1),
              QStringLiteral("set_location_assignment PIN_A1 -to Grü€"));
}

TEST_F(QsfReplacementFile, FileErrors)
{
    const PinTable table = MakeQsfTable({{"A1", "Y"}});
    const QString missing = TempPath("missing.qsf");
    // Only the start of the message is compared; the rest, after the path, is left open.
    EXPECT_TRUE(ErrorText([&] {
                    WriteReplacedQsf(missing, table);
                }).startsWith("Cannot open file \"" + missing + "\". "));
    EXPECT_TRUE(ErrorText([&] {
                    WriteReplacedQsf(QString(), table);
                }).startsWith("Cannot open file \"\". "));
    // A failed read must not leave an output behind, not even an empty one.
    EXPECT_TRUE(TempFiles().isEmpty());

    // The new name is taken by a folder.
    const QString path = CopyFixture("two_locations_crlf.qsf");
    // A folder can't be replaced by a file, so this makes the write fail although the input is
    // readable.
    ASSERT_TRUE(QDir(TempPath(".")).mkdir("top_new.qsf"));
    EXPECT_TRUE(ErrorText([&] {
                    WriteReplacedQsf(path, table);
                }).startsWith("Cannot create file \"" + TempPath("top_new.qsf") + "\". "));
}

// Writing through the link would change the very file that was read, so the call must refuse and
// leave the input's bytes as they were.
TEST_F(QsfReplacementFile, ANewNameLinkedToTheFileReadIsNotWritten)
{
    const QString path = CopyFixture("two_locations_crlf.qsf");
    const QByteArray input = ReadBytes(path);
    ASSERT_TRUE(QFile::link(path, TempPath("top_new.qsf")));
    EXPECT_TRUE(ErrorText([&] {
                    WriteReplacedQsf(path, MakeQsfTable({{"R8", "other"}}));
                }).startsWith("Cannot create file \"" + TempPath("top_new.qsf") + "\". "));
    EXPECT_EQ(ReadBytes(path), input);
}

} // namespace
} // namespace pinsync
