#include "core/TextFile.h"
#include "core/UserError.h"

#include "TestSupport.h"

namespace pinsync {
namespace {

using test::ReadBytes;
using test::WriteBytes;

TEST(DecodeLines, LineBreaks)
{
    struct Case {
        const char* bytes;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"a\r\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"a\n\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(DecodeLines(QByteArray(c.bytes)).lines, c.lines);
    }
}

TEST(DecodeLines, ByteOrderMarks)
{
    const TextLines utf8 = DecodeLines(QByteArray("\xEF\xBB\xBF\xD0\x96x\r\ny"));
    EXPECT_EQ(utf8.encoding, TextEncoding::Utf8);
    EXPECT_EQ(utf8.lines, (QStringList{"Жx", "y"}));

    const TextLines le = DecodeLines(QByteArray("\xFF\xFE"
                                                "a\0\n\0\x16\x04",
                                                8));
    EXPECT_EQ(le.encoding, TextEncoding::Utf16LE);
    EXPECT_EQ(le.lines, (QStringList{"a", "Ж"}));

    const TextLines be = DecodeLines(QByteArray("\xFE\xFF\0a\0\r\0\n\x04\x16", 10));
    EXPECT_EQ(be.encoding, TextEncoding::Utf16BE);
    EXPECT_EQ(be.lines, (QStringList{"a", "Ж"}));

    const TextLines plain = DecodeLines(QByteArray("\xC6"));
    EXPECT_EQ(plain.encoding, TextEncoding::CodePage);
    EXPECT_EQ(plain.lines, QStringList{"Ж"});
}

TEST(TextFile, SavedWithTheRememberedEncoding)
{
    QTemporaryDir dir;
    for (TextEncoding encoding : {TextEncoding::CodePage, TextEncoding::Utf8, TextEncoding::Utf16LE,
                                  TextEncoding::Utf16BE}) {
        SCOPED_TRACE(static_cast<int>(encoding));
        const QString path = dir.filePath(QStringLiteral("f.txt"));
        SaveLines(path, {"№ Ж", "", "x"}, encoding);
        const TextLines back = LoadLines(path);
        EXPECT_EQ(back.encoding, encoding);
        EXPECT_EQ(back.lines, (QStringList{"№ Ж", "", "x"}));
    }
    const QString path = dir.filePath(QStringLiteral("g.txt"));
    WriteBytes(path, QByteArray("\xEF\xBB\xBF"
                                "a\nb"));
    const TextLines read = LoadLines(path);
    SaveLines(path, read.lines, read.encoding);
    EXPECT_EQ(ReadBytes(path), QByteArray("\xEF\xBB\xBF"
                                          "a\r\nb\r\n"));

    SaveLines(path, {"built", "in memory"});
    EXPECT_EQ(ReadBytes(path), QByteArray("built\r\nin memory\r\n"));
}

TEST(TextFile, EveryByteRoundTripsWithOnlyLineBreaksNormalised)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bytes.bin"));
    WriteBytes(path, all);
    const TextLines read = LoadLines(path);
    SaveLines(dir.filePath(QStringLiteral("out.bin")), read.lines, read.encoding);

    // LF (0x0A) and CR (0x0D) both end a line and come back as CR LF.
    const QByteArray expected =
        all.left(0x0A) + "\r\n" + all.mid(0x0B, 2) + "\r\n" + all.mid(0x0E) + "\r\n";
    EXPECT_EQ(ReadBytes(dir.filePath(QStringLiteral("out.bin"))), expected);
}

TEST(TextFile, Failures)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.net"));
    try {
        LoadLines(missing);
        ADD_FAILURE() << "no error";
    } catch (const UserError& error) {
        EXPECT_TRUE(
            error.text().startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(missing)))
            << error.what();
    }
    EXPECT_THROW(LoadLines(QString()), UserError);
    EXPECT_THROW(LoadLines(dir.path()), UserError);

    const QString target = dir.filePath(QStringLiteral("no/such/folder/out.qsf"));
    try {
        SaveLines(target, {"x"});
        ADD_FAILURE() << "no error";
    } catch (const UserError& error) {
        EXPECT_TRUE(
            error.text().startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(target)))
            << error.what();
    }
}

} // namespace
} // namespace pinsync
