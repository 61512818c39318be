#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPlainTextEdit;
class QWidget;

namespace pinsync {

// The title of the program's message boxes: the application's name.
QString ProgramTitle();
// The windows' font: Tahoma 8 points, or the nearest the system has.
QFont ProgramFont();

// Runs a command and returns the text of the error that ended it, or nothing when it ran
// to its end. A UserError gives its text, another exception its what(), anything else
// the empty text; nothing escapes.
// placedText, when given, receives the error's file and line with its text
// ("board.net:57: ..."), for an error that knows its line.
std::optional<QString> CatchError(const std::function<void()>& command,
                                  QString* placedText = nullptr);

// A modal error box with the program's title.
void ShowErrorBox(QWidget* parent, const QString& text);
// A modal message box with the program's title.
void ShowMessageBox(QWidget* parent, const QString& text);

// The lines of a memo, exactly as typed: no final empty line for a final line break.
QStringList MemoLines(const QPlainTextEdit& memo);

} // namespace pinsync
