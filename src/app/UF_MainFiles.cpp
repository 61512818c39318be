// The path boxes and their buttons: the netlist row reads Tango netlists into the net
// table, the QSF row reads QSF files (or BDF and BSF files) into the QSF table.
#include "UF_Main.h"

#include "FileDialogs.h"
#include "PinTableModel.h"

#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "core/UserError.h"
#include "formats/ReaderChoice.h"
#include "formats/blockfile/BlockPinReader.h"
#include "formats/netlist/TakenDesignators.h"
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

namespace {

// Reads the file named by the QSF path box with the reader chosen for it, or nothing.
void RunQsfPathReader(TF_Main& window, pinsync::QsfPathReader reader)
{
    switch (reader) {
    case pinsync::QsfPathReader::BlockPins:
        window.ReadBlockPinsFromPathBox();
        break;
    case pinsync::QsfPathReader::Qsf:
    case pinsync::QsfPathReader::Xdc:
    case pinsync::QsfPathReader::Lpf:
    case pinsync::QsfPathReader::Pcf:
    case pinsync::QsfPathReader::Cst:
    case pinsync::QsfPathReader::Pdc:
        window.ReadPinAssignmentsFromPathBox(*pinsync::DialectOfReader(reader));
        break;
    case pinsync::QsfPathReader::None:
        break;
    }
}

} // namespace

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
    m_netTable.ClearGrid();
    SetNameLabel(L_NameNetTableFile, pinsync::FileNameOfPath(path));
    const pinsync::NetListOptions options = CurrentNetListOptions();
    L_CountNets->setText(pinsync::LoadNetListFile(path, options, m_netTable));
    AddPathToHistory(CB_PathNetList, path);
    // "U1" without "Eq" also takes U10 to U19: the log says so when it did.
    const QString note =
        pinsync::SeveralDesignatorsNote(options, pinsync::TakenDesignators(m_netTable));
    if (!note.isEmpty())
        AppendLog(note);
    // The view learns the new row count before the columns are fitted to it.
    RefreshNetTable();
    Panel2Resize();
    HintAfterNetListRead();
}

void TF_Main::ReadQsfFromPathBox()
{
    // Another vendor's pin-assignment file goes to its own reader; every other path, a BDF
    // file among them, to the QSF reader.
    const pinsync::QsfPathReader reader = pinsync::ReaderForPathBox(CB_PathQSF->currentText());
    ReadPinAssignmentsFromPathBox(
        pinsync::DialectOfReader(reader).value_or(pinsync::ConstraintDialect::Qsf));
}

void TF_Main::ReadPinAssignmentsFromPathBox(pinsync::ConstraintDialect dialect)
{
    pinsync::QsfReadOptions options;
    options.deleteBrackets = CH_Delete_Skobki->isChecked();
    // The QSF reader empties the table before it reads; the others keep it when they fail.
    if (dialect == pinsync::ConstraintDialect::Qsf)
        m_ioStandards.clear();
    const QString path = CB_PathQSF->currentText();
    m_ioStandards =
        pinsync::LoadPinAssignments(dialect, path, options, m_qsfTable, Log(), Messages());
    RefreshQsfTable();
    Panel4Resize();
    // Each of these readers starts from an empty table.
    RequireNewQsfRows(2);
    // A file that loaded joins the history, however its path came into the box.
    AddPathToHistory(CB_PathQSF, path);
}

void TF_Main::ReadBlockPinsFromPathBox()
{
    // The block reader appends to what the table holds.
    const int rowsBefore = std::max(2, m_qsfTable.RowCount());
    const QString path = CB_PathQSF->currentText();
    pinsync::LoadBlockPins(path, m_qsfTable, Log(), Messages());
    RefreshQsfTable();
    Panel4Resize();
    RequireNewQsfRows(rowsBefore);
    // A file that loaded joins the history, however its path came into the box.
    AddPathToHistory(CB_PathQSF, path);
}

void TF_Main::RequireNewQsfRows(int rowsBefore) const
{
    if (m_qsfTable.RowCount() <= rowsBefore)
        throw pinsync::UserError(
            tr("В файле %1 нет ни одного назначения пинов: сравнивать не с чем.")
                .arg(CB_PathQSF->currentText()));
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
    RunCommand([this, &path] {
        m_netTable.ClearGrid();
        // A path chosen again moves to the top of the history.
        CB_PathNetList->setEditText(path);
        AddPathToHistory(CB_PathNetList, path);
        ReadNetListFromPathBox();
    });
}

void TF_Main::B_LoadNetListClick()
{
    RunCommand([this] {
        m_netTable.ClearGrid();
        ReadNetListFromPathBox();
    });
}

void TF_Main::B_ClearNetTableClick()
{
    RunCommand([this] { m_netTable.ClearGrid(); });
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
        m_qsfTable.ClearGrid();
        CB_PathQSF->setEditText(path);
        AddPathToHistory(CB_PathQSF, path);
        RunQsfPathReader(*this, reader);
    });
}

void TF_Main::L_Load_QSFFilleClick()
{
    RunCommand([this] {
        RunQsfPathReader(*this, pinsync::ReaderForLoadButton(CB_PathQSF->currentText()));
    });
}
