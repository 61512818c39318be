#include "WindowSupport.h"

#include "core/TextFile.h"
#include "core/UserError.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <exception>

namespace pinsync {

QString ProgramTitle()
{
    return QCoreApplication::applicationName();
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
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QString();
    }
}

namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, ProgramTitle(), text, QMessageBox::Ok, parent);
    // The texts name files and quote their lines: shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void ShowErrorBox(QWidget* parent, const QString& text)
{
    ShowBox(parent, QMessageBox::Critical, text);
}

void ShowMessageBox(QWidget* parent, const QString& text)
{
    ShowBox(parent, QMessageBox::Information, text);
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

} // namespace pinsync
