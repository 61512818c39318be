#pragma once

#include <QString>
#include <QStringList>

namespace pinsync {

// Where recoverable problems go (a failed backup copy): the window shows a message box
// and the work goes on after it.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const QString& text) = 0;
    // The backup copy of a file about to be read was written at backupPath (the window
    // names it in its log).
    virtual void BackupWritten(const QString& backupPath) { static_cast<void>(backupPath); }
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
