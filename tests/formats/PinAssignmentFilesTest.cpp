#include "formats/PinAssignmentFiles.h"

#include "core/Backup.h"
#include "core/ColumnViews.h"
#include "core/TextFile.h"
#include "formats/qsf/QsfAssignments.h"

#include "TableBuilders.h"
#include "TestSupport.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

namespace pinsync {
namespace {

using test::DataPath;
using test::PlacedErrorText;
using test::ReadBytes;
using test::WriteBytes;

std::map<QString, QString> Sorted(const IoStandards& standards)
{
    const std::vector<IoStandards::Setting> entries = standards.Entries();
    return {entries.begin(), entries.end()};
}

// (signal, pin) of every data row.
std::vector<std::pair<QString, QString>> Assignments(const PinTable& table)
{
    std::vector<std::pair<QString, QString>> rows;
    for (int row = 1; row < table.RowCount() - 1; ++row)
        rows.emplace_back(table.Cell(2, row), table.Cell(1, row));
    return rows;
}

// The board fixture of each dialect: the same five ports written in the dialect's forms
// (comments in each place, statements over several lines, quoted, braced and escaped bus
// bits, other statements), each in its own encoding and line ends: XDC in the 8-bit code
// page with a Cyrillic comment, CST with CR LF, PDC in UTF-8 with a byte-order mark.
struct BoardFile {
    ConstraintDialect dialect;
    QString extension;
    QStringList pins; // of clk, led[0], led[1], btn, uart_tx
    std::map<QString, QString> ioStandards;
};

void PrintTo(const BoardFile& board, std::ostream* os)
{
    *os << board.extension.toStdString();
}

const QStringList kPorts = {"clk", "led[0]", "led[1]", "btn", "uart_tx"};

class BoardFiles : public ::testing::TestWithParam<BoardFile> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath("board" + GetParam().extension);
        m_original =
            ReadBytes(DataPath(GetParam().extension.mid(1) + "/board" + GetParam().extension));
        ASSERT_FALSE(m_original.isEmpty());
        WriteBytes(m_path, m_original);
    }

    PinTable Load(IoStandards* standards = nullptr)
    {
        PinTable table = test::EmptyQsfTable();
        CollectingSink sink;
        const IoStandards read =
            LoadPinAssignments(GetParam().dialect, m_path, {}, table, sink, sink);
        EXPECT_TRUE(sink.messages.isEmpty());
        if (standards != nullptr)
            *standards = read;
        return table;
    }

    // Compares with the golden file; writes it where it is missing, for a first look.
    void ExpectGolden(const QString& written, const QString& goldenName)
    {
        const QString golden = DataPath(GetParam().extension.mid(1) + "/" + goldenName);
        if (!QFile::exists(golden)) {
            WriteBytes(golden, ReadBytes(written));
            ADD_FAILURE() << "golden file written: " << golden.toStdString();
            return;
        }
        EXPECT_EQ(ReadBytes(written), ReadBytes(golden)) << goldenName.toStdString();
    }

    QTemporaryDir m_dir;
    QString m_path;
    QByteArray m_original;
};

TEST_P(BoardFiles, ReadsEveryAssignmentAndStandardAfterABackup)
{
    IoStandards standards;
    const PinTable table = Load(&standards);
    std::vector<std::pair<QString, QString>> expected;
    for (int i = 0; i < kPorts.size(); ++i)
        expected.emplace_back(kPorts[i], GetParam().pins[i]);
    EXPECT_EQ(Assignments(table), expected);
    EXPECT_EQ(test::Row(table, 1), QStringList({"1", GetParam().pins[0], "clk", "", ""}));
    EXPECT_EQ(Sorted(standards), GetParam().ioStandards);
    EXPECT_EQ(ReadBytes(BackupPath(m_path)), m_original);
    EXPECT_EQ(ReadBytes(m_path), m_original);
}

// After the correspondence swapped the LEDs and the renaming renamed btn and uart_tx: only
// those pin and name tokens change; with CH_RenameEverywhere the other statements naming
// btn and uart_tx follow.
TEST_P(BoardFiles, NewFileChangesOnlyTheChangedTokens)
{
    PinTable table = Load();
    table.SetCell(kQsfNewPinColumn, 2, table.Cell(kQsfPinColumn, 3));
    table.SetCell(kQsfNewPinColumn, 3, table.Cell(kQsfPinColumn, 2));
    table.SetCell(kQsfSignalColumn, 4, "key_n");
    table.SetCell(kQsfSignalColumn, 5, "uart_tx[0]");

    const QString newPath = m_dir.filePath("board_new" + GetParam().extension);
    EXPECT_EQ(WriteReplacedAssignments(GetParam().dialect, m_path, table, {}), newPath);
    ExpectGolden(newPath, "board_new" + GetParam().extension);
    EXPECT_EQ(WriteReplacedAssignments(GetParam().dialect, m_path, table, {true}), newPath);
    ExpectGolden(newPath, "board_renamed_new" + GetParam().extension);
    EXPECT_EQ(ReadBytes(m_path), m_original);
}

TEST_P(BoardFiles, RoundTripCarriesTheSwapAndNothingElse)
{
    IoStandards standards;
    PinTable table = Load(&standards);
    const std::vector<std::pair<QString, QString>> before = Assignments(table);
    // clk and uart_tx trade pins.
    table.SetCell(kQsfNewPinColumn, 1, table.Cell(kQsfPinColumn, 5));
    table.SetCell(kQsfNewPinColumn, 5, table.Cell(kQsfPinColumn, 1));
    const QString newPath = WriteReplacedAssignments(GetParam().dialect, m_path, table, {true});

    PinTable reread = test::EmptyQsfTable();
    CollectingSink sink;
    const IoStandards rereadStandards =
        LoadPinAssignments(GetParam().dialect, newPath, {}, reread, sink, sink);
    std::vector<std::pair<QString, QString>> expected = before;
    std::swap(expected[0].second, expected[4].second);
    EXPECT_EQ(Assignments(reread), expected);
    EXPECT_EQ(Sorted(rereadStandards), Sorted(standards));
    // Two pins traded places: every line but the two that hold them is as it was.
    const QList<QByteArray> writtenLines = ReadBytes(newPath).split('\n');
    const QList<QByteArray> originalLines = m_original.split('\n');
    ASSERT_EQ(writtenLines.size(), originalLines.size());
    int differing = 0;
    for (qsizetype i = 0; i < writtenLines.size(); ++i)
        differing += writtenLines[i] != originalLines[i] ? 1 : 0;
    EXPECT_EQ(differing, 2);
}

// The accepted swaps alone: the LEDs' pins change; the renamed btn keeps its name in the file
// and the swap of clk that was not accepted stays out. The bytes are those of the
// replacement of a table that holds nothing but the LEDs' swap.
TEST_P(BoardFiles, AcceptedSwapsChangeTheirPinTokensOnly)
{
    PinTable asRead = Load();
    asRead.SetCell(kQsfNewPinColumn, 2, asRead.Cell(kQsfPinColumn, 3));
    asRead.SetCell(kQsfNewPinColumn, 3, asRead.Cell(kQsfPinColumn, 2));
    const QString replaced = m_dir.filePath("replaced" + GetParam().extension);
    WriteReplacedAssignments(GetParam().dialect, m_path, asRead, {}, replaced);

    PinTable table = asRead;
    table.SetCell(kQsfSignalColumn, 4, "key_n");
    table.SetCell(kQsfNewPinColumn, 1, table.Cell(kQsfPinColumn, 5));
    const auto ledsOnly = [](int row) { return row == 2 || row == 3; };
    const QString newPath = m_dir.filePath("board_new" + GetParam().extension);
    EXPECT_EQ(WriteAcceptedAssignments(GetParam().dialect, m_path, table, ledsOnly), newPath);
    EXPECT_EQ(ReadBytes(newPath), ReadBytes(replaced));
    EXPECT_NE(ReadBytes(newPath), m_original);

    // A table whose pins are no longer the file's is refused, and nothing is written.
    QFile::remove(newPath);
    table.SetCell(kQsfPinColumn, 2, "Q99");
    EXPECT_FALSE(PlacedErrorText([&] {
                     WriteAcceptedAssignments(GetParam().dialect, m_path, table, ledsOnly);
                 }).isEmpty());
    EXPECT_FALSE(QFile::exists(newPath));
    EXPECT_EQ(ReadBytes(m_path), m_original);
}

TEST_P(BoardFiles, BrokenFileNamesTheLineAndLeavesTheTable)
{
    const QString broken = m_dir.filePath("broken" + GetParam().extension);
    // An unclosed quote in the third line breaks every dialect.
    WriteBytes(broken, "\n\n\"\n");
    PinTable table = test::MakeQsfTable({{"A1", "kept", "B1"}});
    const std::vector<QStringList> before = test::DataRows(table);
    CollectingSink sink;
    EXPECT_EQ(PlacedErrorText(
                  [&] { LoadPinAssignments(GetParam().dialect, broken, {}, table, sink, sink); }),
              QStringLiteral("%1:3: the quote opened here is never closed").arg(broken));
    EXPECT_EQ(test::DataRows(table), before);
    EXPECT_TRUE(QFile::exists(BackupPath(broken)));
    EXPECT_EQ(
        PlacedErrorText([&] { WriteReplacedAssignments(GetParam().dialect, broken, table, {}); }),
        QStringLiteral("%1:3: the quote opened here is never closed").arg(broken));
    EXPECT_FALSE(QFile::exists(m_dir.filePath("broken_new" + GetParam().extension)));
}

TEST_P(BoardFiles, FreshAssignmentsReadBack)
{
    const PinTable table =
        test::MakeQsfTable({{"E3", "clk"}, {" ", "no pin"}, {"H17", "led[0]"}, {"J13", "btn"}});
    const QString path = m_dir.filePath("fresh" + GetParam().extension);
    WriteAssignments(table, 1, 2, GetParam().dialect, path);
    ExpectGolden(path, "fresh" + GetParam().extension);
    PinTable reread = test::EmptyQsfTable();
    CollectingSink sink;
    LoadPinAssignments(GetParam().dialect, path, {}, reread, sink, sink);
    const std::vector<std::pair<QString, QString>> expected = {
        {"clk", "E3"}, {"led[0]", "H17"}, {"btn", "J13"}};
    EXPECT_EQ(Assignments(reread), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Dialects, BoardFiles,
    ::testing::Values(BoardFile{ConstraintDialect::Xdc,
                                ".xdc",
                                {"E3", "H17", "K15", "J13", "D4"},
                                {{"clk", "LVCMOS33"},
                                 {"led[0]", "LVCMOS18"},
                                 {"led[1]", "LVCMOS18"},
                                 {"btn", "LVCMOS33"},
                                 {"uart_tx", "LVCMOS33"}}},
                      BoardFile{ConstraintDialect::Lpf,
                                ".lpf",
                                {"G2", "B2", "C2", "D6", "L4"},
                                {{"clk", "LVCMOS33"},
                                 {"led[0]", "LVCMOS25"},
                                 {"led[1]", "LVCMOS33"},
                                 {"btn", "LVCMOS18"},
                                 {"uart_tx", "LVCMOS33"}}},
                      BoardFile{ConstraintDialect::Pcf,
                                ".pcf",
                                {"35", "11", "37", "10", "6"},
                                {{"uart_tx", "SB_LVCMOS"}}},
                      BoardFile{ConstraintDialect::Cst,
                                ".cst",
                                {"52", "10", "11", "4", "17"},
                                {{"clk", "LVCMOS33"}, {"led[0]", "LVCMOS18"}, {"btn", "LVCMOS33"}}},
                      BoardFile{
                          ConstraintDialect::Pdc,
                          ".pdc",
                          {"A1", "B2", "C2", "D6", "L4"},
                          {{"clk", "LVCMOS33"}, {"led[0]", "LVCMOS25"}, {"btn", "LVCMOS18"}}}),
    [](const ::testing::TestParamInfo<BoardFile>& info) {
        return info.param.extension.mid(1).toStdString();
    });

TEST(DialectOfPath, ExactLowerCaseExtensions)
{
    const std::vector<std::pair<QString, std::optional<ConstraintDialect>>> cases = {
        {"a/top.qsf", ConstraintDialect::Qsf}, {"a/top.xdc", ConstraintDialect::Xdc},
        {"a/top.lpf", ConstraintDialect::Lpf}, {"a/top.pcf", ConstraintDialect::Pcf},
        {"a/top.cst", ConstraintDialect::Cst}, {"a/top.pdc", ConstraintDialect::Pdc},
        {"a/TOP.XDC", std::nullopt},           {"a/top.bdf", std::nullopt},
        {"a.xdc/top", std::nullopt},           {"", std::nullopt},
    };
    for (const auto& [path, dialect] : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(DialectOfPath(path), dialect);
    }
}

TEST(WriteAssignments, QsfIsTheQsfGenerator)
{
    QTemporaryDir dir;
    const PinTable table = test::MakeQsfTable({{"R8", "CLK"}});
    WriteAssignments(table, 1, 2, ConstraintDialect::Qsf, dir.filePath("a.qsf"));
    WriteQsfAssignments(table, 1, 2, dir.filePath("b.qsf"));
    EXPECT_EQ(ReadBytes(dir.filePath("a.qsf")), ReadBytes(dir.filePath("b.qsf")));
    EXPECT_EQ(ReadBytes(dir.filePath("a.qsf")), "set_location_assignment PIN_R8 -to CLK\r\n");
    // A pin without a signal would read back as another statement: refused, as in every dialect.
    const QString path = dir.filePath("c.qsf");
    EXPECT_EQ(PlacedErrorText([&] {
                  WriteAssignments(test::MakeQsfTable({{"R8", "CLK"}, {"A15", ""}}), 1, 2,
                                   ConstraintDialect::Qsf, path);
              }),
              QStringLiteral("Cannot create file \"%1\". Row 2: the signal \"\" on the pin "
                             "\"A15\" cannot be written in a QSF file")
                  .arg(path));
    EXPECT_FALSE(QFileInfo::exists(path));
}

// Every dialect writes a name so that its reader reads the same name back, or refuses the row
// by its number and writes nothing: names with blanks, quotes, brackets, braces, "$", a
// backslash, non-ASCII letters.
TEST(WriteAssignments, AwkwardNamesReadBackOrAreRefusedByTheirRow)
{
    const std::pair<ConstraintDialect, const char*> dialects[] = {
        {ConstraintDialect::Qsf, ".qsf"}, {ConstraintDialect::Xdc, ".xdc"},
        {ConstraintDialect::Lpf, ".lpf"}, {ConstraintDialect::Pcf, ".pcf"},
        {ConstraintDialect::Cst, ".cst"}, {ConstraintDialect::Pdc, ".pdc"},
    };
    // Every dialect must carry a bus bit; QSF (the quoted "-to" target) and LPF (quoted
    // names) a name with a blank, which Tcl's port lists (XDC, PDC) and PCF's bare words
    // cannot hold as one name.
    const QStringList names = {
        "a b", "a\"b", "d[0]", "d[",  "x]",    "{b}",       "a{", "a$b", "a\\b",
        "ЖУК", "Grün", "a;b",  "a#b", " lead", "tab\tname", "",   " ",
    };
    QTemporaryDir dir;
    for (const auto& [dialect, extension] : dialects) {
        for (const QString& name : names) {
            SCOPED_TRACE(
                QStringLiteral("%1 '%2'").arg(QLatin1String(extension), name).toStdString());
            const QString path = dir.filePath(QStringLiteral("out") + QLatin1String(extension));
            QFile::remove(path);
            const PinTable table = test::MakeQsfTable({{"A1", "ok"}, {"B2", name}});
            // A structured binding cannot be captured by clang 14's lambdas: a copy is.
            const ConstraintDialect written = dialect;
            const QString error =
                PlacedErrorText([&] { WriteAssignments(table, 1, 2, written, path); });
            if (!error.isEmpty()) {
                EXPECT_TRUE(
                    error.startsWith(QStringLiteral("Cannot create file \"%1\". Row 2").arg(path)))
                    << error.toStdString();
                EXPECT_FALSE(QFileInfo::exists(path));
                EXPECT_NE(name, u"d[0]") << "a bus bit is refused";
                EXPECT_FALSE(
                    name == u"a b"
                    && (dialect == ConstraintDialect::Qsf || dialect == ConstraintDialect::Lpf))
                    << "a blank is refused";
                continue;
            }
            CollectingSink log;
            const PinAssignmentFile back = ReadPinAssignmentFile(path, {}, log);
            const std::vector<std::pair<QString, QString>> expected = {{"ok", "A1"}, {name, "B2"}};
            EXPECT_EQ(Assignments(back.table), expected) << ReadBytes(path).toStdString();
            EXPECT_FALSE(name.trimmed().isEmpty()) << "a row without a name was written";
        }
    }
}

TEST(WriteAssignments, RefusesRowsTheDialectCannotHold)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.xdc");
    EXPECT_EQ(PlacedErrorText([&] {
                  WriteAssignments(test::MakeQsfTable({{"A1", "a"}, {"B1", " "}}), 1, 2,
                                   ConstraintDialect::Xdc, path);
              }),
              QStringLiteral("Cannot create file \"%1\". Row 2 has the pin \"B1\" and no signal")
                  .arg(path));
    EXPECT_EQ(PlacedErrorText([&] {
                  WriteAssignments(test::MakeQsfTable({{"A1", "a b"}}), 1, 2,
                                   ConstraintDialect::Lpf, path);
              }),
              QString());
    EXPECT_EQ(PlacedErrorText([&] {
                  WriteAssignments(test::MakeQsfTable({{"A1", "a b"}}), 1, 2,
                                   ConstraintDialect::Pcf, path);
              }),
              QStringLiteral("Cannot create file \"%1\". Row 1: the signal \"a b\" on the pin "
                             "\"A1\" cannot be written in a PCF file")
                  .arg(path));
    // The dialects' files are UTF-8: any letter is written.
    EXPECT_EQ(PlacedErrorText([&] {
                  WriteAssignments(test::MakeQsfTable({{"A1", "Grü€"}}), 1, 2,
                                   ConstraintDialect::Pcf, path);
              }),
              QString());
    EXPECT_EQ(ReadBytes(path), "set_io Grü€ A1\r\n");
}

TEST(WriteReplacedAssignments, RefusesWhatCouldNotBeKept)
{
    QTemporaryDir dir;
    // A broken UTF-8 sequence after the byte-order mark would not come back as it was.
    const QString broken = dir.filePath("bad.cst");
    WriteBytes(broken, "\xEF\xBB\xBFIO_LOC \"a\" 1; // \xFF\n");
    PinTable table = test::MakeQsfTable({{"1", "a", "2"}});
    EXPECT_EQ(PlacedErrorText(
                  [&] { WriteReplacedAssignments(ConstraintDialect::Cst, broken, table, {}); }),
              QStringLiteral("Cannot create file \"%1\". The file \"%2\" holds bytes that are not "
                             "text in its encoding; they could not be kept")
                  .arg(dir.filePath("bad_new.cst"), broken));
    // A new pin the dialect cannot write where the old one stood.
    const QString path = dir.filePath("a.xdc");
    WriteBytes(path, "\n  set_property PACKAGE_PIN A1 [get_ports a]\n");
    table = test::MakeQsfTable({{"A1", "a", "B 2"}});
    EXPECT_EQ(
        PlacedErrorText([&] { WriteReplacedAssignments(ConstraintDialect::Xdc, path, table, {}); }),
        QStringLiteral("Cannot create file \"%1\". Line 2: the pin \"B 2\" cannot be written "
                       "in a XDC file")
            .arg(dir.filePath("a_new.xdc")));
    EXPECT_FALSE(QFile::exists(dir.filePath("a_new.xdc")));
    EXPECT_FALSE(QFile::exists(dir.filePath("bad_new.cst")));
}

TEST(ReadPinAssignmentFile, AnyDialectByPath)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("top.lpf");
    WriteBytes(path, "LOCATE COMP \"a\" SITE \"A1\";\nIOBUF PORT \"a\" IO_TYPE=LVDS;\n");
    CollectingSink sink;
    const PinAssignmentFile file = ReadPinAssignmentFile(path, {}, sink);
    EXPECT_EQ(file.dialect, ConstraintDialect::Lpf);
    EXPECT_EQ(test::Row(file.table, 0), QsfTableHeaders());
    EXPECT_EQ(test::DataRows(file.table), std::vector<QStringList>({{"1", "A1", "a", "", ""}}));
    EXPECT_EQ(file.ioStandards.value("a"), "LVDS");
    EXPECT_FALSE(QFile::exists(path + ".bak")) << "read without a backup copy";
    const QString other = dir.filePath("top.txt");
    EXPECT_EQ(PlacedErrorText([&] { ReadPinAssignmentFile(other, {}, sink); }),
              QStringLiteral("Cannot open file \"%1\". Its extension names no pin-assignment file "
                             "(.qsf, .xdc, .lpf, .pcf, .cst, .pdc)")
                  .arg(other));
}

// Public board files of the other dialects (tests/data/<dialect>/README.md): the rows and
// standards that patterns of the test's own find in each line, a new file without changes
// that is the file itself byte for byte, and a swap of the first and last pins that reads
// back.
struct PublicFile {
    ConstraintDialect dialect;
    const char* path;
    const char* assignment;  // a line pattern capturing the signal and the pin
    const char* standard;    // a line pattern capturing the signal and the standard
    size_t leastAssignments; // so that a pattern matching nothing cannot pass
};

void PrintTo(const PublicFile& file, std::ostream* os)
{
    *os << file.path;
}

class PublicFiles : public ::testing::TestWithParam<PublicFile> {};

TEST_P(PublicFiles, ReadAsCountedAndRewrittenByteForByte)
{
    const PublicFile& file = GetParam();
    const QByteArray original = ReadBytes(DataPath(file.path));
    ASSERT_FALSE(original.isEmpty());
    // A backslash at a line end joins the lines: a PDC command runs over several.
    QString text = QString::fromUtf8(original);
    text.replace(QStringLiteral("\\\n"), QStringLiteral(" "));
    const QRegularExpression assignment(file.assignment);
    const QRegularExpression standard(file.standard);
    std::vector<std::pair<QString, QString>> expected;
    std::map<QString, QString> standards;
    for (const QString& line : text.split(u'\n')) {
        if (const QRegularExpressionMatch m = assignment.match(line); m.hasMatch())
            expected.emplace_back(m.captured("signal"), m.captured("pin"));
        if (const QRegularExpressionMatch m = standard.match(line); m.hasMatch())
            standards[m.captured("signal")] = m.captured("standard");
    }
    ASSERT_GE(expected.size(), file.leastAssignments);

    QTemporaryDir dir;
    const QString copy = dir.filePath(QFileInfo(file.path).fileName());
    WriteBytes(copy, original);
    PinTable table = test::EmptyQsfTable();
    CollectingSink sink;
    const IoStandards read = LoadPinAssignments(file.dialect, copy, {}, table, sink, sink);
    EXPECT_EQ(Assignments(table), expected);
    EXPECT_EQ(Sorted(read), standards);

    const QString newPath = WriteReplacedAssignments(file.dialect, copy, table, {true});
    EXPECT_EQ(ReadBytes(newPath), original);

    const int last = table.RowCount() - 2;
    table.SetCell(kQsfNewPinColumn, 1, table.Cell(kQsfPinColumn, last));
    table.SetCell(kQsfNewPinColumn, last, table.Cell(kQsfPinColumn, 1));
    WriteReplacedAssignments(file.dialect, copy, table, {true});
    PinTable reread = test::EmptyQsfTable();
    LoadPinAssignments(file.dialect, newPath, {}, reread, sink, sink);
    std::swap(expected.front().second, expected.back().second);
    EXPECT_EQ(Assignments(reread), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Dialects, PublicFiles,
    ::testing::Values(
        PublicFile{ConstraintDialect::Xdc, "xdc/cmod_a7.xdc",
                   R"(^set_property -dict \{ PACKAGE_PIN (?<pin>\w+) .*)"
                   R"(\[get_ports \{ (?<signal>\S+) +\}\];)",
                   R"(^set_property -dict \{.* IOSTANDARD (?<standard>\w+) \})"
                   R"( \[get_ports \{ (?<signal>\S+) +\}\])",
                   10},
        PublicFile{ConstraintDialect::Pcf, "pcf/icebreaker.pcf",
                   R"(^set_io -nowarn (?<signal>\S+) +(?<pin>\d+)$)",
                   R"(^set_io .*-io_std (?<standard>\S+) (?<signal>\S+))", 30},
        PublicFile{ConstraintDialect::Cst, "cst/tangnano20k.cst",
                   R"re(^IO_LOC "(?<signal>[^"]+)" +(?<pin>\w+);)re",
                   R"re(^IO_PORT "(?<signal>[^"]+)" +IO_TYPE=(?<standard>\w+))re", 25},
        PublicFile{ConstraintDialect::Pdc, "pdc/icicle_mikrobus.pdc",
                   R"(^ *set_io -port_name (?<signal>\S+) +-pin_name (?<pin>\w+))",
                   R"(^ *set_io -port_name (?<signal>\S+) .*-io_std (?<standard>\w+))", 6}),
    [](const ::testing::TestParamInfo<PublicFile>& info) {
        return QFileInfo(info.param.path).baseName().toStdString();
    });

// The ulx3s board's preference file, read in place: every LOCATE COMP ... SITE statement
// that is not commented out, counted here by a pattern of its own, gives one row in order,
// and every IOBUF PORT with an IO_TYPE its standard.
TEST(LpfCorpus, Ulx3sBoard)
{
    const QString path = test::CorpusPath("constraints/ulx3s_v20.lpf");
    if (!QFile::exists(path))
        GTEST_SKIP() << "corpus absent";
    const QStringList lines = LoadLines(path).lines;
    const QRegularExpression locate(R"re(^\s*LOCATE\s+COMP\s+"([^"]+)"\s+SITE\s+"([^"]+)"\s*;)re");
    const QRegularExpression iobuf(R"re(^\s*IOBUF\s+PORT\s+"([^"]+)".*\bIO_TYPE=(\w+))re");
    std::vector<std::pair<QString, QString>> expected;
    std::map<QString, QString> standards;
    for (const QString& line : lines) {
        if (const QRegularExpressionMatch m = locate.match(line); m.hasMatch())
            expected.emplace_back(m.captured(1), m.captured(2));
        if (const QRegularExpressionMatch m = iobuf.match(line); m.hasMatch())
            standards[m.captured(1)] = m.captured(2);
    }
    ASSERT_GT(expected.size(), 200u);

    QTemporaryDir dir;
    const QString copy = dir.filePath("ulx3s_v20.lpf");
    ASSERT_TRUE(QFile::copy(path, copy));
    PinTable table = test::EmptyQsfTable();
    CollectingSink sink;
    const IoStandards read =
        LoadPinAssignments(ConstraintDialect::Lpf, copy, {}, table, sink, sink);
    EXPECT_EQ(Assignments(table), expected);
    EXPECT_EQ(Sorted(read), standards);

    // Without a change the new file is the file itself, byte for byte.
    WriteReplacedAssignments(ConstraintDialect::Lpf, copy, table, {true});
    EXPECT_EQ(ReadBytes(dir.filePath("ulx3s_v20_new.lpf")), ReadBytes(path));
}

} // namespace
} // namespace pinsync
