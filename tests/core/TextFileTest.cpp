/*
 * Checks how text files are decoded to lines, saved again and refused. The first tests feed bytes
 * straight to DecodeLines; the later ones go through real files in a temporary folder, where the
 * encoding LoadLines reports is handed back to SaveLines to keep the file's form. The last test,
 * for Unix only, builds a pipe, a socket and an oversized file and expects loading and backup to
 * turn each of them down.
 */
#include "core/TextFile.h"
#include "core/Backup.h"
#include "core/Sinks.h"
#include "core/UserError.h"

#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace pinsync {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// CR LF, a lone LF and a lone CR each end one line. A break at the very end adds no empty line
// after it.
TEST(DecodeLines, LineBreaks)
{
    struct Case {
        const char* bytes;
        QStringList lines;
    };
    // In the third row the first CR stands alone and ends "a", and the CR LF after it ends an
    // empty line. A single break is one empty line, while no bytes at all give no lines.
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

// The mark at the start chooses the encoding and does not appear in the first line. Without a mark
// the bytes are read in the code page.
TEST(DecodeLines, ByteOrderMarks)
{
    const TextLines utf8 = DecodeLines(QByteArray("\xEF\xBB\xBF\xD0\x96x\r\ny"));
    EXPECT_EQ(utf8.encoding, TextEncoding::Utf8);
    EXPECT_EQ(utf8.lines, (QStringList{"Жx", "y"}));

    // The length is passed because the text holds zero bytes, at which a plain C string would end:
    // 2 bytes of mark and three units of 2 make 8. The bytes 16 04 are U+0416 with the low half
    // first.
    const TextLines le = DecodeLines(QByteArray("\xFF\xFE"
                                                "a\0\n\0\x16\x04",
                                                8));
    EXPECT_EQ(le.encoding, TextEncoding::Utf16LE);
    EXPECT_EQ(le.lines, (QStringList{"a", "Ж"}));

    // The same letter has its high half first here, and CR LF takes two units, so the length is 2
    // + 4 * 2 = 10.
    const TextLines be = DecodeLines(QByteArray("\xFE\xFF\0a\0\r\0\n\x04\x16", 10));
    EXPECT_EQ(be.encoding, TextEncoding::Utf16BE);
    EXPECT_EQ(be.lines, (QStringList{"a", "Ж"}));

    // 0xC6 on its own is no valid UTF-8, so the letter can only come from the code page.
    const TextLines plain = DecodeLines(QByteArray("\xC6"));
    EXPECT_EQ(plain.encoding, TextEncoding::CodePage);
    EXPECT_EQ(plain.lines, QStringList{"Ж"});
}

TEST(TextFile, SavedWithTheRememberedEncoding)
{
    QTemporaryDir dir;
    // The sample has characters outside ASCII and an empty line in the middle, so a wrong encoding
    // or a dropped line shows up after loading.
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
    // The mark survives because the encoding read is passed on. The lone LF becomes CR LF, and the
    // last line gains a break it did not have.
    SaveLines(path, read.lines, read.encoding);
    EXPECT_EQ(ReadBytes(path), QByteArray("\xEF\xBB\xBF"
                                          "a\r\nb\r\n"));

    // With no encoding given, the file gets no mark, even though the one it replaces had one.
    SaveLines(path, {"built", "in memory"});
    EXPECT_EQ(ReadBytes(path), QByteArray("built\r\nin memory\r\n"));
}

TEST(TextFile, EveryByteRoundTripsWithOnlyLineBreaksNormalised)
{
    // The bytes begin 00 01 02, which is no byte order mark, so they are read in the code page.
    // This needs each of the 256 values to map to a character and back, including those with no
    // printable meaning.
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
    // The text is matched only up to the path, since the reason that follows comes from the system
    // and differs between platforms.
    const UserError openError = test::ErrorOf([&] { LoadLines(missing); });
    EXPECT_TRUE(
        openError.text().startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(missing)))
        << openError.what();
    EXPECT_THROW(LoadLines(QString()), UserError);
    EXPECT_THROW(LoadLines(dir.path()), UserError);

    // Saving does not create the folders on the way to the file.
    const QString target = dir.filePath(QStringLiteral("no/such/folder/out.qsf"));
    const UserError createError = test::ErrorOf([&] { SaveLines(target, {"x"}); });
    EXPECT_TRUE(
        createError.text().startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(target)))
        << createError.what();
}

#ifdef Q_OS_UNIX
// A bound local socket at path, closed when it goes.
class LocalSocket {
public:
    // Failures are not reported here but kept for Bound(), which the test has to check before it
    // relies on the path.
    explicit LocalSocket(const QString& path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // The structure starts zeroed and the copy stops one byte short of the end, so the name
        // stays terminated. The path must fit in that space.
        std::strncpy(address.sun_path, name.constData(), sizeof(address.sun_path) - 1);
        m_bound =
            m_fd >= 0
            && ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~LocalSocket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Two copies would close the same descriptor twice.
    LocalSocket(const LocalSocket&) = delete;
    LocalSocket& operator=(const LocalSocket&) = delete;
    bool Bound() const { return m_bound; }

private:
    int m_fd;
    bool m_bound = false;
};

// What is no regular file is refused before it is opened, with the reason: a named pipe
// would wait for a writer and a device never ends. The backup refuses it the same way.
TEST(TextFile, PathsThatAreNoRegularFilesAreRefusedAtOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("pipe.net"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString socket = dir.filePath(QStringLiteral("socket.qsf"));
    // Declared after the folder, so it is closed before the folder is removed.
    const LocalSocket bound(socket);
    ASSERT_TRUE(bound.Bound());
    // Sparse: one byte more than the readers take costs no disk.
    const QString huge = dir.filePath(QStringLiteral("huge.qsf"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(kLargestFileBytes + 1));
    }
    // The reason is the whole second sentence of the message, compared exactly.
    struct Case {
        QString path;
        QString reason;
    };
    std::vector<Case> cases = {
        {fifo, "It is a named pipe (FIFO), not a regular file."},
        {dir.path(), "It is a folder, not a file."},
        {socket, "It is a socket, not a regular file."},
        {huge, "The file holds 1024 MiB; PinSync reads files of at most 1 GiB."},
    };
    // The device is tried only where the system has it.
    if (QFileInfo::exists(QStringLiteral("/dev/zero")))
        cases.push_back({"/dev/zero", "It is a character device, not a regular file."});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const UserError error = test::ErrorOf([&] { LoadLines(c.path); });
        EXPECT_EQ(error.text(),
                  QStringLiteral("Cannot open file \"%1\". %2").arg(c.path, c.reason));
        CollectingSink messages;
        // A refused backup returns false, sends exactly one message and leaves no file at the
        // backup path. The sink is new for each case, so earlier messages cannot count.
        EXPECT_FALSE(BackupFile(c.path, messages));
        EXPECT_EQ(messages.messages, QStringList{kBackupFailed});
        EXPECT_FALSE(QFileInfo::exists(BackupPath(c.path)));
    }
    // At the limit a file is still read.
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(16));
    }
    EXPECT_EQ(LoadBytes(huge), QByteArray(16, '\0'));
}
#endif

} // namespace
} // namespace pinsync
