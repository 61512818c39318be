#include "settings/IniFile.h"

#include "core/UserError.h"

#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

namespace pinsync {
namespace {

QStringList Lines(std::initializer_list<const char*> lines)
{
    QStringList list;
    for (const char* line : lines)
        list.append(QString::fromUtf8(line));
    return list;
}

TEST(WriteIniEntry, ReplacesOrAddsTheOneLineAndKeepsEveryOther)
{
    struct Case {
        const char* what;
        QStringList before;
        const char* section;
        const char* key;
        const char* value;
        QStringList after;
    };
    const std::vector<Case> cases = {
        {"empty file: section and entry",
         {},
         "F_Main",
         "F_Main->Top",
         "200",
         Lines({"[F_Main]", "F_Main->Top=200"})},
        {"new key goes after the section's last entry",
         Lines({"[F_Main]", "F_Main->Top=200", "[CB_PathQSF]", "CountItems=0"}), "F_Main",
         "Panel4->Height ", "100",
         Lines({"[F_Main]", "F_Main->Top=200", "Panel4->Height =100", "[CB_PathQSF]",
                "CountItems=0"})},
        {"new key goes before the blank lines ending the section",
         Lines({"[A]", "x=1", "", "", "[B]"}), "A", "y", "2",
         Lines({"[A]", "x=1", "y=2", "", "", "[B]"})},
        {"names match without regard to case and blanks",
         Lines({"; written by hand", "[ f_main ]", "  F_MAIN->TOP = 5", "other=kept"}), "F_Main",
         "F_Main->Top", "300",
         Lines({"; written by hand", "[ f_main ]", "F_Main->Top=300", "other=kept"})},
        {"a key with a trailing blank is the same key without it",
         Lines({"[F_Main]", "Panel4->Height=80"}), "F_Main", "Panel4->Height ", "90",
         Lines({"[F_Main]", "Panel4->Height =90"})},
        {"only the first of two equal sections is written", Lines({"[A]", "k=1", "[a]", "k=2"}),
         "A", "k", "3", Lines({"[A]", "k=3", "[a]", "k=2"})},
        {"a key of another section is not touched", Lines({"[A]", "Text=1", "[B]"}), "B", "Text",
         "0", Lines({"[A]", "Text=1", "[B]", "Text=0"})},
        {"line breaks in a value cannot start new lines", Lines({"[A]"}), "A", "Text",
         "a\r\n[F_Main]\nb", Lines({"[A]", "Text=a  [F_Main] b"})},
        {"junk lines stay as they are", Lines({"\x01\x02junk", "[A]", "no equals sign"}), "A", "k",
         "v", Lines({"\x01\x02junk", "[A]", "no equals sign", "k=v"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WriteIniEntry(c.before, QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                QString::fromUtf8(c.value)),
                  c.after);
    }
}

// A batch gives the lines that writing its entries one by one gives, whatever the file.
TEST(WriteIniEntries, GivesTheLinesOfWritingEachEntryInTurn)
{
    const std::vector<QStringList> files = {
        {},
        Lines({"; kept", "[F_Main]", "F_Main->Top=50", "Extra=1", "", "[Other]", "key=value"}),
        Lines({"[A]", "k=1", "", "", "[a]", "k=2", "[B]"}),
        Lines({"junk", "[A]", "no equals sign", "=empty key", "[B]", "", "x=1", ""}),
    };
    const std::vector<IniBatch::Entry> entries = {
        {"F_Main", "F_Main->Top", "200"},
        {"A", "new", "1"},         // a new key of a section the file may have
        {"C", "first", "1"},       // a section the file lacks
        {"a", "K", "3"},           // an existing key, other letter case
        {"A", "new", "2"},         // the key added above, written again
        {"B", "x", "9"},           // after blank lines, or in a section of its own
        {"C", "second", "2"},      // the new section again, after others were written
        {"D", "v", "a\r\n[A]\nb"}, // line breaks in a value
        {"C", "first", "3"},
    };
    for (size_t f = 0; f < files.size(); ++f) {
        SCOPED_TRACE(f);
        QStringList oneByOne = files[f];
        for (const IniBatch::Entry& entry : entries)
            oneByOne = WriteIniEntry(oneByOne, entry.section, entry.key, entry.value);
        EXPECT_EQ(WriteIniEntries(files[f], entries), oneByOne);
    }
}

TEST(IniSnapshot, ReadsEntriesAsTheWindowsProfileFunctionsDo)
{
    const IniSnapshot ini(Lines({
        "orphan=before any section",
        "[F_Main]",
        "F_Main->Width=abc",
        "F_Main->Height = 650",
        "Panel4->Height =120",
        "f_main->left=0x10",
        "F_Main->Top=$20",
        "Trailing=5 ",
        "Mixed=12abc",
        "; F_Main->Commented=1",
        "Empty=",
        "Path=  C:\\Program Files\\a b.net  ",
        "F_MAIN->HEIGHT=999",
        "[CH_Bus]",
        "Text=2",
        "[CH_Bad]",
        "Text=yes",
        "[ch_bus]",
        "Text=0",
    }));
    struct IntCase {
        const char* section;
        const char* key;
        int fallback;
        int expected;
    };
    const std::vector<IntCase> integers = {
        {"F_Main", "F_Main->Width", 800, 800},   // not a number: the default
        {"F_Main", "F_Main->Height", 600, 650},  // leading blanks allowed, first entry wins
        {"F_Main", "Panel4->Height ", 100, 120}, // the key's trailing blank is not compared
        {"F_MAIN", "F_Main->Left", 200, 16},     // hexadecimal after 0x; any letter case
        {"F_Main", "F_Main->Top", 200, 32},      // hexadecimal after $ as well
        {"F_Main", "Trailing", 1, 1},            // a trailing blank is not a number
        {"F_Main", "Mixed", 1, 1},               // digits followed by letters neither
        {"F_Main", "Empty", 7, 7},
        {"F_Main", "F_Main->Commented", 3, 3}, // a comment holds no entry
        {"F_Main", "orphan", 4, 4},            // lines before a section belong to none
        {"Missing", "Text", 9, 9},
    };
    for (const IntCase& c : integers) {
        SCOPED_TRACE(std::string(c.section) + " / " + c.key);
        EXPECT_EQ(
            ini.ReadInteger(QString::fromUtf8(c.section), QString::fromUtf8(c.key), c.fallback),
            c.expected);
    }
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("CH_Bus"), QStringLiteral("Text"), false))
        << "2 is a checked box; the repeated section [ch_bus] is not read";
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("CH_Bad"), QStringLiteral("Text"), true));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("CH_Bad"), QStringLiteral("Text"), false));
    EXPECT_EQ(ini.ReadString(QStringLiteral("F_Main"), QStringLiteral("Path"), QString()),
              QStringLiteral("  C:\\Program Files\\a b.net  "))
        << "text values come back exactly as written";
    EXPECT_EQ(
        ini.ReadString(QStringLiteral("F_Main"), QStringLiteral("Empty"), QStringLiteral("x")),
        QString());
    EXPECT_EQ(ini.EntryCount(QStringLiteral("f_main")), 9) << "distinct keys";
    EXPECT_EQ(ini.EntryCount(QStringLiteral("Missing")), 0);
}

TEST(DecodeIniBytes, Utf8OrTheEightBitCodePage)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"UTF-8",
         QByteArray("[A]\r\nText=\xD0\x9F\xD1\x83\xD1\x82\xD1\x8C\r\n"),
         {QStringLiteral("[A]"), QStringLiteral("Text=Путь")}},
        {"UTF-8 with its mark",
         QByteArray("\xEF\xBB\xBF[A]\nk=v"),
         {QStringLiteral("[A]"), QStringLiteral("k=v")}},
        {"8-bit code page: a file of the earlier program",
         QByteArray("[A]\r\nText=\xCF\xF3\xF2\xFC\r\n"),
         {QStringLiteral("[A]"), QStringLiteral("Text=Путь")}},
        {"UTF-16 with its mark", QByteArray("\xFF\xFE[\0A\0]\0", 8), {QStringLiteral("[A]")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DecodeIniBytes(c.bytes), c.lines);
    }
}

TEST(IniFile, EveryWriteReachesTheDiskInUtf8)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    IniFile ini(folder.filePath(QStringLiteral("options.ini")));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("F_Main"), QStringLiteral("F_Main->Top"), 200), 200)
        << "a missing file reads as the defaults";

    ini.WriteInteger(QStringLiteral("F_Main"), QStringLiteral("F_Main->Top"), -5);
    ini.WriteString(QStringLiteral("CB_PathQSF"), QStringLiteral("0"),
                    QStringLiteral("/проект/top.qsf"));
    ini.WriteBool(QStringLiteral("CH_Bus"), QStringLiteral("Text"), true);
    ini.WriteInteger(QStringLiteral("f_main"), QStringLiteral("F_MAIN->TOP"), 7);

    EXPECT_EQ(test::ReadBytes(ini.Path()),
              QByteArray("[F_Main]\r\nF_MAIN->TOP=7\r\n[CB_PathQSF]\r\n0=/\xD0\xBF\xD1\x80"
                         "\xD0\xBE\xD0\xB5\xD0\xBA\xD1\x82/top.qsf\r\n[CH_Bus]\r\nText=1\r\n"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("CB_PathQSF"), QStringLiteral("0"), QString()),
              QStringLiteral("/проект/top.qsf"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("F_Main"), QStringLiteral("F_Main->Top"), 0), 7);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("CH_Bus"), QStringLiteral("Text"), false));
}

TEST(IniFile, AWriteThatFailsSaysUnableToWriteAndDamagesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        const char* what;
        QString path;
    };
    // A folder where the file should be: it can be neither read nor replaced.
    const QString folderInTheWay = folder.filePath(QStringLiteral("options.ini"));
    ASSERT_TRUE(QDir().mkdir(folderInTheWay));
    ASSERT_TRUE(QDir().mkdir(folderInTheWay + QStringLiteral("/keep")));
    // A file where the folder should be.
    const QString fileAsFolder = folder.filePath(QStringLiteral("plain"));
    test::WriteBytes(fileAsFolder, "x");
    const std::vector<Case> cases = {
        {"a folder in the way", folderInTheWay},
        {"no such folder", fileAsFolder + QStringLiteral("/options.ini")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IniFile ini(c.path);
        const UserError error = test::ErrorOf(
            [&] { ini.WriteBool(QStringLiteral("CH_Bus"), QStringLiteral("Text"), true); });
        EXPECT_EQ(error.text(), QStringLiteral("Unable to write to ") + c.path);
    }
    EXPECT_TRUE(QDir(folderInTheWay + QStringLiteral("/keep")).exists());
    EXPECT_EQ(test::ReadBytes(fileAsFolder), QByteArray("x"));
}

} // namespace
} // namespace pinsync
