#include "formats/blockfile/BdfFile.h"

#include "core/UserError.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace pinsync {
namespace {

PinTable QsfTable(const std::vector<std::pair<QString, QString>>& rows)
{
    PinTable table(PinTable::kQsfColumns);
    table.SetHeaders(QsfTableHeaders());
    for (const auto& [name, type] : rows)
        table.AppendRecord({QString(), QString(), name, QString(), type});
    return table;
}

BdfOptions QsfOptions(bool withConnects)
{
    BdfOptions options;
    options.mode = BdfMode::QsfTable;
    options.typeColumn = 4;
    options.nameColumn = 2;
    options.withConnects = withConnects;
    return options;
}

// The widths of the small examples: CLK 21, SDA 20.
int ExampleWidth(const QString& name)
{
    return name == u"CLK" ? 21 : name == u"SDA" ? 20 : 6 * static_cast<int>(name.size());
}

TEST(BdfOutputPath, BareNamesGoBesideTheProgram)
{
    struct Case {
        const char* fileName;
        const char* folder;
        const char* path;
    };
    const std::vector<Case> cases = {
        {"myy_NET", "/opt/pinsync", "/opt/pinsync/myy_NET.bdf"},
        {"myy_QSF", "/opt/pinsync/", "/opt/pinsync/myy_QSF.bdf"},
        {"diagram.txt", "/opt/pinsync", "/opt/pinsync/diagram.txt"},
        {"top.", "/opt/pinsync", "/opt/pinsync/top."},
        // A name with a folder is taken as it stands, without an added extension.
        {"out/diagram", "/opt/pinsync", "out/diagram"},
        {"/tmp/work.d/top", "/opt/pinsync", "/tmp/work.d/top"},
        {"myy_NET", "", "myy_NET.bdf"},
        {"", "/opt/pinsync", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        EXPECT_EQ(BdfOutputPath(QString::fromUtf8(c.fileName), QString::fromUtf8(c.folder)),
                  QString::fromUtf8(c.path));
    }
}

TEST(BuildAndSaveBdf, WritesTheDocumentBesideTheProgramByteForByte)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const PinTable table = QsfTable({{QStringLiteral("CLK"), QStringLiteral("Input")},
                                     {QStringLiteral("LED"), QStringLiteral("Non")},
                                     {QStringLiteral("SDA"), QStringLiteral("Bidir")}});
    const BdfDocument document = BuildAndSaveBdf(table, QsfOptions(true), ExampleWidth,
                                                 QStringLiteral("myy_QSF"), folder.path());
    const QByteArray expected = test::ReadBytes(
        test::DataPath(QStringLiteral("bdf_out/qsf_clk_none_sda_with_connectors.bdf")));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(test::ReadBytes(folder.filePath(QStringLiteral("myy_QSF.bdf"))), expected);
    EXPECT_EQ(document.Text().toLatin1(), expected);
}

TEST(BuildAndSaveBdf, WritesTheEightBitCodePageAndReplacesTheFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("myy_NET.bdf"));
    test::WriteBytes(path, QByteArray(100000, 'x'));

    PinTable table(PinTable::kNetColumns);
    table.SetHeaders(NetTableHeaders());
    table.AppendRecord({QString(), QStringLiteral("ДАТА0"), QString(), QString(), QString(),
                        QString(), QStringLiteral("Output")});
    BdfOptions options;
    BuildAndSaveBdf(table, options, {}, QStringLiteral("myy_NET"), folder.path());

    const QByteArray bytes = test::ReadBytes(path);
    EXPECT_TRUE(bytes.startsWith("/*\r\nWARNING"));
    // Д А Т А in Windows-1251, no byte-order mark, nothing left of the longer old file.
    EXPECT_TRUE(bytes.contains("(text \"\xC4\xC0\xD2\xC0"
                               "0\" (rect 90 0 143 12)"));
    EXPECT_TRUE(bytes.endsWith(")\r\n\r\n"));
    EXPECT_LT(bytes.size(), 5000);
}

TEST(BuildAndSaveBdf, FailureLeavesTheOldFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("myy_NET.bdf"));
    const QByteArray old("previous diagram\r\n");
    test::WriteBytes(path, old);

    PinTable table(PinTable::kNetColumns);
    table.SetHeaders(NetTableHeaders());
    for (const char* name : {"CLK", "DATA0", "DATA2147483648"})
        table.AppendRecord({QString(), QString::fromUtf8(name), QString(), QString(), QString(),
                            QString(), QStringLiteral("Input")});
    BdfOptions options;
    options.bus = true;
    const UserError error = test::ErrorOf(
        [&] { BuildAndSaveBdf(table, options, {}, QStringLiteral("myy_NET"), folder.path()); });
    EXPECT_EQ(error.text(), QStringLiteral("'2147483648' is not a valid integer value"));
    EXPECT_EQ(test::ReadBytes(path), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("myy_NET.bdf")});
}

TEST(BuildAndSaveBdf, FolderThatCannotTakeTheFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = folder.filePath(QStringLiteral("missing"));
    const PinTable table = QsfTable({{QStringLiteral("CLK"), QStringLiteral("Input")}});
    const UserError error = test::ErrorOf(
        [&] { BuildAndSaveBdf(table, QsfOptions(false), {}, QStringLiteral("myy_QSF"), missing); });
    const QString start =
        QStringLiteral("Cannot create file \"%1\". ").arg(missing + QStringLiteral("/myy_QSF.bdf"));
    EXPECT_TRUE(error.text().startsWith(start)) << error.text().toStdString();
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(BuildAndSaveBdf, EmptyFileNameSavesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const PinTable table = QsfTable({{QStringLiteral("CLK"), QStringLiteral("Input")}});
    const BdfDocument document =
        BuildAndSaveBdf(table, QsfOptions(false), {}, QString(), folder.path());
    EXPECT_EQ(document.items.size(), 2);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

} // namespace
} // namespace pinsync
