// The pin-mapping and QSF-writer commands: the correspondence and the renaming between the
// two tables, the corrected QSF copy, the fresh assignment file, the duplicate check and
// the full automation that runs the whole chain from the two path histories.
#include "UF_Main.h"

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
    m_workspace->Correspond(CB_PathNetList->currentText(), CurrentNetListOptions());
}

// Hierarchical names match no assignment until their sheet path is left out.
void TF_Main::HintSheetPaths(const QString& sheetPathName)
{
    AppendLog(tr("Имена цепей платы начинаются с пути листа (%1): включите \"%2\" и "
                 "загрузите NetList снова")
                  .arg(sheetPathName, CH_StripSheetPath->text()));
}

void TF_Main::Button6Click()
{
    RunCommand([this] {
        pinsync::RenameOptions options;
        options.addPinName = CH_AddPinName->isChecked();
        options.pinNamePrefix = LE_AddPinName->text();
        m_workspace->RenameSignals(options);
    });
}

void TF_Main::Button2Click()
{
    RunCommand([this] { WriteReplacedFromPathBox(); });
}

void TF_Main::Button4Click()
{
    RunCommand([this] { m_workspace->WriteFreshAssignments(OutputFolder()); });
}

void TF_Main::B_ChechDuplicateSignalToOneDeviceClick()
{
    RunCommand([this] { m_workspace->CheckDuplicates(); });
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
    pinsync::ReplacementOptions options;
    options.renameEverywhere = CH_RenameEverywhere->isChecked();
    m_workspace->WriteReplaced(CB_PathQSF->currentText(), options);
}
