#include "core/TextFile.h"

#include "core/CodePage1251.h"
#include "core/UserError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#ifndef Q_OS_UNIX
#include <QSaveFile>
#endif
#include <QStringDecoder>

#include <optional>
#include <utility>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pinsync {

namespace {

bool StartsWith(const QByteArray& bytes, std::initializer_list<unsigned char> mark)
{
    if (bytes.size() < static_cast<qsizetype>(mark.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char byte : mark) {
        if (static_cast<unsigned char>(bytes.at(i++)) != byte)
            return false;
    }
    return true;
}

QString DecodeUtf16(const QByteArray& bytes, qsizetype offset, bool bigEndian)
{
    const qsizetype units = (bytes.size() - offset) / 2; // an odd last byte is dropped
    QString text(units, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData() + offset);
    for (qsizetype i = 0; i < units; ++i) {
        const unsigned first = in[2 * i];
        const unsigned second = in[2 * i + 1];
        out[i] = static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    }
    return text;
}

void AppendUtf16(const QString& text, bool bigEndian, QByteArray& out)
{
    const qsizetype start = out.size();
    out.resize(start + 2 * text.size());
    char* dst = out.data() + start;
    const char16_t* src = reinterpret_cast<const char16_t*>(text.utf16());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char high = static_cast<char>(src[i] >> 8);
        const char low = static_cast<char>(src[i] & 0xFF);
        dst[2 * i] = bigEndian ? high : low;
        dst[2 * i + 1] = bigEndian ? low : high;
    }
}

} // namespace

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    const qsizetype size = text.size();
    const QChar* data = text.constData();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < size) {
        const char16_t unit = data[i].unicode();
        if (unit != u'\r' && unit != u'\n') {
            ++i;
            continue;
        }
        lines.append(QString(data + start, i - start));
        i += (unit == u'\r' && i + 1 < size && data[i + 1] == u'\n') ? 2 : 1;
        start = i;
    }
    if (start < size)
        lines.append(QString(data + start, size - start));
    return lines;
}

qsizetype ByteOrderMarkSize(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::CodePage:
    case TextEncoding::Utf8Bare:
        return 0;
    case TextEncoding::Utf8:
        return 3;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        return 2;
    }
    return 0;
}

QString DecodeText(const char* data, qsizetype size, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::CodePage:
        return DecodeCodePage1251(data, size);
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bare:
        return QString::fromUtf8(data, size);
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        return DecodeUtf16(QByteArray::fromRawData(data, size), 0,
                           encoding == TextEncoding::Utf16BE);
    }
    return QString();
}

bool EncodeText(const QString& text, TextEncoding encoding, QByteArray& out)
{
    switch (encoding) {
    case TextEncoding::CodePage:
        return AppendCodePage1251(text, out);
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bare: {
        const QByteArray utf8 = text.toUtf8();
        out.append(utf8);
        // A lone surrogate has no UTF-8 form and comes back as another character.
        return QString::fromUtf8(utf8) == text;
    }
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        AppendUtf16(text, encoding == TextEncoding::Utf16BE, out);
        return true;
    }
    return false;
}

TextEncoding EncodingOf(const QByteArray& bytes)
{
    if (StartsWith(bytes, {0xFF, 0xFE}))
        return TextEncoding::Utf16LE;
    if (StartsWith(bytes, {0xFE, 0xFF}))
        return TextEncoding::Utf16BE;
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return TextEncoding::Utf8;
    return TextEncoding::CodePage;
}

TextContent DecodeText(const QByteArray& bytes)
{
    TextContent result;
    result.encoding = EncodingOf(bytes);
    const qsizetype mark = ByteOrderMarkSize(result.encoding);
    result.text = DecodeText(bytes.constData() + mark, bytes.size() - mark, result.encoding);
    return result;
}

QByteArray EncodeText(const QString& text, TextEncoding encoding)
{
    QByteArray out;
    out.reserve(4 + (encoding == TextEncoding::CodePage ? 1 : 2) * text.size());
    switch (encoding) {
    case TextEncoding::CodePage:
    case TextEncoding::Utf8Bare:
        break;
    case TextEncoding::Utf8:
        out.append("\xEF\xBB\xBF", 3);
        break;
    case TextEncoding::Utf16LE:
        out.append("\xFF\xFE", 2);
        break;
    case TextEncoding::Utf16BE:
        out.append("\xFE\xFF", 2);
        break;
    }
    EncodeText(text, encoding, out);
    return out;
}

TextContent DecodeUtf8Text(const QByteArray& bytes)
{
    if (EncodingOf(bytes) != TextEncoding::CodePage)
        return DecodeText(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return DecodeText(bytes);
    return TextContent{std::move(text), TextEncoding::Utf8Bare};
}

TextLines DecodeUtf8Lines(const QByteArray& bytes)
{
    TextContent content = DecodeUtf8Text(bytes);
    return TextLines{SplitLines(content.text), content.encoding};
}

TextLines DecodeLines(const QByteArray& bytes)
{
    TextContent content = DecodeText(bytes);
    TextLines result;
    result.encoding = content.encoding;
    result.lines = SplitLines(content.text);
    return result;
}

qsizetype AppendCodePageLines(const QStringList& lines, QByteArray& out, bool exact)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!AppendCodePage1251(lines.at(i), out) && exact)
            return i;
        out.append("\r\n", 2);
    }
    return -1;
}

QByteArray EncodeLines(const QStringList& lines, TextEncoding encoding)
{
    QByteArray out;
    qsizetype total = 4;
    for (const QString& line : lines)
        total += line.size() + 2;
    out.reserve(encoding == TextEncoding::CodePage ? total : 2 * total);

    static const QString kCrLf = QStringLiteral("\r\n");
    switch (encoding) {
    case TextEncoding::CodePage:
        AppendCodePageLines(lines, out, false);
        break;
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bare:
        if (encoding == TextEncoding::Utf8)
            out.append("\xEF\xBB\xBF", 3);
        for (const QString& line : lines) {
            out.append(line.toUtf8());
            out.append("\r\n", 2);
        }
        break;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        const bool bigEndian = encoding == TextEncoding::Utf16BE;
        out.append(bigEndian ? "\xFE\xFF" : "\xFF\xFE", 2);
        for (const QString& line : lines) {
            AppendUtf16(line, bigEndian, out);
            AppendUtf16(kCrLf, bigEndian, out);
        }
        break;
    }
    }
    return out;
}

namespace {

// Why the thing at path, which is there, is no regular file, or nothing.
std::optional<QString> NotRegularFileReason(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QCoreApplication::translate("pinsync::TextFile", "It is a folder, not a file.");
    if (!info.isFile()) {
#ifdef Q_OS_UNIX
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
            if (S_ISFIFO(status.st_mode))
                return QCoreApplication::translate(
                    "pinsync::TextFile", "It is a named pipe (FIFO), not a regular file.");
            if (S_ISCHR(status.st_mode))
                return QCoreApplication::translate("pinsync::TextFile",
                                                   "It is a character device, not a regular file.");
            if (S_ISBLK(status.st_mode))
                return QCoreApplication::translate("pinsync::TextFile",
                                                   "It is a block device, not a regular file.");
            if (S_ISSOCK(status.st_mode))
                return QCoreApplication::translate("pinsync::TextFile",
                                                   "It is a socket, not a regular file.");
        }
#endif
        return QCoreApplication::translate("pinsync::TextFile", "It is not a regular file.");
    }
    return std::nullopt;
}

// Why the thing at path is no file the program can read, or nothing. Asked before the file
// is opened: opening a named pipe waits for a writer, and a device such as /dev/zero never
// ends. A missing file is left to the opening, which says so.
std::optional<QString> UnreadableKindReason(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    if (std::optional<QString> reason = NotRegularFileReason(path))
        return reason;
    if (info.size() > kLargestFileBytes)
        return QCoreApplication::translate(
                   "pinsync::TextFile",
                   "The file holds %1 MiB; PinSync reads files of at most 1 GiB.")
            .arg(info.size() / (1024 * 1024));
    return std::nullopt;
}

} // namespace

void OpenForReading(QFile& file)
{
    const QString path = file.fileName();
    if (const std::optional<QString> reason =
            path.isEmpty() ? std::nullopt : UnreadableKindReason(path))
        throw UserError::CannotOpenFile(path, *reason);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw UserError::CannotOpenFile(path, path.isEmpty() ? QCoreApplication::translate(
                                                  "pinsync::TextFile", "No file name specified")
                                                             : file.errorString());
}

QByteArray LoadBytes(const QString& path)
{
    QFile file(path);
    OpenForReading(file);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw UserError::CannotOpenFile(path, file.errorString());
    return bytes;
}

TextLines LoadLines(const QString& path)
{
    return DecodeLines(LoadBytes(path));
}

QString CanonicalFilePath(const QString& path)
{
    const QFileInfo info(path);
    const QString itself = info.canonicalFilePath();
    if (!itself.isEmpty())
        return itself;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (!folder.isEmpty())
        return QDir(folder).filePath(info.fileName());
    return QDir::cleanPath(info.absoluteFilePath());
}

namespace {

#ifdef Q_OS_UNIX

// The file written beside the target and renamed over it. Written with the system calls
// rather than QSaveFile, whose buffered device took the whole payload and reported a write
// that the disk later refused (a full disk, a file-size limit) as done: here every call's
// result is checked, a short write is continued, and the data is on the disk (fsync) and
// the descriptor closed without error before the rename, the one step that replaces the
// target. Any failure removes the temporary file, so the target keeps its bytes and no
// stray file stays in the folder.
class AtomicSaveTarget : public SaveTarget {
public:
    explicit AtomicSaveTarget(const QString& path) : m_path(path) {}
    ~AtomicSaveTarget() override { Discard(); }
    AtomicSaveTarget(const AtomicSaveTarget&) = delete;
    AtomicSaveTarget& operator=(const AtomicSaveTarget&) = delete;

    bool Open() override
    {
        Discard();
        const QByteArray target = FinalName();
        struct stat existing {};
        const bool exists = ::stat(target.constData(), &existing) == 0;
        if (!exists && errno != ENOENT)
            return Fail(errno);
        if (exists) {
            // Renaming over a device or a folder would replace it, not write into it.
            if (const std::optional<QString> reason = NotRegularFileReason(m_path)) {
                m_error = *reason;
                return false;
            }
            // A file its owner made read-only is not replaced behind its back.
            if (::access(target.constData(), W_OK) != 0)
                return Fail(errno);
        }
        const qsizetype slash = target.lastIndexOf('/');
        // The temporary name is hidden and short enough for any name the target may have.
        const QByteArray stem = target.left(slash + 1) + '.' + target.mid(slash + 1).left(64) + '.';
        for (int attempt = 0; attempt < 100; ++attempt) {
            QByteArray name = stem;
            for (int i = 0; i < 8; ++i)
                name.append(kNameLetters[QRandomGenerator::global()->bounded(kNameLetterCount)]);
            name.append(".tmp");
            // A new file takes the permissions the umask gives; one that replaces a file
            // takes that file's.
            const int fd =
                ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
            if (fd < 0) {
                if (errno == EEXIST)
                    continue;
                return Fail(errno);
            }
            m_fd = fd;
            m_temporary = name;
            m_target = target;
            if (exists && ::fchmod(m_fd, existing.st_mode & 0777) != 0)
                return Fail(errno);
            return true;
        }
        return Fail(EEXIST);
    }

    bool Write(const QByteArray& bytes) override
    {
        if (m_fd < 0)
            return Fail(EBADF);
        const char* data = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t written = ::write(m_fd, data, static_cast<size_t>(left));
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return Fail(errno);
            }
            if (written == 0)
                return Fail(EIO);
            data += written;
            left -= written;
        }
        return true;
    }

    bool Commit() override
    {
        if (m_fd < 0)
            return Fail(EBADF);
        // EINVAL: the file system keeps no data apart to sync; what was written is written.
        if (::fsync(m_fd) != 0 && errno != EINVAL)
            return Fail(errno);
        const int fd = std::exchange(m_fd, -1);
        // A failed close may have lost written data (a network file system reports it
        // here); even EINTR leaves it unknown, so it is a failure like any other.
        if (::close(fd) != 0)
            return Fail(errno);
        if (::rename(m_temporary.constData(), m_target.constData()) != 0)
            return Fail(errno);
        m_temporary.clear();
        SyncFolder();
        return true;
    }

    QString ErrorString() const override { return m_error; }

private:
    static constexpr char kNameLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr int kNameLetterCount = sizeof(kNameLetters) - 1;

    // The file a symbolic link leads to is written, and the link stays.
    QByteArray FinalName() const
    {
        QFileInfo info(m_path);
        for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
            info.setFile(info.symLinkTarget());
        return QFile::encodeName(info.isSymLink() ? m_path : info.filePath());
    }

    bool Fail(int code)
    {
        m_error = qt_error_string(code);
        Discard();
        return false;
    }

    void Discard() noexcept
    {
        if (m_fd >= 0)
            ::close(std::exchange(m_fd, -1));
        if (!m_temporary.isEmpty()) {
            ::unlink(m_temporary.constData());
            m_temporary.clear();
        }
    }

    // Makes the rename itself last through a power cut. The new file is whole in either
    // case, so a folder that cannot be synced changes nothing the user is told.
    void SyncFolder() const noexcept
    {
        const qsizetype slash = m_target.lastIndexOf('/');
        const QByteArray folder = slash < 0 ? QByteArray(".") : m_target.left(slash + 1);
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return;
        ::fsync(fd);
        ::close(fd);
    }

    QString m_path;
    QByteArray m_target;
    QByteArray m_temporary;
    int m_fd = -1;
    QString m_error;
};

#else

// Elsewhere QSaveFile, unbuffered so that a refused write is seen by the write itself, and
// every result checked; commit() syncs, closes and renames, and discards on failure.
class AtomicSaveTarget : public SaveTarget {
public:
    explicit AtomicSaveTarget(const QString& path) : m_file(path) {}
    bool Open() override { return m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool Write(const QByteArray& bytes) override
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const qint64 written = m_file.write(bytes.constData() + done, bytes.size() - done);
            if (written <= 0 || m_file.error() != QFileDevice::NoError)
                return false;
            done += written;
        }
        return m_file.flush();
    }
    bool Commit() override { return m_file.error() == QFileDevice::NoError && m_file.commit(); }
    QString ErrorString() const override { return m_file.errorString(); }

private:
    QSaveFile m_file;
};

#endif

SaveTargetFactory& InstalledSaveTargetFactory()
{
    static SaveTargetFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<SaveTarget> MakeAtomicSaveTarget(const QString& path)
{
    return std::make_unique<AtomicSaveTarget>(path);
}

SaveTargetFactory SetSaveTargetFactory(SaveTargetFactory factory)
{
    return std::exchange(InstalledSaveTargetFactory(), std::move(factory));
}

void SaveBytes(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        throw UserError::CannotCreateFile(
            path, QCoreApplication::translate("pinsync::TextFile", "No file name specified"));
    const SaveTargetFactory& factory = InstalledSaveTargetFactory();
    const std::unique_ptr<SaveTarget> file = factory ? factory(path) : MakeAtomicSaveTarget(path);
    // A target that is dropped uncommitted removes its temporary file.
    if (!file->Open() || !file->Write(bytes) || !file->Commit())
        throw UserError::CannotCreateFile(path, file->ErrorString());
}

void IgnoreFileSizeSignal()
{
#ifdef Q_OS_UNIX
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void SaveLines(const QString& path, const QStringList& lines, TextEncoding encoding)
{
    SaveBytes(path, EncodeLines(lines, encoding));
}

} // namespace pinsync
