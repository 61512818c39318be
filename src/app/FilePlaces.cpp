#include "FilePlaces.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace pinsync {

namespace {

bool TakesFiles(const QString& folder)
{
    QTemporaryFile probe(folder + QStringLiteral(".pinsync-probe-XXXXXX"));
    return probe.open();
}

QString UserFolder(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder) + QDir::separator();
}

} // namespace

FilePlaces FilePlacesFor(const QString& executableFolder)
{
    if (TakesFiles(executableFolder))
        return {executableFolder, executableFolder + QStringLiteral("options.ini")};
    return {UserFolder(QStandardPaths::AppDataLocation),
            UserFolder(QStandardPaths::AppConfigLocation) + QStringLiteral("options.ini")};
}

} // namespace pinsync
