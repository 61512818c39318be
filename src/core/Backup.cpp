#include "core/Backup.h"

#include "core/TextFile.h"

#include <QCoreApplication>

namespace pinsync {

QString BackupFailedText()
{
    return QCoreApplication::translate("pinsync::Backup", kBackupFailedSource);
}

QString BackupPath(const QString& path)
{
    return path + QStringLiteral(".bak");
}

bool BackupFile(const QString& path, MessageSink& messages)
{
    // Read as every reader reads: a folder, a pipe, a device or an empty path is reported
    // like a missing file, at once.
    bool copied = false;
    try {
        SaveBytes(BackupPath(path), LoadBytes(path));
        copied = true;
    } catch (const UserError&) {
    }
    if (copied)
        messages.BackupWritten(BackupPath(path));
    else
        messages.ShowMessage(BackupFailedText());
    return copied;
}

} // namespace pinsync
