// The block-diagram commands: a BDF document made from the table the popup menu was
// opened on, or from the QSF table's signals, saved beside the program and put into the
// preview window, which comes on screen so that its "Сохранить как..." is at hand.
#include "UF_Main.h"

#include "UF_Create_BDF_File.h"

#include "core/TableColumns.h"
#include "formats/blockfile/BdfDocument.h"
#include "formats/blockfile/BdfFile.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kNetFileName = QStringLiteral("myy_NET");
const QString kQsfFileName = QStringLiteral("myy_QSF");

// The names are measured in the preview window's font; without that window (never so in
// the running program) in the font it would have.
pinsync::TextMeasure PreviewMeasure()
{
    if (F_BDF_File != nullptr)
        return F_BDF_File->Measure();
    return TF_BDF_File::MeasureIn(TF_BDF_File::PreviewFont());
}

// The generation options as the main window's controls and the deletion list hold them now.
pinsync::BdfOptions CurrentBdfOptions(const TF_Main& window, int typeColumn, int nameColumn,
                                      pinsync::BdfMode mode)
{
    pinsync::BdfOptions options;
    options.typeColumn = typeColumn;
    options.nameColumn = nameColumn;
    options.mode = mode;
    options.bus = window.CH_Bus->isChecked();
    options.deleteSubStrings = window.CH_DeletesSubStrings->isChecked();
    options.deletionList = window.DeletionList();
    options.deleteDifferential = window.CH_DelDiffinBDF->isChecked();
    options.withConnects = window.CH_WithConnects->isChecked();
    options.anyTypePin = window.CH_AnyTypePin->isChecked();
    options.addPinName = window.CH_AddPinName->isChecked();
    options.pinNamePrefix = window.LE_AddPinName->text();
    return options;
}

// Rows with names but none with a pin type give a diagram without a pin: the log says why.
void HintWithoutPins(TF_Main& window, const pinsync::PinTable& table,
                     const pinsync::BdfOptions& options)
{
    if (pinsync::PinSymbolRows(table, options) > 0)
        return;
    for (int row = 1; row < table.RowCount(); ++row) {
        if (!pinsync::PinTable::IsBlank(table.Cell(options.nameColumn, row))) {
            window.AppendLog(QCoreApplication::translate(
                "TF_Main",
                "В BDF нет ни одного пина: ни у одной строки таблицы нет типа пина Input, "
                "Output или Bidir, а строка без типа входит только с «AnyTypePin». Отметьте "
                "«AnyTypePin» или задайте типы (меню таблицы «Задать тип пина», в таблице "
                "цепей также клавиши i, o, b)."));
            return;
        }
    }
}

// One generation. The whole document is built and saved before the preview changes, so a
// failure leaves both the file and the preview's text as they were.
void GenerateBdf(TF_Main& window, pinsync::TableSide side, int typeColumn, int nameColumn,
                 const QString& fileName, pinsync::BdfMode mode)
{
    window.RunCommand([&] {
        const pinsync::BdfOptions options = CurrentBdfOptions(window, typeColumn, nameColumn, mode);
        const QString path = pinsync::BdfOutputPath(fileName, TF_Main::OutputFolder());
        const pinsync::BdfDocument document =
            window.Workspace().WriteBdf(side, options, PreviewMeasure(), path);
        window.LogWrittenFile(path);
        HintWithoutPins(window, window.Workspace().Table(side), options);
        if (F_BDF_File == nullptr)
            return;
        F_BDF_File->ME_BDF_text->setPlainText(document.Text());
        // Brought up even when the user had minimised it: it shows the new document.
        F_BDF_File->setWindowState(F_BDF_File->windowState() & ~Qt::WindowMinimized);
        F_BDF_File->show();
        F_BDF_File->raise();
    });
}

} // namespace

void TF_Main::ConnectBdfCommands()
{
    connect(BDFFile1, &QAction::triggered, this, &TF_Main::BDFFile1Click);
    connect(Button5, &QPushButton::clicked, this, &TF_Main::Button5Click);
}

void TF_Main::BDFFile1Click()
{
    // The pin names of the QSF table, or the board's nets of the net table.
    if (m_popupTable == PopupTarget::QsfTable)
        GenerateBdf(*this, pinsync::TableSide::Qsf, pinsync::kQsfTypeColumn, pinsync::kQsfPinColumn,
                    kQsfFileName, pinsync::BdfMode::QsfTable);
    else if (m_popupTable == PopupTarget::NetTable)
        GenerateBdf(*this, pinsync::TableSide::Net, pinsync::kNetTypeColumn,
                    pinsync::kNetSignalColumn, kNetFileName, pinsync::BdfMode::NetTable);
}

void TF_Main::Button5Click()
{
    GenerateBdf(*this, pinsync::TableSide::Qsf, pinsync::kQsfTypeColumn, pinsync::kQsfSignalColumn,
                kQsfFileName, pinsync::BdfMode::QsfTable);
}
