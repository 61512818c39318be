#pragma once

// Small helpers shared by the tests: fixture paths, temporary folders, reading bytes.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace pinsync::test

// Readable QString output in assertion messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
