// The table tools of the shared popup menu and the find bar: TLB table files, the
// clipboard, blanking rows, pin types (menu and keys), and find with its highlighting.
// Every item of the menu acts on the table it was opened on (PopupTable).
#include "UF_Main.h"

#include "FileDialogs.h"
#include "PinTableModel.h"
#include "PinTableView.h"

#include "core/U_parsstrings.h"
#include "formats/tlb/TableFile.h"
#include "tables/ClipboardText.h"
#include "tables/RowEditing.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>
#include <vector>

TF_Main::ClipboardSource TF_Main::s_clipboard = &QGuiApplication::clipboard;

namespace {

// Both tables draw their cells normally, then let the window highlight the find text.
class FindHighlightDelegate : public QStyledItemDelegate {
public:
    FindHighlightDelegate(TF_Main& window, QObject* parent)
        : QStyledItemDelegate(parent), m_window(window)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        m_window.SG_PinsDrawCell(painter, option, index);
    }

private:
    TF_Main& m_window;
};

// The pin-type keys of the net table. A key that sets a type is taken here, so the view's
// own search by typed letters does not move the focus first; every other key (arrows,
// pages, other letters) goes on to the view.
class PinTypeKeyHook : public QObject {
public:
    PinTypeKeyHook(TF_Main& window, QObject* parent) : QObject(parent), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            const Qt::KeyboardModifiers commandKeys =
                Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
            const QString text = key->text();
            if ((key->modifiers() & commandKeys) == 0 && text.size() == 1
                && pinsync::PinTypeWordForKey(text.front())) {
                m_window.SG_PinsKeyPress(text.front());
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TF_Main& m_window;
};

// Whether any cell of the row within the range's columns can be selected.
bool RowSelectable(const QItemSelectionRange& range, int row)
{
    const QAbstractItemModel* model = range.model();
    for (int col = range.left(); model != nullptr && col <= range.right(); ++col) {
        if (model->flags(model->index(row, col, range.parent())) & Qt::ItemIsSelectable)
            return true;
    }
    return false;
}

// The rows a row command works on: every row of the view's selection, as runs of
// consecutive rows from top to bottom, or the current cell's row when nothing is selected.
// Rows between two separately selected ranges are not part of any run. A range that
// selecting everything made also spans the header row, which no one can select: it is
// left out.
std::vector<std::pair<int, int>> SelectedRowRuns(const QTableView& view)
{
    std::vector<std::pair<int, int>> ranges;
    if (const QItemSelectionModel* selection = view.selectionModel()) {
        for (const QItemSelectionRange& range : selection->selection()) {
            int top = range.top();
            int bottom = range.bottom();
            while (top <= bottom && !RowSelectable(range, top))
                ++top;
            while (bottom >= top && !RowSelectable(range, bottom))
                --bottom;
            if (top <= bottom)
                ranges.emplace_back(top, bottom);
        }
    }
    if (ranges.empty()) {
        const QModelIndex current = view.currentIndex();
        if (current.isValid())
            ranges.emplace_back(current.row(), current.row());
    }
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<int, int>> runs;
    for (const auto& [top, bottom] : ranges) {
        if (!runs.empty() && qint64(top) <= qint64(runs.back().second) + 1)
            runs.back().second = std::max(runs.back().second, bottom);
        else
            runs.emplace_back(top, bottom);
    }
    return runs;
}

// Makes one cell the view's current cell and its whole selection, and scrolls to it.
void MoveCurrentCell(QTableView& view, int row, int column)
{
    const QModelIndex cell = view.model() ? view.model()->index(row, column) : QModelIndex();
    if (!cell.isValid() || view.selectionModel() == nullptr)
        return;
    view.selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    view.scrollTo(cell);
}

// One press of a find button: the net table if its box is checked, then the QSF table if
// its box is checked, the second search starting where the first left the position. A
// match focuses and selects the found cell, moved out of the header row and the number
// column, which the view cannot focus.
void SearchCheckedTables(TF_Main& window, pinsync::Workspace::FindDirection direction)
{
    const QString findText = window.E_Find->text();
    struct Searched {
        QCheckBox* check;
        QTableView* view;
        pinsync::TableSide side;
    };
    const Searched tables[] = {
        {window.CH_NetFind, window.SG_Pins, pinsync::TableSide::Net},
        {window.CH_QSF_Find, window.SG_QSF_Pins, pinsync::TableSide::Qsf},
    };
    for (const Searched& table : tables) {
        if (!table.check->isChecked())
            continue;
        const pinsync::FindResult result = window.Workspace().Find(table.side, findText, direction);
        if (result.found)
            MoveCurrentCell(*table.view, result.focusRow, result.focusColumn);
    }
}

} // namespace

void TF_Main::ConnectTablesCommands()
{
    connect(IM_SaveTables, &QAction::triggered, this, &TF_Main::IM_SaveTablesClick);
    connect(IM_LoadTables, &QAction::triggered, this, &TF_Main::IM_LoadTablesClick);
    connect(MI_SaveInClibrd, &QAction::triggered, this, &TF_Main::MI_SaveInClibrdClick);
    connect(MI_LoadFormClibrd, &QAction::triggered, this, &TF_Main::MI_LoadFormClibrdClick);
    connect(IM_DeleteRow, &QAction::triggered, this, &TF_Main::IM_DeleteRowClick);
    // The four pin-type items share one handler; each carries its tag in its data.
    for (QAction* typeItem : {MI_Type_Input, MI_Type_Output, MI_Type_Bidir, Non1}) {
        connect(typeItem, &QAction::triggered, this,
                [this, typeItem] { MI_Type_InputClick(typeItem->data().toInt()); });
    }
    SG_Pins->installEventFilter(new PinTypeKeyHook(*this, SG_Pins));

    connect(B_Find, &QPushButton::clicked, this, &TF_Main::B_FindClick);
    connect(B_FindMoveDown, &QPushButton::clicked, this, &TF_Main::B_FindMoveDownClick);
    connect(B_FindMove, &QPushButton::clicked, this, &TF_Main::B_FindMoveClick);
    SG_Pins->setItemDelegate(new FindHighlightDelegate(*this, SG_Pins));
    SG_QSF_Pins->setItemDelegate(new FindHighlightDelegate(*this, SG_QSF_Pins));
}

// Saved under the name label's text (".tlb" added unless it has that extension) into the
// current directory, which the last file dialog set: a table loaded from a file goes back
// over that file.
void TF_Main::IM_SaveTablesClick()
{
    RunCommand([this] {
        const bool qsf = PopupOnQsf();
        const pinsync::TableCaptions& captions = m_workspace->Captions();
        const QModelIndex current = (qsf ? SG_QSF_Pins : SG_Pins)->currentIndex();
        const QString path =
            pinsync::TlbSaveName(qsf ? captions.qsfFileName : captions.netFileName);
        m_workspace->SaveTable(PopupSide(), current.isValid() ? current.row() : 0, path);
        LogWrittenFile(path);
    });
}

void TF_Main::IM_LoadTablesClick()
{
    const bool qsf = PopupOnQsf();
    // Where the last dialog went (a table is saved there), else beside the user's files.
    const QString folder = pinsync::LastChosenFolder();
    const pinsync::FileDialogRequest request{QStringLiteral("OD_Tables"), kTablesFilter,
                                             folder.isEmpty() ? DialogStartFolder() : folder, 1};
    const std::optional<pinsync::FileChoice> choice = pinsync::AskOpenFileName(this, request);
    if (!choice)
        return;
    LoadTableFileInto(qsf, choice->path);
}

void TF_Main::LoadTableFileInto(bool qsf, const QString& path)
{
    RunCommand([this, qsf, &path] {
        pinsync::PinTableView* view = qsf ? SG_QSF_Pins : SG_Pins;
        const QModelIndex current = view->currentIndex();
        const int column = current.isValid() ? current.column() : 1;
        // A failing load ends here: the rows read so far stay, the widths and the name
        // label do not change.
        const int row =
            m_workspace->LoadTable(qsf ? pinsync::TableSide::Qsf : pinsync::TableSide::Net, path);
        if (qsf)
            AutoSizeQsfColumns();
        else
            AutoSizeNetColumns();
        // Row 0 is the view's header and column 0 cannot take the focus: the nearest cell
        // the user can see and focus is taken instead.
        MoveCurrentCell(*view, std::max(row, 1), std::max(column, 1));
    });
}

// The copy takes the table the menu was opened on.
void TF_Main::MI_SaveInClibrdClick()
{
    RunCommand([this] {
        QClipboard* clipboard = s_clipboard ? s_clipboard() : nullptr;
        if (clipboard == nullptr)
            throw pinsync::UserError::CannotOpenClipboard(tr("The system offers no clipboard."));
        clipboard->setText(m_workspace->CopyTable(PopupSide()));
    });
}

void TF_Main::MI_LoadFormClibrdClick()
{
    RunCommand([this] {
        const bool qsf = PopupOnQsf();
        m_workspace->ClearTable(PopupSide());
        QClipboard* clipboard = s_clipboard ? s_clipboard() : nullptr;
        if (clipboard == nullptr)
            throw pinsync::UserError::CannotOpenClipboard(tr("The system offers no clipboard."));
        const QString text = clipboard->text();
        m_workspace->PasteTable(PopupSide(), text);
        if (!text.isEmpty()) {
            if (qsf)
                AutoSizeQsfColumns();
            else
                AutoSizeNetColumns();
        }
        // The QSF table's fit, also after a paste into the net table.
        Panel4Resize();
    });
}

void TF_Main::IM_DeleteRowClick()
{
    RunCommand([this] {
        m_workspace->BlankRows(PopupSide(),
                               SelectedRowRuns(*(PopupOnQsf() ? SG_QSF_Pins : SG_Pins)));
    });
}

void TF_Main::MI_Type_InputClick(int tag)
{
    const std::optional<QString> word = pinsync::PinTypeWordForTag(tag);
    if (!word)
        return;
    RunCommand([this, &word] {
        m_workspace->SetPinType(PopupSide(),
                                SelectedRowRuns(*(PopupOnQsf() ? SG_QSF_Pins : SG_Pins)), *word);
    });
}

// Lower-case i, o, b and n only; the keys name the net table, whichever table the popup
// menu was last opened on.
void TF_Main::SG_PinsKeyPress(QChar key)
{
    const std::optional<QString> word = pinsync::PinTypeWordForKey(key);
    if (!word)
        return;
    m_popupTable = PopupTarget::NetTable;
    RunCommand([this, &word] {
        m_workspace->SetPinType(pinsync::TableSide::Net, SelectedRowRuns(*SG_Pins), *word);
    });
}

// The highlighting follows the find text whenever a table is drawn; this repaints the
// checked tables now.
void TF_Main::B_FindClick()
{
    if (!FindTablesChosen())
        return;
    if (CH_NetFind->isChecked())
        SG_Pins->viewport()->update();
    if (CH_QSF_Find->isChecked())
        SG_QSF_Pins->viewport()->update();
}

void TF_Main::B_FindMoveDownClick()
{
    if (!FindTablesChosen())
        return;
    RunCommand([this] { SearchCheckedTables(*this, pinsync::Workspace::FindDirection::Next); });
}

void TF_Main::B_FindMoveClick()
{
    if (!FindTablesChosen())
        return;
    RunCommand([this] { SearchCheckedTables(*this, pinsync::Workspace::FindDirection::Previous); });
}

// Painting never changes the selection: the find buttons select the found cell instead.
// The cell at FindPosition stays unfilled, in either table, so the last match shows in its
// normal (usually selected) look among the blue ones.
void TF_Main::SG_PinsDrawCell(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index)
{
    if (painter == nullptr || !index.isValid())
        return;
    const QString findText = E_Find->text();
    if (findText.isEmpty())
        return;
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.contains(findText))
        return;
    if (index.row() == FindPosition().row && index.column() == FindPosition().column)
        return;
    painter->save();
    painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->fillRect(option.rect, QColor(0, 0, 255));
    painter->setPen(QColor(255, 255, 255));
    painter->setFont(option.font);
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter->restore();
}
