/*
 * Decides where files can be written by creating a trial file rather than by reading permissions,
 * and finds the example files or copies them. FilePlacesFor picks the executable's folder or the
 * user's folders. ExamplesFolderFor looks for a complete set of examples, and
 * WritableExamplesFolder takes its answer, passing an empty one straight through. Folders and file
 * names are joined by plain concatenation, so a folder passed in must already end in a separator.
 */
#include "settings/FilePlaces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace pinsync {

namespace {

bool TakesFiles(const QString& folder)
{
    // QTemporaryFile replaces the X's with a unique suffix and deletes the file when probe goes
    // out of scope, so the trial leaves nothing behind.
    QTemporaryFile probe(folder + QStringLiteral(".pinsync-probe-XXXXXX"));
    return probe.open();
}

QString UserFolder(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder) + QDir::separator();
}

bool HoldsExamples(const QString& folder)
{
    for (const QString& file : kExampleFiles) {
        if (!QFileInfo(folder + file).isFile())
            return false;
    }
    return true;
}

QString WithSeparator(const QString& folder)
{
    // cleanPath resolves ".." and drops a trailing slash, so "/usr/bin/../share/x/" becomes
    // "/usr/share/x/" with a single separator at its end.
    return QDir::toNativeSeparators(QDir::cleanPath(folder)) + QDir::separator();
}

} // namespace

FilePlaces FilePlacesFor(const QString& executableFolder)
{
    if (TakesFiles(executableFolder))
        return {executableFolder, executableFolder + QStringLiteral("options.ini")};
    return {UserFolder(QStandardPaths::AppDataLocation),
            UserFolder(QStandardPaths::AppConfigLocation) + QStringLiteral("options.ini")};
}

QString ExamplesFolderFor(const QString& executableFolder)
{
    QDir folder(executableFolder);
    const QString installed = folder.filePath(QStringLiteral("../share/pinsync/examples/"));
    if (HoldsExamples(installed))
        return WithSeparator(installed);
    // The executable's own folder is tried first, then its parents: from /w/build/bin/ the third
    // try is /w/examples/. cdUp fails at the root, which ends the search early.
    for (int up = 0; up <= 3; ++up) {
        const QString source = folder.filePath(QStringLiteral("examples/"));
        if (HoldsExamples(source))
            return WithSeparator(source);
        if (!folder.cdUp())
            break;
    }
    return QString();
}

QString WritableExamplesFolder(const QString& examplesFolder, const QString& outputFolder,
                               QStringList* copied)
{
    if (examplesFolder.isEmpty() || TakesFiles(examplesFolder))
        return examplesFolder;
    const QString copy = WithSeparator(outputFolder + QStringLiteral("examples"));
    if (!QDir().mkpath(copy))
        return QString();
    for (const QString& file : kExampleFiles) {
        // A file already there keeps the user's edits and is not reported in copied.
        if (QFileInfo::exists(copy + file))
            continue;
        // Files copied before a failure stay in place, and a later call skips them and carries on
        // with the rest.
        if (!QFile::copy(examplesFolder + file, copy + file))
            return QString();
        // A copy of a read-only file is read-only too; the readers' backups and the
        // replacement need only the folder, but the user may edit the example.
        QFile(copy + file)
            .setPermissions(QFile::permissions(copy + file) | QFileDevice::WriteOwner);
        if (copied != nullptr)
            copied->append(copy + file);
    }
    return copy;
}

} // namespace pinsync
