#include "WindowSupport.h"

#include "core/ScreenFit.h"
#include "core/Sinks.h"
#include "core/TextFile.h"
#include "core/UserError.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyleOptionMenuItem>
#include <QTextDocument>
#include <QWindow>

#include <exception>
#include <new>
#include <stdexcept>

namespace pinsync {

void ShowInFront(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

QString ProgramTitle()
{
    return QCoreApplication::applicationName();
}

QString OutOfMemoryText()
{
    return QCoreApplication::translate("pinsync::WindowSupport", kOutOfMemorySource);
}

QString UnexpectedErrorText()
{
    return QCoreApplication::translate("pinsync::WindowSupport",
                                       "Непредвиденная ошибка прервала команду.");
}

QFont ProgramFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    return font;
}

std::optional<QString> CatchError(const std::function<void()>& command, QString* placedText)
{
    try {
        command();
        return std::nullopt;
    } catch (const UserError& error) {
        if (placedText != nullptr && error.line() > 0)
            *placedText = error.PlacedText();
        return error.text();
    } catch (const std::bad_alloc&) {
        // Never the library's "std::bad_alloc": a sentence the user understands.
        return OutOfMemoryText();
    } catch (const std::length_error&) {
        // A container asked to grow past what it can hold: memory, too, to the user.
        return OutOfMemoryText();
    } catch (const std::exception& error) {
        const QString what = QString::fromLocal8Bit(error.what()).trimmed();
        if (what.isEmpty())
            return UnexpectedErrorText();
        return QCoreApplication::translate("pinsync::WindowSupport",
                                           "Непредвиденная ошибка прервала команду: %1")
            .arg(what);
    } catch (...) {
        return UnexpectedErrorText();
    }
}

namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, LogSink* log)
{
    const QString shown = MessageBoxText(text);
    if (log != nullptr && shown.size() != text.size())
        log->AppendLog(text);
    QMessageBox box(icon, ProgramTitle(), shown, QMessageBox::Ok, parent);
    // The texts name files and quote their lines: shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

QString MessageBoxText(const QString& text)
{
    if (text.size() <= kMessageBoxTextLimit)
        return text;
    qsizetype cut = kMessageBoxTextLimit - 1;
    // A character outside the basic plane is not split in half.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + u'…';
}

void ShowErrorBox(QWidget* parent, const QString& text, LogSink* log)
{
    ShowBox(parent, QMessageBox::Critical, text, log);
}

void ShowMessageBox(QWidget* parent, const QString& text, LogSink* log)
{
    ShowBox(parent, QMessageBox::Information, text, log);
}

namespace {

struct Screens {
    std::vector<ScreenArea> areas;
    std::size_t primary = 0;
};

Screens CurrentScreens()
{
    Screens screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen == primary)
            screens.primary = screens.areas.size();
        screens.areas.push_back({screen->geometry(), screen->availableGeometry()});
    }
    return screens;
}

// What the frame adds around the inside of the window; nothing while the window system has
// not told it (before the window is first shown, and on some systems a while after).
QMargins FrameOf(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

// Places a window each time it comes on screen. A window the window system brings back
// (from the task bar) keeps its place, and a maximised one the screen's.
class ScreenKeeper : public QObject {
public:
    explicit ScreenKeeper(QWidget& window) : QObject(&window), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Show && !event->spontaneous()
            && (m_window.windowState()
                & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
                   == 0)
            PlaceOnScreen(m_window, WantedPlace());
        return QObject::eventFilter(watched, event);
    }

private:
    QRect WantedPlace() const
    {
        if (m_window.testAttribute(Qt::WA_Moved))
            return QRect(m_window.pos(), m_window.size());
        // Never placed: centred on the screen of the window the user works in.
        const QWidget* active = QApplication::activeWindow();
        const QScreen* screen = active != nullptr && active != &m_window
                                    ? active->screen()
                                    : QGuiApplication::primaryScreen();
        QRect place(QPoint(), m_window.size().grownBy(FrameOf(m_window)));
        if (screen != nullptr)
            place.moveCenter(screen->availableGeometry().center());
        return QRect(place.topLeft(), m_window.size());
    }

    QWidget& m_window;
};

} // namespace

void PlaceOnScreen(QWidget& window, const QRect& wanted)
{
    const Screens screens = CurrentScreens();
    const QMargins frame = FrameOf(window);
    const QRect fitted = FitToScreen(QRect(wanted.topLeft(), wanted.size().grownBy(frame)),
                                     screens.areas, screens.primary);
    window.resize(fitted.size().shrunkBy(frame));
    // A window that cannot shrink so far (its least size) goes to the area's corner.
    const QRect placed = FitToScreen(QRect(fitted.topLeft(), window.size().grownBy(frame)),
                                     screens.areas, screens.primary);
    window.move(placed.topLeft());
}

void KeepOnScreen(QWidget& window)
{
    window.installEventFilter(new ScreenKeeper(window));
}

QStringList MemoLines(const QPlainTextEdit& memo)
{
    // The raw text keeps every character as typed (the plain text would turn no-break
    // blanks into blanks); only its line separators are normalised.
    QString text = memo.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return SplitLines(text);
}

QString ShortcutsText(const QAction& action)
{
    QStringList keys;
    for (const QKeySequence& key : action.shortcuts())
        keys.append(key.toString(QKeySequence::NativeText));
    return keys.join(QStringLiteral(", "));
}

ShortcutsMenu::ShortcutsMenu(QWidget* parent) : QMenu(parent)
{
    setToolTipsVisible(true);
}

void ShortcutsMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenu::initStyleOption(option, action);
    if (action == nullptr || action->shortcuts().size() < 2
        || !action->isShortcutVisibleInContextMenu() || action->text().contains(u'\t'))
        return;
    option->text = action->text() + u'\t' + ShortcutsText(*action);
}

} // namespace pinsync
