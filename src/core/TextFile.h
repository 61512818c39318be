#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QFile;

namespace pinsync {

// How a text file was read, so that it can be written back the same way.
enum class TextEncoding {
    CodePage, // the 8-bit code page (Windows-1251), no byte-order mark
    Utf8,     // EF BB BF
    Utf16LE,  // FF FE
    Utf16BE,  // FE FF
    Utf8Bare, // UTF-8 without a byte-order mark, for the formats whose files are UTF-8
};

struct TextLines {
    QStringList lines;
    TextEncoding encoding = TextEncoding::CodePage;
};

// A whole text with its line breaks as they stand, for writers that keep every byte.
struct TextContent {
    QString text;
    TextEncoding encoding = TextEncoding::CodePage;
};

// Chooses the encoding by the byte-order mark (which is not part of the text).
TextContent DecodeText(const QByteArray& bytes);
// The byte-order mark of the encoding, then the text as it stands.
QByteArray EncodeText(const QString& text, TextEncoding encoding);

// A text whose format says it is UTF-8 (KiCad netlists, XDC, LPF, PCF, CST, PDC): by its
// byte-order mark when it has one; else UTF-8 (Utf8Bare) when the bytes are valid UTF-8, and
// the 8-bit code page when they are not (an older file written by another tool).
TextContent DecodeUtf8Text(const QByteArray& bytes);
TextLines DecodeUtf8Lines(const QByteArray& bytes);

// DecodeText, then the text split into lines at CR LF, lone LF or lone CR. A break at the
// very end gives no extra empty line.
TextLines DecodeLines(const QByteArray& bytes);
QStringList SplitLines(const QString& text);

// The encoding of a file's bytes, by its byte-order mark.
TextEncoding EncodingOf(const QByteArray& bytes);
// The byte-order mark's length in bytes, 0 for the code page.
qsizetype ByteOrderMarkSize(TextEncoding encoding);
// The text of bytes in an encoding, the byte-order mark not included (UTF-16: an odd last
// byte is dropped), and back. EncodeText appends to out and returns false when a character
// could not be stored as it is.
QString DecodeText(const char* data, qsizetype size, TextEncoding encoding);
bool EncodeText(const QString& text, TextEncoding encoding, QByteArray& out);

// The byte-order mark of the encoding, then every line followed by CR LF.
QByteArray EncodeLines(const QStringList& lines, TextEncoding encoding);

// Appends every line in the 8-bit code page, each followed by CR LF, and returns -1. A
// character the code page lacks is written as '?', or, when exact, ends the work at once:
// the index of the line holding it is returned and out holds the lines before it.
qsizetype AppendCodePageLines(const QStringList& lines, QByteArray& out, bool exact);

// The largest file the readers take: more would not fit in memory with its text and rows.
constexpr qint64 kLargestFileBytes = qint64(1) << 30;

// Reads the whole file. Throws "Cannot open file ..." when it cannot be opened or read,
// and at once, with the reason, when the path names a folder, a named pipe, a device or a
// socket, or a file larger than kLargestFileBytes.
QByteArray LoadBytes(const QString& path);
// Opens the file named by file for reading, refusing what LoadBytes refuses, with its error.
void OpenForReading(QFile& file);
TextLines LoadLines(const QString& path);

// The canonical path of a file that may not exist yet: links and "." / ".." resolved, of the
// file itself when it exists, else of its folder joined with its name; the clean absolute path
// when neither exists. Two paths that lead to one file give the same text.
QString CanonicalFilePath(const QString& path);

// Writes the file whole and atomically: a temporary file beside the target is written,
// synced to the disk and renamed over the target. A failure at any step (a full disk, a
// file-size limit, a read-only folder, an existing file that is read-only or no regular
// file) throws "Cannot create file ..." with the system's reason; the target keeps its
// bytes and no temporary file stays.
void SaveLines(const QString& path, const QStringList& lines,
               TextEncoding encoding = TextEncoding::CodePage);
void SaveBytes(const QString& path, const QByteArray& bytes);

// Where SaveBytes writes: a temporary file beside the target, renamed over it by Commit.
// Every file the program writes goes through it, so a test can put in one that fails at a
// chosen step and show that each writer reports the failure and keeps the old target.
class SaveTarget {
public:
    virtual ~SaveTarget() = default;
    virtual bool Open() = 0;
    virtual bool Write(const QByteArray& bytes) = 0;
    // Replaces the target; on failure the target is as it was.
    virtual bool Commit() = 0;
    virtual QString ErrorString() const = 0;
};
using SaveTargetFactory = std::function<std::unique_ptr<SaveTarget>(const QString& path)>;

// The atomic file the program writes through.
std::unique_ptr<SaveTarget> MakeAtomicSaveTarget(const QString& path);
// A process over its file-size limit is sent SIGXFSZ, which ends it in the middle of a
// write; ignored, the write fails with EFBIG and SaveBytes reports it. Called by main().
void IgnoreFileSizeSignal();

// Installs the factory SaveBytes uses from now on (an empty one restores the atomic file)
// and returns the one it replaces.
SaveTargetFactory SetSaveTargetFactory(SaveTargetFactory factory);

} // namespace pinsync
