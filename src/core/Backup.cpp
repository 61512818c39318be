#include "core/Backup.h"

#include "core/TextFile.h"

namespace pinsync {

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
    if (!copied)
        messages.ShowMessage(kBackupFailed);
    return copied;
}

} // namespace pinsync
