#include "UF_Main.h"

#include "settings/FilePlaces.h"

#include "PinTableModel.h"
#include "PinTableView.h"
#include "UF_AddToPinName.h"
#include "UF_Create_BDF_File.h"
#include "UF_DeleteStringsInBDF.h"
#include "UF_Package.h"
#include "UF_Swaps.h"
#include "WindowSupport.h"

#include "ColumnFit.h"
#include "core/U_parsstrings.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include <algorithm>
#include <utility>

TF_Main* F_Main = nullptr;

// The dialect is told by the content, so the later entries only narrow what the dialog lists.
const QString TF_Main::kNetListFilter = QStringLiteral(
    "Net List (*.net)|*.net|All(*.*)|*.*|KiCad netlist(*.net)|*.net"
    "|OrCAD PCB II(*.net;*.nt1)|*.net;*.nt1|Allegro expanded netlist(pstxnet.dat)|pstxnet.dat"
    "|Telesis(*.net;*.tel)|*.net;*.tel|PADS ASCII(*.asc;*.net)|*.asc;*.net"
    "|Cadnetix(*.net)|*.net");
const QString TF_Main::kTablesFilter = QStringLiteral("TLB|*.TLB|All|*.*");

// Log lines go to Memo1.
class TF_Main::LogReport : public pinsync::LogSink {
public:
    explicit LogReport(TF_Main& window) : m_window(window) {}
    void AppendLog(const QString& line) override { m_window.AppendLog(line); }

private:
    TF_Main& m_window;
};

// Recoverable messages (a failed backup copy): a message box, and the work goes on. While
// the user types a path they go to the log instead, like the errors.
class TF_Main::MessageReport : public pinsync::MessageSink {
public:
    explicit MessageReport(TF_Main& window) : m_window(window) {}
    void ShowMessage(const QString& text) override
    {
        if (m_window.m_report == ErrorReport::Log) {
            m_window.AppendLog(text);
            return;
        }
        // The box runs an event loop: the views must not paint a table half-announced.
        m_window.RefreshTables();
        pinsync::ShowMessageBox(&m_window, text, &m_window.Log());
    }
    void BackupWritten(const QString& backupPath) override { m_window.LogWrittenFile(backupPath); }

private:
    TF_Main& m_window;
};

TF_Main::TF_Main(QWidget* parent)
    : QMainWindow(parent), m_options(OptionsPath()),
      m_logReport(std::make_unique<LogReport>(*this)),
      m_messageReport(std::make_unique<MessageReport>(*this)),
      m_workspace(std::make_unique<pinsync::Workspace>(*m_logReport, *m_messageReport))
{
    BuildControls();
    ConnectWorkspace();
    // Files dropped anywhere on the window are taken (UF_MainDrop.cpp).
    setAcceptDrops(true);
    LoadOptions();
    WelcomeAtFirstStart();
    // The headers in the language the options chose.
    NetTable().SetHeaders(pinsync::NetTableHeaders());
    QsfTable().SetHeaders(pinsync::QsfTableHeaders());
    m_popupTable = PopupTarget::NetTable;
    RefreshTables();
    AutoSizeNetColumns();
    AutoSizeQsfColumns();
}

TF_Main::~TF_Main()
{
    // The views and models read the tables, which are members: they go first.
    delete centralWidget();
    delete m_netModel;
    delete m_qsfModel;
}

QString TF_Main::ExecutableFolder()
{
    return pinsync::FolderOfPathWithSeparator(QCoreApplication::applicationDirPath()
                                              + QDir::separator());
}

namespace {

const pinsync::FilePlaces& Places()
{
    static const pinsync::FilePlaces places = pinsync::FilePlacesFor(TF_Main::ExecutableFolder());
    return places;
}

} // namespace

QString TF_Main::OutputFolder()
{
    return Places().outputFolder;
}

QString TF_Main::OptionsPath()
{
    return Places().optionsPath;
}

void TF_Main::RunCommand(const std::function<void()>& command, ErrorReport report)
{
    if (m_workspace->CommandRunning()) {
        command();
        return;
    }
    m_report = report;
    QString placedText;
    const std::optional<QString> error =
        pinsync::CatchError([&] { m_workspace->Run(command); }, &placedText);
    m_report = ErrorReport::MessageBox;
    if (!error)
        return;
    // The box shows the error's text alone; the log says where in which file it was met.
    if (report == ErrorReport::Log) {
        AppendLog(placedText.isEmpty() ? *error : placedText);
        return;
    }
    // A text too long for the box goes to the log whole, unless it is there already.
    if (!placedText.isEmpty())
        AppendLog(placedText);
    pinsync::ShowErrorBox(this, *error, placedText.isEmpty() ? &Log() : nullptr);
}

void TF_Main::RefreshTables()
{
    m_workspace->AnnounceChanges();
}

void TF_Main::ConnectWorkspace()
{
    connect(m_workspace.get(), &pinsync::Workspace::NetTableChanged, m_netModel,
            &pinsync::PinTableModel::Refresh);
    connect(m_workspace.get(), &pinsync::Workspace::QsfTableChanged, m_qsfModel,
            &pinsync::PinTableModel::Refresh);
    connect(m_workspace.get(), &pinsync::Workspace::CaptionsChanged, this, &TF_Main::ShowCaptions);
    connect(m_workspace.get(), &pinsync::Workspace::SheetPathsMatchNothing, this,
            &TF_Main::HintSheetPaths);
    // The views learn the new row counts before the columns are fitted to them.
    connect(m_workspace.get(), &pinsync::Workspace::StepReplayed, this, [this](bool net, bool qsf) {
        if (net)
            Panel2Resize();
        if (qsf)
            Panel4Resize();
    });
}

void TF_Main::ShowCaptions()
{
    const pinsync::TableCaptions& captions = m_workspace->Captions();
    SetNameLabel(L_NameNetTableFile, captions.netFileName);
    L_CountNets->setText(captions.netCount);
    SetNameLabel(L_NameQSFTabelFile, captions.qsfFileName);
}

pinsync::LogSink& TF_Main::Log() noexcept
{
    return *m_logReport;
}

pinsync::MessageSink& TF_Main::Messages() noexcept
{
    return *m_messageReport;
}

void TF_Main::AppendLog(const QString& line)
{
    // A line of a damaged file can be a million characters long; unbroken, the text layout
    // takes many seconds over it. It is shown whole, in pieces of kLogPiece characters.
    constexpr qsizetype kLogPiece = 1000;
    if (line.size() <= kLogPiece) {
        Memo1->appendPlainText(line);
        return;
    }
    QString pieces;
    pieces.reserve(line.size() + line.size() / kLogPiece);
    for (qsizetype at = 0; at < line.size();) {
        qsizetype length = std::min(kLogPiece, line.size() - at);
        if (at + length < line.size() && line.at(at + length - 1).isHighSurrogate())
            --length; // a character outside the basic plane stays in one piece
        if (at > 0)
            pieces += u'\n';
        pieces += QStringView(line).mid(at, length);
        at += length;
    }
    Memo1->appendPlainText(pieces);
}

void TF_Main::LogWrittenFile(const QString& path)
{
    pinsync::LogWrittenFile(Log(), path);
}

pinsync::ConstraintDialect TF_Main::QsfPathDialect() const
{
    return pinsync::DialectOfAssignmentsPath(CB_PathQSF->currentText());
}

QStringList TF_Main::DeletionList() const
{
    return F_DeltesSubStrings ? F_DeltesSubStrings->DeletionList()
                              : QStringList{QStringLiteral("FPGA_")};
}

void TF_Main::AutoSizeNetColumns()
{
    SG_Pins->ApplyColumnWidths(pinsync::AutoSizeColumns(NetTable(), SG_Pins->Measure()));
}

void TF_Main::AutoSizeQsfColumns()
{
    SG_QSF_Pins->ApplyColumnWidths(pinsync::AutoSizeColumns(QsfTable(), SG_QSF_Pins->Measure()));
}

void TF_Main::Panel2Resize()
{
    SG_Pins->ApplyColumnFit(
        pinsync::Panel2Resize(NetTable(), SG_Pins->width(), SG_Pins->Measure()));
}

void TF_Main::Panel4Resize()
{
    SG_QSF_Pins->ApplyColumnFit(
        pinsync::Panel4Resize(QsfTable(), SG_QSF_Pins->width(), SG_QSF_Pins->Measure()));
}

bool TF_Main::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        // The fit reads the table's width. A panel's resize comes first when the window
        // is shown, before the panel's layout has sized the table inside it; the table's
        // own resize follows with its real width, so both start the fit.
        if (watched == Panel2 || watched == SG_Pins) {
            Panel2Resize();
        } else if (watched == Panel4 || watched == SG_QSF_Pins) {
            // Once the window is on screen the panel's height is what the user sees and
            // what the options keep.
            if (watched == Panel4 && isVisible())
                m_panel4Height = Panel4->height();
            Panel4Resize();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TF_Main::B_DeleteInBDFStringsClick()
{
    if (F_DeltesSubStrings == nullptr)
        return;
    pinsync::ShowInFront(*F_DeltesSubStrings);
}

void TF_Main::B_OpenCurDirectoryClick()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(OutputFolder()));
}

void TF_Main::SG_PinsContextPopup()
{
    m_popupTable = PopupTarget::NetTable;
}

void TF_Main::SG_QSF_PinsContextPopup()
{
    m_popupTable = PopupTarget::QsfTable;
}

void TF_Main::PM_QSF_FilePopup() {}

void TF_Main::FormClose()
{
    RunCommand([this] { SaveOptions(); });
}

void TF_Main::closeEvent(QCloseEvent* event)
{
    // The window closes even when the options could not be written: the error has been
    // shown, and keeping the window open would leave no way to quit.
    FormClose();
    event->accept();
}

void TF_Main::ConnectCommands()
{
    connect(B_PathNetList, &QPushButton::clicked, this, &TF_Main::B_PathNetListClick);
    connect(B_LoadNetList, &QPushButton::clicked, this, &TF_Main::B_LoadNetListClick);
    connect(B_ClearNetTable, &QPushButton::clicked, this, &TF_Main::B_ClearNetTableClick);
    connect(B_PathQSF, &QPushButton::clicked, this, &TF_Main::B_PathQSFClick);
    connect(L_Load_QSFFille, &QPushButton::clicked, this, &TF_Main::L_Load_QSFFilleClick);
    connect(B_DeleteInBDFStrings, &QPushButton::clicked, this, &TF_Main::B_DeleteInBDFStringsClick);
    connect(B_OpenCurDirectory, &QPushButton::clicked, this, &TF_Main::B_OpenCurDirectoryClick);

    // The readers run on the user's changes only: every edit of the text, and every
    // choice from the list. The program's own selections raise neither signal.
    connect(CB_PathNetList->lineEdit(), &QLineEdit::textEdited, this,
            [this] { RunCommand([this] { ReadNetListFromPathBox(); }, ErrorReport::Log); });
    connect(CB_PathNetList, &QComboBox::textActivated, this, &TF_Main::CB_PathNetListChange);
    connect(CB_PathQSF->lineEdit(), &QLineEdit::textEdited, this,
            [this] { RunCommand([this] { ReadQsfFromPathBox(); }, ErrorReport::Log); });
    connect(CB_PathQSF, &QComboBox::textActivated, this, &TF_Main::CB_PathQSFChange);

    // Both tables open the shared popup menu; each first names itself as its target.
    SG_Pins->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SG_Pins, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        SG_PinsContextPopup();
        PM_QSF_File->popup(SG_Pins->viewport()->mapToGlobal(pos));
    });
    SG_QSF_Pins->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SG_QSF_Pins, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        SG_QSF_PinsContextPopup();
        PM_QSF_File->popup(SG_QSF_Pins->viewport()->mapToGlobal(pos));
    });
    connect(PM_QSF_File, &QMenu::aboutToShow, this, &TF_Main::PM_QSF_FilePopup);
    ConnectSwapCommands();
    ConnectBdfCommands();
    ConnectTablesCommands();
    ConnectQsfCommands();
    ConnectUndoCommands();
    ConnectLanguageCommands();
    ConnectGuide();
}

void createForms()
{
    QCoreApplication::setApplicationName(QStringLiteral("PinSync"));
    F_Main = new TF_Main;
    // The other windows write beside the main window's files and log into its log; they
    // ask the main window for its commands by their signals.
    const pinsync::OutputPlace output{TF_Main::OutputFolder(), &F_Main->Log()};
    F_BDF_File = new TF_BDF_File(output);
    F_DeltesSubStrings = new TF_DeltesSubStrings;
    Form2 = new TForm2;
    F_Swaps = new TF_Swaps;
    F_Package = new TF_Package(output);
    // Every window comes on screen wholly inside the screen's free area.
    for (QWidget* window : std::initializer_list<QWidget*>{F_Main, F_BDF_File, F_DeltesSubStrings,
                                                           Form2, F_Swaps, F_Package})
        pinsync::KeepOnScreen(*window);
    // The swap selected in the review and the one clicked on the package follow each other.
    QObject::connect(F_Swaps, &TF_Swaps::SwapRowSelected, F_Package, &TF_Package::HighlightSwap);
    QObject::connect(F_Package, &TF_Package::SwapClicked, F_Swaps, &TF_Swaps::SelectSwapRow);
    QObject::connect(F_Swaps, &TF_Swaps::WriteAcceptedRequested, F_Main,
                     &TF_Main::WriteAcceptedSwapsFile);
    QObject::connect(F_Swaps, &TF_Swaps::CheckBoardRequested, F_Main, &TF_Main::RunBoardCheck);
    QObject::connect(F_Swaps, &TF_Swaps::PackageViewRequested, F_Main,
                     &TF_Main::B_PackageViewClick);
    static bool destroyOnQuit = false;
    if (!destroyOnQuit) {
        destroyOnQuit = true;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { destroyForms(); });
    }
}

void destroyForms()
{
    delete F_Package;
    F_Package = nullptr;
    delete F_Swaps;
    F_Swaps = nullptr;
    delete Form2;
    Form2 = nullptr;
    delete F_DeltesSubStrings;
    F_DeltesSubStrings = nullptr;
    delete F_BDF_File;
    F_BDF_File = nullptr;
    delete F_Main;
    F_Main = nullptr;
}
