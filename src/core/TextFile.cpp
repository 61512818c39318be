#include "core/TextFile.h"

#include "core/CodePage1251.h"
#include "core/UserError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <optional>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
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

// Why the thing at path is no file the program can read, or nothing. Asked before the file
// is opened: opening a named pipe waits for a writer, and a device such as /dev/zero never
// ends. A missing file is left to the opening, which says so.
std::optional<QString> UnreadableKindReason(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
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
    if (info.size() > kLargestFileBytes)
        return QCoreApplication::translate(
                   "pinsync::TextFile",
                   "The file holds %1 MiB; PinSync reads files of at most 1 GiB.")
            .arg(info.size() / (1024 * 1024));
    return std::nullopt;
}

} // namespace

QByteArray LoadBytes(const QString& path)
{
    if (const std::optional<QString> reason =
            path.isEmpty() ? std::nullopt : UnreadableKindReason(path))
        throw UserError::CannotOpenFile(path, *reason);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw UserError::CannotOpenFile(path, path.isEmpty() ? QCoreApplication::translate(
                                                  "pinsync::TextFile", "No file name specified")
                                                             : file.errorString());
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

class AtomicSaveTarget : public SaveTarget {
public:
    explicit AtomicSaveTarget(const QString& path) : m_file(path) {}
    bool Open() override { return m_file.open(QIODevice::WriteOnly); }
    bool Write(const QByteArray& bytes) override { return m_file.write(bytes) == bytes.size(); }
    bool Commit() override { return m_file.commit(); }
    QString ErrorString() const override { return m_file.errorString(); }

private:
    QSaveFile m_file;
};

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
    if (!file->Open())
        throw UserError::CannotCreateFile(path, file->ErrorString());
    // A target that is dropped uncommitted removes its temporary file.
    if (!file->Write(bytes) || !file->Commit())
        throw UserError::CannotCreateFile(path, file->ErrorString());
}

void SaveLines(const QString& path, const QStringList& lines, TextEncoding encoding)
{
    SaveBytes(path, EncodeLines(lines, encoding));
}

} // namespace pinsync
