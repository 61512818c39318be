#include "core/Backup.h"

#include "core/TextFile.h"

#include <QFile>
#include <QFileInfo>

namespace pinsync {

QString BackupPath(const QString& path)
{
    return path + QStringLiteral(".bak");
}

bool BackupFile(const QString& path, MessageSink& messages)
{
    // Only a regular file is copied: a folder or an empty path is reported like a missing file.
    QFile source(path);
    bool copied = false;
    if (!path.isEmpty() && QFileInfo(path).isFile() && source.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = source.readAll();
        if (source.error() == QFileDevice::NoError) {
            source.close();
            try {
                SaveBytes(BackupPath(path), bytes);
                copied = true;
            } catch (const UserError&) {
            }
        }
    }
    if (!copied)
        messages.ShowMessage(kBackupFailed);
    return copied;
}

} // namespace pinsync
