// Saving on a real disk that refuses the write: a file-size limit set in a child process,
// a read-only folder, a target that is no regular file. The save says why, the old file
// keeps every byte and no temporary file is left beside it.
#include "core/TextFile.h"
#include "core/UserError.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace pinsync {
namespace {

using test::ReadBytes;
using test::WriteBytes;

#ifdef Q_OS_UNIX

// Names everything in the folder in name order, so expected lists must be written alphabetically.
// Hidden and System are needed for the checks on leftovers: without them a dot-named temporary
// file or a named pipe would go unlisted.
QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The outcome of SaveBytes(path, bytes) in a child process limited to limitBytes per file,
// with SIGXFSZ ignored as main() ignores it: the error's text, or "saved".
QString SaveUnderFileSizeLimit(const QString& path, const QByteArray& bytes, rlim_t limitBytes)
{
    // Carries the child's outcome back, since memory changed after fork() is not seen by the
    // parent.
    int channel[2];
    if (::pipe(channel) != 0) {
        ADD_FAILURE() << "pipe";
        return {};
    }
    // The limit is set in a child because it holds for a whole process, and an ordinary process
    // that lowers its hard limit cannot raise it again; the later tests would inherit it.
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "fork";
        return {};
    }
    // Every path through this branch should end in _exit(), which skips destructors and exit
    // handlers. A normal return would run the rest of the test twice and let the child's copy of
    // QTemporaryDir delete the folder the parent still has to inspect.
    if (child == 0) {
        ::close(channel[0]);
        IgnoreFileSizeSignal();
        const rlimit limit{limitBytes, limitBytes};
        // Exit codes 3 and 4 tell a limit that could not be set from an outcome that could not be
        // sent; the parent prints the raw wait status for either.
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(3);
        QByteArray told = "saved";
        try {
            SaveBytes(path, bytes);
        } catch (const UserError& error) {
            told = error.text().toUtf8();
        }
        // The file-size limit covers regular files, not pipes, so the report gets through even
        // after the save has hit the limit.
        const bool sent = ::write(channel[1], told.constData(), static_cast<size_t>(told.size()))
                          == static_cast<ssize_t>(told.size());
        ::_exit(sent ? 0 : 4);
    }
    ::close(channel[1]);
    QByteArray told;
    char chunk[512];
    // Reads until end of file, which comes only once every write end is closed; that is why the
    // parent has closed its own copy first. A read interrupted by a signal is retried, any other
    // error ends the loop.
    for (;;) {
        const ssize_t got = ::read(channel[0], chunk, sizeof(chunk));
        if (got > 0)
            told.append(chunk, got);
        else if (got == 0 || errno != EINTR)
            break;
    }
    ::close(channel[0]);
    int status = 0;
    // Waiting comes after the pipe is drained, so a child blocked on a full pipe cannot deadlock
    // with the parent, and it leaves no zombie behind.
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the child ended with status " << status;
    return QString::fromUtf8(told);
}

// Each case runs in a folder of its own and checks three things: the text the child reported, the
// bytes under the target name and the full folder listing.
TEST(AtomicSave, AFileSizeLimitFailsTheSaveAndKeepsTheOldFile)
{
    const rlim_t limit = 4096;
    // 32768 filler bytes and a 9-byte ending make 32777, longer than any new content here. A save
    // that truncated or overwrote the file in place would therefore show up in the comparison. The
    // parent writes this file, so the limit does not apply to it.
    const QByteArray oldBytes = QByteArray(32 * 1024, 'o') + "old end\r\n";
    struct Case {
        const char* what;
        bool existing;
        QByteArray bytes;
        bool saved;
    };
    // The last two cases pin the boundary: 4096 bytes fit exactly, 4097 do not.
    const std::vector<Case> cases = {
        {"over a larger file, past the limit", true, QByteArray(16 * 1024, 'n'), false},
        {"a new file past the limit", false, QByteArray(16 * 1024, 'n'), false},
        {"past the limit by one byte", true, QByteArray(limit + 1, 'n'), false},
        {"within the limit, the save goes through", true, QByteArray(limit, 'n'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("top.qsf"));
        if (c.existing)
            WriteBytes(path, oldBytes);
        const QString told = SaveUnderFileSizeLimit(path, c.bytes, limit);
        if (c.saved) {
            EXPECT_EQ(told, QStringLiteral("saved"));
            EXPECT_EQ(ReadBytes(path), c.bytes);
        } else {
            // "File too large" is the system's text for EFBIG, the error a write gets beyond the
            // limit once SIGXFSZ is ignored. With the signal's default action the child would be
            // killed instead.
            EXPECT_EQ(told, QStringLiteral("Cannot create file \"%1\". File too large").arg(path));
            if (c.existing)
                EXPECT_EQ(ReadBytes(path), oldBytes);
            else
                EXPECT_FALSE(QFileInfo::exists(path));
        }
        // One entry is expected if the target existed before or was saved, otherwise none; any
        // extra name is a leftover temporary file.
        EXPECT_EQ(FolderEntries(folder.path()),
                  c.existing || c.saved ? QStringList{"top.qsf"} : QStringList{});
    }
}

// Root writes into any folder, so the refusal is only seen by an ordinary user.
TEST(AtomicSave, AReadOnlyFolderOrFileFailsTheSaveAndKeepsTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores permissions";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray oldBytes = QByteArrayLiteral("set_location_assignment PIN_A1 -to CLK\r\n");
    const QString existing = folder.filePath(QStringLiteral("old.qsf"));
    WriteBytes(existing, oldBytes);
    const QString readOnlyFile = folder.filePath(QStringLiteral("locked.qsf"));
    WriteBytes(readOnlyFile, oldBytes);
    // Only the file loses its write permission. The folder stays writable, so a rename over the
    // file would succeed, and the refusal has to come from the file's own mode.
    ASSERT_EQ(::chmod(QFile::encodeName(readOnlyFile).constData(), 0444), 0);
    const QString fresh = folder.filePath(QStringLiteral("new.qsf"));

    // Expects the same message for all three targets, naming the path that was passed in.
    const auto expectRefused = [&](const QString& path) {
        SCOPED_TRACE(path.toStdString());
        const UserError error =
            test::ErrorOf([&] { SaveBytes(path, QByteArrayLiteral("new bytes\r\n")); });
        EXPECT_EQ(error.text(),
                  QStringLiteral("Cannot create file \"%1\". Permission denied").arg(path));
    };
    // A file its owner made read-only, in a folder that could take a new one.
    expectRefused(readOnlyFile);
    EXPECT_EQ(ReadBytes(readOnlyFile), oldBytes);

    // Without write permission on the folder no entry can be created or renamed in it. The mode of
    // old.qsf is left alone, so here the folder is what stands in the way.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0555), 0);
    expectRefused(existing);
    expectRefused(fresh);
    // Write permission must be back before the test ends, or QTemporaryDir could not remove the
    // files inside.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    EXPECT_EQ(ReadBytes(existing), oldBytes);
    EXPECT_EQ(FolderEntries(folder.path()), (QStringList{"locked.qsf", "old.qsf"}));
}

// The new file takes the old one's permissions, or the umask's for a new name; a link is
// followed and stays a link.
TEST(AtomicSave, KeepsPermissionsAndLinks)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString shared = folder.filePath(QStringLiteral("shared.qsf"));
    WriteBytes(shared, "old\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0640), 0);
    SaveBytes(shared, "new\r\n");
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(shared).constData(), &status), 0);
    // The mask drops the file-type bits that st_mode also holds.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(ReadBytes(shared), QByteArray("new\r\n"));

    // The umask belongs to the whole process, so it is put back right after the save. A new file's
    // usual 0666 without the bits of 027 gives 0640.
    const mode_t previous = ::umask(027);
    const QString fresh = folder.filePath(QStringLiteral("fresh.qsf"));
    SaveBytes(fresh, "fresh\r\n");
    ::umask(previous);
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);

    const QString link = folder.filePath(QStringLiteral("link.qsf"));
    ASSERT_TRUE(QFile::link(shared, link));
    // Saving through the link must change shared.qsf. A rename onto the link's own name would
    // leave a regular file there and the old bytes in shared.qsf.
    SaveBytes(link, "through the link\r\n");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadBytes(shared), QByteArray("through the link\r\n"));
    EXPECT_EQ(FolderEntries(folder.path()), (QStringList{"fresh.qsf", "link.qsf", "shared.qsf"}));
}

// A folder or a named pipe under the target's name is refused, not renamed over.
TEST(AtomicSave, WhatIsNoRegularFileIsNotReplaced)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fifo = folder.filePath(QStringLiteral("pipe.qsf"));
    // Nothing reads from this pipe, so a plain blocking open for writing would hang the test; the
    // target's type has to be found out without such an open.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString subfolder = folder.filePath(QStringLiteral("sub.qsf"));
    ASSERT_TRUE(QDir().mkdir(subfolder));
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {fifo, "It is a named pipe (FIFO), not a regular file."},
        {subfolder, "It is a folder, not a file."},
    };
    // The reason takes the place of the system error text used in the other tests, after the same
    // "Cannot create file" opening.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const UserError error = test::ErrorOf([&] { SaveBytes(c.path, "x\r\n"); });
        EXPECT_EQ(error.text(),
                  QStringLiteral("Cannot create file \"%1\". %2").arg(c.path, c.reason));
    }
    // stat() looks at the pipe without opening it, so this check cannot block.
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_TRUE(QFileInfo(subfolder).isDir());
    EXPECT_EQ(FolderEntries(folder.path()), (QStringList{"pipe.qsf", "sub.qsf"}));
}

#endif

} // namespace
} // namespace pinsync
