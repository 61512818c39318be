#include "formats/qsf/QsfReader.h"

#include "core/Backup.h"
#include "core/LineCursor.h"
#include "core/Sinks.h"
#include "core/TextFile.h"

#include "TableBuilders.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace pinsync {
namespace {

using test::DataRows;
using test::EmptyQsfTable;

struct ReadResult {
    std::vector<QStringList> rows;
    QStringList log;
    int rowCount = 0;
    QString error; // empty: no error
};

ReadResult Read(const QStringList& lines, bool deleteBrackets = false)
{
    PinTable table = EmptyQsfTable();
    CollectingSink sink;
    ReadResult result;
    result.error =
        test::ErrorText([&] { ReadQsfLines(lines, QsfReadOptions{deleteBrackets}, table, sink); });
    result.rows = DataRows(table);
    result.log = sink.logLines;
    result.rowCount = table.RowCount();
    EXPECT_EQ(test::Row(table, table.RowCount() - 1), test::kBlankQsfRow) << "append row";
    EXPECT_EQ(table.Cell(1, 0), QStringLiteral("Pin")) << "header untouched";
    return result;
}

QStringList TwoLocationLines()
{
    return LoadLines(test::DataPath(QStringLiteral("qsf/two_locations_crlf.qsf"))).lines;
}

TEST(ReadQsfLines, FamilyDeviceAndTwoLocations)
{
    for (const bool deleteBrackets : {false, true}) {
        SCOPED_TRACE(deleteBrackets ? "brackets deleted" : "brackets kept");
        const ReadResult result = Read(TwoLocationLines(), deleteBrackets);
        EXPECT_EQ(result.log, (QStringList{"FAMILYA", "DEV1234"}));
        const QString led = deleteBrackets ? QStringLiteral("LED0") : QStringLiteral("LED[0]");
        EXPECT_EQ(result.rows, (std::vector<QStringList>{{"1", "R8", "CLK", "", ""},
                                                         {"2", "A15", led, "", ""}}));
        EXPECT_EQ(result.rowCount, 4);
        EXPECT_TRUE(result.error.isEmpty());
    }
}

TEST(ReadQsfLines, LocationLines)
{
    struct Case {
        const char* what;
        QString line;
        bool deleteBrackets;
        QStringList row; // empty: no row
    };
    const std::vector<Case> cases = {
        {"tabs, -comment ignored",
         "set_location_assignment PIN_B2\t-to\tX -comment hi",
         false,
         {"1", "B2", "X", "", ""}},
        {"tab before PIN_", "set_location_assignment\tPIN_B2 -to X", false, {}},
        {"quoted signal with a blank",
         "set_location_assignment PIN_C3 -to \"my sig\"",
         false,
         {"1", "C3", "my sig", "", ""}},
        {"quoted signal",
         "set_location_assignment PIN_D4 -to \"WE#\"",
         false,
         {"1", "D4", "WE#", "", ""}},
        {"quoted pin token", "set_location_assignment \"PIN_D4\" -to X", false, {}},
        // The fields are #, set_location_assignment, PIN_B1, -to, OLD.
        {"commented out",
         "# set_location_assignment PIN_B1 -to OLD",
         false,
         {"1", "location_assignment", "-to", "", ""}},
        {"pin token last",
         "set_location_assignment -to X PIN_A1",
         false,
         {"1", "", "PIN_A1", "", ""}},
        {"PIN_ alone", "set_location_assignment PIN_ -to Y", false, {"1", "", "Y", "", ""}},
        {"quoted empty signal",
         "set_location_assignment PIN_E5 -to \"\"",
         false,
         {"1", "E5", "", "", ""}},
        {"only the first [ and ] go",
         "set_location_assignment PIN_F6 -to mem[1][2]",
         true,
         {"1", "F6", "mem1[2]", "", ""}},
        {"kept without the option",
         "set_location_assignment PIN_F6 -to mem[1][2]",
         false,
         {"1", "F6", "mem[1][2]", "", ""}},
        {"no brackets", "set_location_assignment PIN_G7 -to CLK", true, {"1", "G7", "CLK", "", ""}},
        {"] before [",
         "set_location_assignment PIN_H8 -to a]b[c]",
         true,
         {"1", "H8", "abc]", "", ""}},
        {"upper-case command ignored", "Set_Location_Assignment PIN_A1 -to X", false, {}},
        {"lower-case pin ignored", "set_location_assignment pin_A1 -to X", false, {}},
        {"no blank before PIN_", "set_location_assignment -to X,PIN_A1", false, {}},
        {"instance assignment", "set_instance_assignment -name IO_STANDARD LVTTL -to X", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadResult result = Read({c.line}, c.deleteBrackets);
        EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
        const std::vector<QStringList> rows =
            c.row.isEmpty() ? std::vector<QStringList>{} : std::vector<QStringList>{c.row};
        EXPECT_EQ(result.rows, rows);
    }
}

TEST(ReadQsfLines, OnlyTheFirstFamilyAndDeviceAreLogged)
{
    struct Case {
        const char* what;
        QStringList lines;
        QStringList log;
    };
    const std::vector<Case> cases = {
        {"the DEVICE test is a substring test",
         {"set_global_assignment -name DEVICE_FILTER_PACKAGE FBGA",
          "set_global_assignment -name DEVICE EP3C16F484C6",
          "set_global_assignment -name FAMILY \"Cyclone III\""},
         {"FBGA", "Cyclone III"}},
        {"second family and device ignored",
         {"set_global_assignment -name FAMILY A", "set_global_assignment -name FAMILY B",
          "set_global_assignment -name DEVICE C", "set_global_assignment -name DEVICE D"},
         {"A", "C"}},
        {"neither", {"set_global_assignment -name TOP_LEVEL_ENTITY top", "", "# FAMILY x"}, {}},
        {"case counts",
         {"set_global_assignment -name family x", "SET_GLOBAL_ASSIGNMENT -name DEVICE y"},
         {}},
        // One line that passes both tests gives both log lines.
        {"family and device on one line",
         {"set_global_assignment -name FAMILY DEVICE"},
         {"DEVICE", "DEVICE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadResult result = Read(c.lines);
        EXPECT_EQ(result.log, c.log);
        EXPECT_EQ(result.rowCount, 2);
    }
}

TEST(ReadQsfIoStandards, InstanceAssignmentsOfTheIoStandard)
{
    const QStringList lines = {
        "set_location_assignment PIN_R8 -to CLK",
        "set_location_assignment PIN_A15 -to LED[0]",
        "set_location_assignment PIN_A16 -to LED[1]",
        "set_instance_assignment -name IO_STANDARD LVTTL -to LED[0]",
        // Options in another order, a quoted value with blanks, the name in lower case.
        "set_instance_assignment -to CLK -entity top -name io_standard \"3.3-V LVCMOS\"",
        // A later line replaces an earlier one; a wildcard reaches the location lines' signals.
        "set_instance_assignment -name IO_STANDARD \"2.5 V\" -to LED*",
        "set_instance_assignment -name IO_STANDARD LVDS -to LED[1]",
        // Neither an I/O standard nor an instance assignment.
        "set_instance_assignment -name CURRENT_STRENGTH_NEW 8MA -to CLK",
        "set_global_assignment -name IO_STANDARD LVTTL",
        "# set_instance_assignment -name IO_STANDARD LVTTL -to CLK",
        "set_instance_assignment -name IO_STANDARD LVTTL",
        "set_instance_assignment -name IO_STANDARD \"1.8 V\" -to \"SPARE[0]\"",
    };
    const IoStandards standards = ReadQsfIoStandards(lines, {});
    const IoStandards expected = {
        {"CLK", "3.3-V LVCMOS"}, {"LED[0]", "2.5 V"}, {"LED[1]", "LVDS"}, {"SPARE[0]", "1.8 V"}};
    EXPECT_EQ(standards, expected);
    // CH_Delete_Skobki names the signals as the table does.
    EXPECT_EQ(ReadQsfIoStandards(lines, {true}).value("LED0"), "2.5 V");
}

// Reading the file into the table, the names a wildcard reaches are read back from the
// table's rows: the same standards as from the lines alone, with and without the brackets
// deleted, where settings name signals between, before and after the assignments.
TEST(ReadQsf, WildcardsReachTheSignalsTheTableHolds)
{
    const QStringList lines = {
        "set_instance_assignment -name IO_STANDARD LVTTL -to LED[9]",
        "set_location_assignment PIN_A15 -to LED[0]",
        "set_location_assignment PIN_A16 -to LED[1]",
        "set_instance_assignment -name IO_STANDARD LVDS -to LEDX",
        "set_location_assignment PIN_A17 -to LED[2]",
        "set_location_assignment PIN_A17 -to LED[2]",
        "set_instance_assignment -name IO_STANDARD \"2.5 V\" -to LED*",
        "set_location_assignment PIN_B1 -to LEDY",
        "set_instance_assignment -name IO_STANDARD \"1.8 V\" -to LED[1]",
    };
    for (const bool deleteBrackets : {false, true}) {
        SCOPED_TRACE(deleteBrackets ? "brackets deleted" : "as read");
        PinTable table = EmptyQsfTable();
        CollectingSink log;
        LineCursor cursor(lines);
        const IoStandards standards = ReadQsf(cursor, {deleteBrackets}, table, log);
        EXPECT_EQ(standards, ReadQsfIoStandards(lines, {deleteBrackets}));
        const QString led0 = deleteBrackets ? QStringLiteral("LED0") : QStringLiteral("LED[0]");
        const QString led1 = deleteBrackets ? QStringLiteral("LED1") : QStringLiteral("LED[1]");
        EXPECT_EQ(standards.value(led0), QStringLiteral("2.5 V"));
        EXPECT_EQ(standards.value(led1), QStringLiteral("1.8 V"));
        EXPECT_EQ(standards.value(QStringLiteral("LEDY")), QStringLiteral("2.5 V"))
            << "a signal assigned after the wildcard";
    }
}

TEST(ReadQsfLines, ShortLocationLineStopsTheReadKeepingEarlierRows)
{
    for (const QString& shortLine : {QStringLiteral("set_location_assignment PIN_B2 -to"),
                                     QStringLiteral("set_location_assignment PIN_B2"),
                                     QStringLiteral("\"set_location_assignment PIN_B2 -to X\"")}) {
        SCOPED_TRACE(shortLine.toStdString());
        const ReadResult result =
            Read({"set_global_assignment -name FAMILY F", "set_location_assignment PIN_A1 -to X",
                  shortLine, "set_global_assignment -name DEVICE D",
                  "set_location_assignment PIN_C3 -to Z"});
        EXPECT_EQ(result.error, QStringLiteral("List index out of bounds (3)"));
        EXPECT_EQ(result.rows, (std::vector<QStringList>{{"1", "A1", "X", "", ""}}));
        EXPECT_EQ(result.rowCount, 3);
        EXPECT_EQ(result.log, QStringList{"F"}) << "lines after the error are not read";
    }
}

TEST(ReadQsfLines, AppendsAfterTheRowsAlreadyThere)
{
    PinTable table = EmptyQsfTable();
    CollectingSink sink;
    ReadQsfLines(TwoLocationLines(), {}, table, sink);
    ReadQsfLines({"set_location_assignment PIN_Z9 -to Q"}, {}, table, sink);
    ASSERT_EQ(table.RowCount(), 5);
    EXPECT_EQ(test::Row(table, 3), (QStringList{"3", "Z9", "Q", "", ""}));
}

// A folder with a copy of a fixture, so that the backup lands beside a file we own.
class LoadQsfFile : public ::testing::Test {
protected:
    QString CopyFixture(const QString& fixture)
    {
        const QString path = dir.filePath(QFileInfo(fixture).fileName());
        test::WriteBytes(path, test::ReadBytes(test::DataPath(fixture)));
        return path;
    }

    QTemporaryDir dir;
    PinTable table = EmptyQsfTable();
    CollectingSink sink;
};

TEST_F(LoadQsfFile, BacksUpByteForByteAndNeverWritesTheFile)
{
    const QString path = dir.filePath(QStringLiteral("top.qsf"));
    // 8-bit bytes (a Cyrillic comment, the unassigned 0x98) and no final line break.
    const QByteArray original =
        test::ReadBytes(test::DataPath(QStringLiteral("qsf/two_locations_crlf.qsf")))
        + QByteArray("# \xea\xee\xec\x98");
    test::WriteBytes(path, original);
    // An old time stamp, so that any write to the file would show.
    const QDateTime stamp = QDateTime::currentDateTimeUtc().addDays(-30);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    const QDateTime before = QFileInfo(path).lastModified();
    test::WriteBytes(BackupPath(path), "an older backup, longer than the file it backs up......");
    table.AppendRecord({"", "OLD", "ROW"});

    LoadQsf(path, {}, table, sink, sink);

    EXPECT_EQ(BackupPath(path), path + QStringLiteral(".bak"));
    EXPECT_EQ(test::ReadBytes(BackupPath(path)), original);
    EXPECT_EQ(test::ReadBytes(path), original);
    EXPECT_EQ(QFileInfo(path).lastModified(), before);
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_EQ(sink.logLines, (QStringList{"FAMILYA", "DEV1234"}));
    EXPECT_EQ(DataRows(table), (std::vector<QStringList>{{"1", "R8", "CLK", "", ""},
                                                         {"2", "A15", "LED[0]", "", ""}}))
        << "the table is cleared before the read";
}

TEST_F(LoadQsfFile, MissingFileGivesTheBackupMessageThenTheFileError)
{
    struct Case {
        const char* what;
        QString path;
    };
    const std::vector<Case> cases = {
        {"no such file", dir.filePath(QStringLiteral("missing.qsf"))},
        {"half-typed path", dir.filePath(QStringLiteral("mis"))},
        {"empty path", QString()},
        {"a folder", dir.path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PinTable filled = EmptyQsfTable();
        filled.AppendRecord({"", "A1", "X"});
        CollectingSink report;
        const UserError error = test::ErrorOf([&] { LoadQsf(c.path, {}, filled, report, report); });
        EXPECT_TRUE(
            error.text().startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(c.path)))
            << error.text().toStdString();
        EXPECT_EQ(report.messages, QStringList{QStringLiteral("Ошибка копирования файла!")});
        EXPECT_EQ(filled.RowCount(), 2) << "the table was cleared before the read";
        EXPECT_EQ(test::Row(filled, 1), test::kBlankQsfRow);
        if (!c.path.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(BackupPath(c.path)));
        }
    }
}

TEST_F(LoadQsfFile, FailedBackupCopyStillReadsTheFile)
{
    const QString path = CopyFixture(QStringLiteral("qsf/two_locations_crlf.qsf"));
    // A folder in the backup's place cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkdir(BackupPath(path)));
    LoadQsf(path, {}, table, sink, sink);
    EXPECT_EQ(sink.messages, QStringList{QStringLiteral("Ошибка копирования файла!")});
    EXPECT_EQ(table.RowCount(), 4);
    EXPECT_TRUE(QFileInfo(BackupPath(path)).isDir());
}

struct RealFile {
    const char* what;
    QString path;
    QStringList log;
    QStringList firstRow;
    QStringList rowWithBrackets; // a row as read with "Delete Skobki" checked
};

// Reads a copy of the file (the backup goes beside it) both ways and checks one row per
// location line, counted by another rule than the reader's: lines that start with the
// command, after a comment sign. Returns the rows read without "Delete Skobki".
std::vector<QStringList> CheckRealFile(const RealFile& file, const QTemporaryDir& dir)
{
    int locationLines = 0;
    for (const QString& line : LoadLines(file.path).lines) {
        const QString text = line.startsWith(u'#') ? line.mid(1) : line;
        locationLines += text.startsWith(QLatin1String("set_location_assignment PIN_")) ? 1 : 0;
    }
    EXPECT_GT(locationLines, 10);

    const QString copy = dir.filePath(QFileInfo(file.path).fileName());
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(file.path, copy));
    std::vector<QStringList> rowsAsWritten;
    for (const bool deleteBrackets : {false, true}) {
        PinTable table = EmptyQsfTable();
        CollectingSink sink;
        LoadQsf(copy, QsfReadOptions{deleteBrackets}, table, sink, sink);
        EXPECT_TRUE(sink.messages.isEmpty());
        EXPECT_EQ(sink.logLines, file.log);
        EXPECT_EQ(table.RowCount(), locationLines + 2);
        for (int row = 1; row < table.RowCount() - 1; ++row) {
            EXPECT_FALSE(table.Cell(1, row).isEmpty()) << row;
            EXPECT_FALSE(table.Cell(2, row).isEmpty()) << row;
            EXPECT_FALSE(table.Cell(2, row).contains(u'"')) << row;
        }
        const QStringList& expected = deleteBrackets ? file.rowWithBrackets : file.firstRow;
        EXPECT_EQ(test::Row(table, expected.at(0).toInt()), expected);
        if (!deleteBrackets)
            rowsAsWritten = DataRows(table);
    }
    EXPECT_EQ(test::ReadBytes(BackupPath(copy)), test::ReadBytes(file.path));
    return rowsAsWritten;
}

TEST_F(LoadQsfFile, RealSettingsFilesInTheTree)
{
    const std::vector<RealFile> files = {
        {"karabas-pro",
         test::DataPath(QStringLiteral("qsf/karabas_pro_ep4ce10.qsf")),
         {"Cyclone IV E", "EP4CE10E22C8"},
         {"1", "23", "CLK_50MHZ", "", ""},
         {"2", "28", "SRAM_D3", "", ""}},
        {"altium_to_quartus",
         test::DataPath(QStringLiteral("qsf/fpga_board.qsf")),
         {},
         {"1", "W3", "WE#", "", ""},
         {"12", "AG9", "SYNC_TOP1(n)", "", ""}},
    };
    for (const RealFile& file : files) {
        SCOPED_TRACE(file.what);
        CheckRealFile(file, dir);
    }
}

TEST_F(LoadQsfFile, RealSettingsFilesOfTheCorpus)
{
    const std::vector<RealFile> files = {
        {"karabas-pro, whole",
         test::CorpusPath(QStringLiteral("quartus/karabas_pro_ep4ce10.qsf")),
         {"Cyclone IV E", "EP4CE10E22C8"},
         {"1", "23", "CLK_50MHZ", "", ""},
         {"2", "28", "SRAM_D3", "", ""}},
        {"altium_to_quartus, whole",
         test::CorpusPath(QStringLiteral("quartus/fpga_board.qsf")),
         {},
         {"1", "W3", "WE#", "", ""},
         {"12", "AG9", "SYNC_TOP1(n)", "", ""}},
        // GPL: read in place. Its DEVICE_FILTER_PACKAGE line comes after the DEVICE line.
        {"em016 vga_out",
         test::CorpusPath(QStringLiteral("quartus/vga_out.qsf")),
         {"Cyclone III", "EP3C16F484C6"},
         {"1", "K22", "VGA_B[0]", "", ""},
         {"2", "K21", "VGA_B1", "", ""}},
    };
    for (const RealFile& file : files) {
        SCOPED_TRACE(file.what);
        if (!QFile::exists(file.path))
            GTEST_SKIP() << "no corpus beside the project";
        const std::vector<QStringList> rows = CheckRealFile(file, dir);
        if (file.path.endsWith(QLatin1String("karabas_pro_ep4ce10.qsf"))) {
            // Four pins are commented out as #set_location_assignment PIN_7 -to SW3[1]: the
            // comment sign sticks to the command, so they read as assignments.
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QStringList& row) {
                return row.mid(1, 2) == QStringList{"7", "SW3[1]"};
            }));
        }
    }
}

} // namespace
} // namespace pinsync
