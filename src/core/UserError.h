#pragma once

#include <QString>

#include <exception>

namespace pinsync {

// The one error type of the program: it carries the exact text the user sees. Core code
// throws it; each window command catches it once and shows the text in a message box.
class UserError : public std::exception {
public:
    explicit UserError(QString text);

    const QString& text() const noexcept { return m_text; }
    const char* what() const noexcept override { return m_utf8.constData(); }

    // Where in a file the error was met, for the log; the message box shows text() alone.
    // A reader names the line (from 1), the command that opened the file names the file.
    UserError& AtLine(qsizetype line) noexcept;
    // Names the file unless one is named already (an inner reader knows it better).
    UserError& InFile(const QString& source);
    qsizetype line() const noexcept { return m_line; }
    const QString& source() const noexcept { return m_source; }
    // "board.net:57: List index out of bounds (3)"; the text alone when no line is known.
    QString PlacedText() const;

    // An error a reader met on a line (from 1) of source: text says what is wrong and never
    // where, since PlacedText puts the place before it. The one way a reader names a place
    // it knows at once; a reader that learns the file later lets ReadingFile name it.
    static UserError At(const QString& source, qsizetype line, const QString& text);

    // The texts of the common failures, with their placeholders filled.
    static UserError CannotOpenFile(const QString& path, const QString& reason);
    static UserError CannotCreateFile(const QString& path, const QString& reason);
    static UserError ListIndexOutOfBounds(qsizetype index);
    static UserError RangeCheck();
    static UserError NotValidInteger(const QString& text);
    static UserError UnableToWrite(const QString& path);
    static UserError GridIndexOutOfRange();
    static UserError CannotOpenClipboard(const QString& reason);

private:
    QString m_text;
    QByteArray m_utf8;
    QString m_source;
    qsizetype m_line = 0;
};

// "board.net:57: text" for a line of a file, "57: text" without a source, the text alone
// without a line; the form of every located message in the log.
QString PlacedText(const QString& source, qsizetype line, const QString& text);

// Runs read, naming source on every UserError it throws (see InFile).
template <typename Read> decltype(auto) ReadingFile(const QString& source, Read&& read)
{
    try {
        return read();
    } catch (UserError& error) {
        error.InFile(source);
        throw;
    }
}

} // namespace pinsync
