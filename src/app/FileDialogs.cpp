#include "FileDialogs.h"

#include "core/U_parsstrings.h"

#include <QDir>
#include <QFileDialog>

namespace pinsync {

namespace {

FileDialogHook& OpenHook()
{
    static FileDialogHook hook;
    return hook;
}

FileDialogHook& SaveHook()
{
    static FileDialogHook hook;
    return hook;
}

QString& LastFolder()
{
    static QString folder;
    return folder;
}

QString QtPatterns(const QString& pattern)
{
    QStringList patterns;
    for (const QString& one : pattern.split(u';', Qt::SkipEmptyParts)) {
        const QString trimmed = one.trimmed();
        if (!trimmed.isEmpty())
            patterns.append(trimmed == u"*.*" ? QStringLiteral("*") : trimmed);
    }
    return patterns.isEmpty() ? QStringLiteral("*") : patterns.join(u' ');
}

std::optional<FileChoice> RunDialog(QWidget* parent, const FileDialogRequest& request,
                                    QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(request.objectName);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    const QStringList filters = QtNameFilters(request.filterText);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(request.filterIndex - 1, filters.first()));
    }
    if (!request.startFolder.isEmpty())
        dialog.setDirectory(request.startFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const int chosen = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    return FileChoice{dialog.selectedFiles().constFirst(), chosen < 0 ? 1 : chosen + 1};
}

std::optional<FileChoice> Ask(QWidget* parent, const FileDialogRequest& request,
                              const FileDialogHook& hook, QFileDialog::AcceptMode mode)
{
    std::optional<FileChoice> choice =
        hook ? hook(parent, request) : RunDialog(parent, request, mode);
    if (choice && !choice->path.isEmpty()) {
        const QString folder = FolderOfPathNoSeparator(QDir::fromNativeSeparators(choice->path));
        if (!folder.isEmpty()) {
            QDir::setCurrent(folder);
            LastFolder() = folder;
        }
    }
    return choice;
}

} // namespace

QStringList QtNameFilters(const QString& filterText)
{
    QStringList filters;
    if (filterText.isEmpty())
        return filters;
    const QStringList parts = filterText.split(u'|');
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts.at(i).trimmed();
        const QString patterns = QtPatterns(parts.value(i + 1));
        // A description that already names its patterns in parentheses at its end
        // ("All(*.*)") would show them twice.
        if (description.endsWith(u')')) {
            const qsizetype open = description.lastIndexOf(u'(');
            if (open >= 0 && QtPatterns(description.mid(open + 1).chopped(1)) == patterns)
                description = description.left(open).trimmed();
        }
        filters.append(QStringLiteral("%1 (%2)").arg(description, patterns));
    }
    return filters;
}

std::optional<FileChoice> AskOpenFileName(QWidget* parent, const FileDialogRequest& request)
{
    return Ask(parent, request, OpenHook(), QFileDialog::AcceptOpen);
}

std::optional<FileChoice> AskSaveFileName(QWidget* parent, const FileDialogRequest& request)
{
    return Ask(parent, request, SaveHook(), QFileDialog::AcceptSave);
}

QString LastChosenFolder()
{
    return LastFolder();
}

void ForgetLastChosenFolder()
{
    LastFolder().clear();
}

QString DialogStartFolder(const QString& boxPath, const QStringList& givenPaths,
                          const QString& fallback)
{
    if (!boxPath.isEmpty())
        return FolderOfPathWithSeparator(boxPath);
    for (const QString& path : givenPaths) {
        const QString folder = FolderOfPathWithSeparator(path.trimmed());
        if (!folder.isEmpty() && QDir(folder).exists())
            return folder;
    }
    return LastFolder().isEmpty() ? fallback : LastFolder();
}

void SetOpenFileHook(FileDialogHook hook)
{
    OpenHook() = std::move(hook);
}

void SetSaveFileHook(FileDialogHook hook)
{
    SaveHook() = std::move(hook);
}

} // namespace pinsync
