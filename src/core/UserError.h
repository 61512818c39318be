#pragma once

#include <QString>
#include <QStringList>

#include <exception>

namespace pinsync {

// The one error type of the program: it carries the exact text the user sees. Core code
// throws it; each window command catches it once and shows the text in a message box.
class UserError : public std::exception {
public:
    explicit UserError(QString text);

    const QString& text() const noexcept { return m_text; }
    const char* what() const noexcept override { return m_utf8.constData(); }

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
};

// Where recoverable problems go (a failed backup copy): the window shows a message box
// and the work goes on after it.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const QString& text) = 0;
};

// The message log at the bottom of the main window: operations append whole lines, at the
// moment they find them, so lines written before an error stay.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void AppendLog(const QString& line) = 0;
};

// Collects messages and log lines in memory (tests, and commands that report them later).
class CollectingSink : public MessageSink, public LogSink {
public:
    void ShowMessage(const QString& text) override { messages.append(text); }
    void AppendLog(const QString& line) override { logLines.append(line); }

    QStringList messages;
    QStringList logLines;
};

} // namespace pinsync
