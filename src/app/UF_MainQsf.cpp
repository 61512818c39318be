// The pin-mapping and QSF-writer commands: the correspondence and the renaming between the
// two tables, the corrected QSF copy, the fresh assignment file, the duplicate check and
// the full automation that runs the whole chain from the two path histories.
#include "UF_Main.h"

#include "core/TableColumns.h"
#include "formats/PinAssignmentFiles.h"
#include "formats/qsf/QsfAssignments.h"
#include "pinmap/DuplicateSignals.h"
#include "pinmap/PinCorrespondence.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

void TF_Main::ConnectQsfCommands()
{
    connect(Button1, &QPushButton::clicked, this, &TF_Main::Button1Click);
    connect(Button6, &QPushButton::clicked, this, &TF_Main::Button6Click);
    connect(Button2, &QPushButton::clicked, this, &TF_Main::Button2Click);
    connect(Button4, &QPushButton::clicked, this, &TF_Main::Button4Click);
    connect(Button3, &QPushButton::clicked, this, &TF_Main::Button3Click);
    connect(B_ChechDuplicateSignalToOneDevice, &QPushButton::clicked, this,
            &TF_Main::B_ChechDuplicateSignalToOneDeviceClick);
}

void TF_Main::Button1Click()
{
    RunCommand([this] { RunCorrespondence(); });
}

void TF_Main::RunCorrespondence()
{
    const pinsync::AssignmentCounts counts =
        pinsync::CountMatchedAssignments(m_netTable, m_qsfTable, pinsync::AssignmentKey::Signal);
    AppendLog(pinsync::MatchedAssignmentsLine(counts));
    // Hierarchical names match no assignment until their sheet path is left out.
    const QString sheetPathName = pinsync::SheetPathNetName(m_netTable);
    if (counts.assignments > 0 && counts.matched == 0 && !sheetPathName.isEmpty()
        && !CH_StripSheetPath->isChecked())
        AppendLog(tr("Имена цепей платы начинаются с пути листа (%1): включите \"%2\" и "
                     "загрузите NetList снова")
                      .arg(sheetPathName, CH_StripSheetPath->text()));
    const pinsync::BoardBalls balls = pinsync::BoardBallsOfNetList(
        m_netTable, CB_PathNetList->currentText(), CurrentNetListOptions(), Log());
    pinsync::BuildPinCorrespondence(m_netTable, m_qsfTable, Log(), &balls);
}

void TF_Main::Button6Click()
{
    RunCommand([this] {
        pinsync::RenameOptions options;
        options.addPinName = CH_AddPinName->isChecked();
        options.pinNamePrefix = LE_AddPinName->text();
        pinsync::RenameQsfSignals(m_netTable, m_qsfTable, options, Log());
    });
}

void TF_Main::Button2Click()
{
    RunCommand([this] { WriteReplacedFromPathBox(); });
}

void TF_Main::Button4Click()
{
    RunCommand([this] {
        const QString path = OutputFolder() + pinsync::kQsfAssignmentsFileName;
        pinsync::WriteQsfAssignments(m_qsfTable, pinsync::kQsfPinColumn, pinsync::kQsfSignalColumn,
                                     path);
        LogWrittenFile(path);
    });
}

void TF_Main::B_ChechDuplicateSignalToOneDeviceClick()
{
    RunCommand([this] { pinsync::CheckDuplicateSignals(m_netTable, Log()); });
}

bool TF_Main::SelectFirstHistoryItem(QComboBox* box, const char* whatIsMissing)
{
    if (box->count() > 0) {
        // The program's own selection: no reader runs until the chain calls it.
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(0);
        return true;
    }
    // An empty history: the path the box shows now, if there is one.
    if (!box->currentText().isEmpty())
        return true;
    AppendLog(tr("Полностью автоматизируем процесс: %1").arg(tr(whatIsMissing)));
    return false;
}

void TF_Main::Button3Click()
{
    // One command: the first step that reports an error ends the chain with one message
    // box. A failed backup copy is shown and the chain goes on, as the reader does.
    RunCommand([this] {
        if (!SelectFirstHistoryItem(CB_PathNetList, QT_TR_NOOP("не задан путь к NetList")))
            return;
        ReadNetListFromPathBox();
        if (!SelectFirstHistoryItem(CB_PathQSF, QT_TR_NOOP("не задан путь к QSF файлу")))
            return;
        ReadQsfFromPathBox();
        RunCorrespondence();
        WriteReplacedFromPathBox();
    });
}

void TF_Main::WriteReplacedFromPathBox()
{
    // The dialect by the path's extension; QSF for any other extension.
    const QString path = CB_PathQSF->currentText();
    pinsync::ReplacementOptions options;
    options.renameEverywhere = CH_RenameEverywhere->isChecked();
    qsizetype changed = 0;
    LogWrittenFile(pinsync::WriteReplacedAssignments(
        pinsync::DialectOfPath(path).value_or(pinsync::ConstraintDialect::Qsf), path, m_qsfTable,
        options, QString(), &changed));
    AppendLog(tr("Изменено строк: %1").arg(changed));
}
