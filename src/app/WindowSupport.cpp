#include "WindowSupport.h"

#include "core/Sinks.h"
#include "core/TextFile.h"
#include "core/UserError.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyleOptionMenuItem>
#include <QTextDocument>

#include <exception>
#include <new>
#include <stdexcept>

namespace pinsync {

QString ProgramTitle()
{
    return QCoreApplication::applicationName();
}

QString OutOfMemoryText()
{
    return QCoreApplication::translate("pinsync::WindowSupport", kOutOfMemorySource);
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
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QString();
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
