#pragma once

#include "core/Sinks.h"
#include "core/UserError.h"

#include <QString>

namespace pinsync {

// The text shown when the backup copy of a file about to be read cannot be made: as
// written (kBackupFailed), and in the current language.
inline constexpr char kBackupFailedSource[] =
    QT_TRANSLATE_NOOP("pinsync::Backup", "Ошибка копирования файла!");
inline const QString kBackupFailed = QString::fromUtf8(kBackupFailedSource);
QString BackupFailedText();

// The backup beside a file that is read: the whole path with ".bak" appended
// (top.qsf gives top.qsf.bak).
QString BackupPath(const QString& path);

// Copies the file byte for byte to BackupPath(path), replacing an older backup. The copy is
// written atomically, so a failure leaves the older backup (or none), never half a copy. A
// failure is reported through messages and is not an error: the caller reads on.
// Returns whether the backup was made.
// A backup made is told to messages (BackupWritten).
bool BackupFile(const QString& path, MessageSink& messages);

} // namespace pinsync
