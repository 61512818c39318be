// The path boxes and their buttons: the netlist row reads netlists into the net table, the
// QSF row reads pin-assignment files (or BDF and BSF files) into the QSF table, each through
// the workspace.
#include "UF_Main.h"

#include "FileDialogs.h"

#include "core/U_parsstrings.h"
#include "core/UserError.h"
#include "formats/ReaderChoice.h"
#include "formats/qsf/QsfReader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

pinsync::NetListOptions TF_Main::CurrentNetListOptions() const
{
    pinsync::NetListOptions options;
    options.designatorFilter = LE_DesNameFpga->text();
    options.equalDesignator = CH_Equal_DesName->isChecked();
    options.withoutRepeats = CH_BezPovtoreniy->isChecked();
    options.deleteSubStrings = CH_DeleteSubStringWhenLoad->isChecked();
    options.stripSheetPath = CH_StripSheetPath->isChecked();
    options.deletionList = DeletionList();
    return options;
}

void TF_Main::AddPathToHistory(QComboBox* box, const QString& path)
{
    QStringList items;
    items.reserve(box->count());
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    QStringList history = items;
    pinsync::AddPathToHistory(history, path);
    if (history == items)
        return;
    // The box keeps its text and, while the user types, the cursor; the path moved to the
    // top stays selected when it is the text.
    const QString text = box->currentText();
    const int cursor = box->lineEdit()->cursorPosition();
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItems(history);
    if (text == path) {
        box->setCurrentIndex(0);
    } else {
        box->setCurrentIndex(-1);
        box->setEditText(text);
    }
    box->lineEdit()->setCursorPosition(cursor);
}

void TF_Main::ReadNetListFromPathBox()
{
    const QString path = CB_PathNetList->currentText();
    m_workspace->LoadNetList(path, CurrentNetListOptions());
    AddPathToHistory(CB_PathNetList, path);
    Panel2Resize();
    HintAfterNetListRead();
}

void TF_Main::ReadQsfFromPathBox()
{
    // Another vendor's pin-assignment file goes to its own reader; every other path, a BDF
    // file among them, to the QSF reader.
    const pinsync::QsfPathReader reader = pinsync::ReaderForPathBox(CB_PathQSF->currentText());
    ReadQsfPathBox(pinsync::DialectOfReader(reader) ? reader : pinsync::QsfPathReader::Qsf);
}

void TF_Main::ReadQsfPathBox(pinsync::QsfPathReader reader)
{
    if (reader == pinsync::QsfPathReader::None)
        return;
    pinsync::QsfReadOptions options;
    options.deleteBrackets = CH_Delete_Skobki->isChecked();
    const QString path = CB_PathQSF->currentText();
    // The columns fit what was read, also when the file gave no row.
    try {
        m_workspace->LoadAssignments(path, reader, options);
    } catch (const pinsync::UserError&) {
        Panel4Resize();
        throw;
    }
    Panel4Resize();
    // A file that loaded joins the history, however its path came into the box.
    AddPathToHistory(CB_PathQSF, path);
}

void TF_Main::CB_PathNetListChange()
{
    RunCommand([this] { ReadNetListFromPathBox(); });
}

void TF_Main::B_PathNetListClick()
{
    const std::optional<pinsync::FileChoice> choice =
        AskPathBoxFile(*CB_PathNetList, QStringLiteral("OD_PathNetList"), kNetListFilter,
                       m_netListFilterIndex, pinsync::FolderOfPathWithSeparator);
    if (!choice)
        return;
    m_netListFilterIndex = choice->filterIndex;
    ChooseNetListPath(QDir::toNativeSeparators(choice->path));
}

void TF_Main::ChooseNetListPath(const QString& path)
{
    // The workspace's read empties the net table first.
    RunCommand([this, &path] {
        // A path chosen again moves to the top of the history.
        CB_PathNetList->setEditText(path);
        AddPathToHistory(CB_PathNetList, path);
        ReadNetListFromPathBox();
    });
}

void TF_Main::B_LoadNetListClick()
{
    RunCommand([this] { ReadNetListFromPathBox(); });
}

void TF_Main::B_ClearNetTableClick()
{
    RunCommand([this] { m_workspace->ClearTable(pinsync::TableSide::Net); });
}

void TF_Main::CB_PathQSFChange()
{
    RunCommand([this] { ReadQsfFromPathBox(); });
}

void TF_Main::B_PathQSFClick()
{
    const std::optional<pinsync::FileChoice> choice =
        AskPathBoxFile(*CB_PathQSF, QStringLiteral("OD_PathQSF"), pinsync::QsfDialogFilter(),
                       m_qsfFilterIndex, pinsync::FolderOfPathNoSeparator);
    if (!choice)
        return;
    m_qsfFilterIndex = choice->filterIndex;
    // The filter entry decides which reader runs, not the file's extension.
    ChooseQsfPath(QDir::toNativeSeparators(choice->path),
                  pinsync::ReaderForFilterEntry(choice->filterIndex));
}

void TF_Main::ChooseQsfPath(const QString& path, pinsync::QsfPathReader reader)
{
    RunCommand([this, &path, reader] {
        m_workspace->ClearTable(pinsync::TableSide::Qsf);
        CB_PathQSF->setEditText(path);
        AddPathToHistory(CB_PathQSF, path);
        ReadQsfPathBox(reader);
    });
}

void TF_Main::L_Load_QSFFilleClick()
{
    RunCommand([this] { ReadQsfPathBox(pinsync::ReaderForLoadButton(CB_PathQSF->currentText())); });
}
