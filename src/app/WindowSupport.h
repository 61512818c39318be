#pragma once

#include <QFont>
#include <QMenu>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QAction;
class QPlainTextEdit;
class QRect;
class QWidget;

namespace pinsync {

class LogSink;

// Where a window beside the main one writes: the folder its save dialogs open in, and the
// message log its errors and written files go to. Given by whoever creates the window.
struct OutputPlace {
    QString folder;
    LogSink* log = nullptr;
};

// Brings a window up in front: shown, raised and made active.
void ShowInFront(QWidget& window);

// The title of the program's message boxes: the application's name.
QString ProgramTitle();
// The windows' font: Tahoma 8 points, or the nearest the system has.
QFont ProgramFont();

// What the user reads when a command runs out of memory: as written, and in the current
// language.
inline constexpr char kOutOfMemorySource[] =
    QT_TRANSLATE_NOOP("pinsync::WindowSupport",
                      "There was not enough memory to finish the command. The tables are as "
                      "they were before it.");
inline const QString kOutOfMemoryText = QString::fromUtf8(kOutOfMemorySource);
QString OutOfMemoryText();

// What the user reads when a command was stopped by an error the program did not foresee.
QString UnexpectedErrorText();

// Runs a command and returns the text of the error that ended it, or nothing when it ran
// to its end. A UserError gives its text, running out of memory OutOfMemoryText(), another
// exception its what() after the words that an unexpected error stopped the command,
// anything else (or an exception without a text) UnexpectedErrorText(); nothing escapes.
// placedText, when given, receives the error's file and line with its text
// ("board.net:57: ..."), for an error that knows its line.
std::optional<QString> CatchError(const std::function<void()>& command,
                                  QString* placedText = nullptr);

// The most characters a message box shows: a longer text (a whole line of a file, say) is
// cut there, ending in "…", and the whole text goes to the log when one is given.
constexpr qsizetype kMessageBoxTextLimit = 500;
QString MessageBoxText(const QString& text);

// A modal error box with the program's title.
void ShowErrorBox(QWidget* parent, const QString& text, LogSink* log = nullptr);
// A modal message box with the program's title.
void ShowMessageBox(QWidget* parent, const QString& text, LogSink* log = nullptr);

// Places a window at wanted (the top left of its frame and its inside size, as pos() and
// size() give them) where that lies wholly within the available area of its screen;
// otherwise moved, then shrunk, to lie there (FitToScreen). The frame counts once the
// window system has told its width.
void PlaceOnScreen(QWidget& window, const QRect& wanted);
// From now on, each time the window comes on screen in its normal state it is placed
// again by PlaceOnScreen: where it was, or, the first time, centred on the screen the user
// works on.
void KeepOnScreen(QWidget& window);

// The keys a menu item names: every shortcut of the action, "Ctrl+Shift+Z, Ctrl+Y".
QString ShortcutsText(const QAction& action);

// A menu whose items name all their keys, not only the first, and show their tool tips.
class ShortcutsMenu : public QMenu {
public:
    explicit ShortcutsMenu(QWidget* parent = nullptr);

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};

// The lines of a memo, exactly as typed: no final empty line for a final line break.
QStringList MemoLines(const QPlainTextEdit& memo);

} // namespace pinsync
