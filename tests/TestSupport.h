#pragma once

// Small helpers shared by the tests: fixture paths, temporary folders, reading bytes, the
// error an action throws.

#include "core/UserError.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

namespace pinsync::test {

inline QString DataPath(const QString& relative)
{
    return QStringLiteral(PINSYNC_TEST_DATA "/") + relative;
}

inline QString CorpusPath(const QString& relative)
{
    return QStringLiteral(PINSYNC_CORPUS "/") + relative;
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The error the action throws for the user, none when it finishes.
inline std::optional<UserError> ThrownError(const std::function<void()>& action)
{
    try {
        action();
    } catch (const UserError& error) {
        return error;
    }
    return std::nullopt;
}

// The error the action must throw for the user; when it throws none, the test fails and the
// error is an empty one, so that the checks of its text go on and fail too.
inline UserError ErrorOf(const std::function<void()>& action)
{
    std::optional<UserError> error = ThrownError(action);
    if (!error) {
        ADD_FAILURE() << "no error";
        return UserError(QString());
    }
    return *error;
}

// The text of the error the action throws for the user; empty when it finishes.
inline QString ErrorText(const std::function<void()>& action)
{
    const std::optional<UserError> error = ThrownError(action);
    return error ? error->text() : QString();
}

// The same with the source and line in front where they are known (PlacedText).
inline QString PlacedErrorText(const std::function<void()>& action)
{
    const std::optional<UserError> error = ThrownError(action);
    return error ? error->PlacedText() : QString();
}

} // namespace pinsync::test

// Readable QString output in assertion messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
