// Files dropped on the main window: each goes to the box it belongs to and is read as if
// chosen there; a TLB file goes into the table it is dropped on.
#include "UF_Main.h"

#include "PinTableView.h"
#include "WindowSupport.h"

#include "core/U_parsstrings.h"
#include "formats/DroppedFiles.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {

// Enough of a file's start to tell a netlist dialect.
constexpr qint64 kHeadBytes = 64 * 1024;

QStringList LocalFiles(const QMimeData* data)
{
    QStringList paths;
    if (data == nullptr)
        return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths.append(QDir::toNativeSeparators(url.toLocalFile()));
    }
    return paths;
}

bool IsInside(const QWidget* widget, const QWidget* area)
{
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (widget == area)
            return true;
    }
    return false;
}

} // namespace

void TF_Main::dragEnterEvent(QDragEnterEvent* event)
{
    if (!LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TF_Main::dropEvent(QDropEvent* event)
{
    const QStringList paths = LocalFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    const QWidget* target = childAt(event->position().toPoint());
    for (const QString& path : paths)
        OpenDroppedFile(path, target);
}

void TF_Main::OpenDroppedFile(const QString& path, const QWidget* target)
{
    // Only a regular file is looked into: a pipe or a device would never end its read.
    QByteArray head;
    const QFileInfo info(path);
    if (info.isFile()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            head = file.read(kHeadBytes);
    }
    const pinsync::DroppedFileKind kind =
        info.isFile() ? pinsync::KindOfDroppedFile(path, head) : pinsync::DroppedFileKind::Unknown;
    switch (kind) {
    case pinsync::DroppedFileKind::NetList:
        ChooseNetListPath(path);
        return;
    case pinsync::DroppedFileKind::PinAssignments:
        ChooseQsfPath(path, pinsync::ReaderForDroppedFile(path));
        return;
    case pinsync::DroppedFileKind::PinReport:
        ChoosePinReport(path);
        return;
    case pinsync::DroppedFileKind::TableFile:
        if (IsInside(target, SG_Pins) || IsInside(target, SG_QSF_Pins)) {
            LoadTableFileInto(IsInside(target, SG_QSF_Pins), path);
            return;
        }
        pinsync::ShowErrorBox(this, tr("Таблицу TLB (%1) бросьте на ту таблицу, "
                                       "в которую её нужно загрузить.")
                                        .arg(pinsync::FileNameOfPath(path)));
        return;
    case pinsync::DroppedFileKind::Unknown:
        break;
    }
    pinsync::ShowErrorBox(this, tr("Файл %1 не распознан: это не список цепей, не "
                                   "файл назначений пинов (QSF, XDC, LPF, PCF, CST, "
                                   "PDC, BDF, BSF), не отчёт о пинах (.pin) и не "
                                   "таблица TLB. Ничего не загружено.")
                                    .arg(pinsync::FileNameOfPath(path)));
}
