/*
 * Builds errors from a text and joins on the place where they were met. The makers of common
 * failures fill a translated text and leave the place unset; AtLine and InFile add it later, as
 * the error travels up. PlacedText then combines the three parts.
 */
#include "core/UserError.h"

#include <QCoreApplication>

namespace pinsync {

// Converts m_text, since text has been moved from by then; this relies on m_text being declared
// before m_utf8. Keeping the bytes lets what() hand out a pointer that lives as long as the error.
UserError::UserError(QString text) : m_text(std::move(text)), m_utf8(m_text.toUtf8()) {}

UserError& UserError::AtLine(qsizetype line) noexcept
{
    // Unlike InFile, a later call replaces the line.
    m_line = line;
    return *this;
}

UserError& UserError::InFile(const QString& source)
{
    if (m_source.isEmpty())
        m_source = source;
    return *this;
}

QString UserError::PlacedText() const
{
    return pinsync::PlacedText(m_source, m_line, m_text);
}

QString PlacedText(const QString& source, qsizetype line, const QString& text)
{
    if (line <= 0)
        return text;
    const QString number = QString::number(line);
    return (source.isEmpty() ? number : source + u':' + number) + QStringLiteral(": ") + text;
}

UserError UserError::At(const QString& source, qsizetype line, const QString& text)
{
    UserError error(text);
    error.AtLine(line).InFile(source);
    return error;
}

UserError UserError::CannotOpenFile(const QString& path, const QString& reason)
{
    // Both values go in through one arg call, so a "%2" inside the path stays as it is.
    return UserError(
        QCoreApplication::translate("pinsync::UserError", "Cannot open file \"%1\". %2")
            .arg(path, reason));
}

UserError UserError::CannotCreateFile(const QString& path, const QString& reason)
{
    return UserError(
        QCoreApplication::translate("pinsync::UserError", "Cannot create file \"%1\". %2")
            .arg(path, reason));
}

UserError UserError::ListIndexOutOfBounds(qsizetype index)
{
    return UserError(
        QCoreApplication::translate("pinsync::UserError", "List index out of bounds (%1)")
            .arg(index));
}

UserError UserError::RangeCheck()
{
    return UserError(QCoreApplication::translate("pinsync::UserError", "Range check error"));
}

UserError UserError::NotValidInteger(const QString& text)
{
    return UserError(
        QCoreApplication::translate("pinsync::UserError", "'%1' is not a valid integer value")
            .arg(text));
}

UserError UserError::UnableToWrite(const QString& path)
{
    return UserError(
        QCoreApplication::translate("pinsync::UserError", "Unable to write to %1").arg(path));
}

UserError UserError::GridIndexOutOfRange()
{
    return UserError(QCoreApplication::translate("pinsync::UserError", "Grid index out of range"));
}

UserError UserError::CannotOpenClipboard(const QString& reason)
{
    return UserError(
        QCoreApplication::translate("pinsync::UserError", "Cannot open clipboard: %1").arg(reason));
}

} // namespace pinsync
