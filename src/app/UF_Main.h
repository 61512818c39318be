#pragma once

#include "FileDialogs.h"
#include "StartFiles.h"
#include "core/Language.h"
#include "settings/IniFile.h"

#include "core/PinTable.h"
#include "core/Sinks.h"
#include "core/UserError.h"
#include "formats/PinAssignmentFiles.h"
#include "formats/ReaderChoice.h"
#include "formats/netlist/TangoNetList.h"
#include "pinmap/SwapVerdicts.h"
#include "tables/TableFind.h"
#include "workspace/Workspace.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QClipboard;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QSpacerItem;
class QSplitter;
class QStyleOptionViewItem;

namespace pinsync {
class PinTableModel;
class PinTableView;
} // namespace pinsync

// The main window: the view of a pinsync::Workspace, which holds both pin tables and runs
// the commands, with the message log, the path boxes, the options and the command
// buttons. The class is declared here once; its slots live in several files by subject
// (UF_Main.cpp: construction, the error report and the small window commands;
// UF_MainLayout.cpp: the controls; UF_MainFiles.cpp: the path boxes; UF_MainOptions.cpp:
// options.ini). Further commands add their own UF_Main*.cpp.
//
// Every control is a member named as its objectName. Every handler is a slot named after
// its control and event, so it can be invoked by name. A handler reads the controls, calls
// the workspace inside RunCommand, which shows a failure's text in a message box and lets
// the program go on, and shows the result; the tables' views refresh on the workspace's
// signals.
class TF_Main : public QMainWindow {
    Q_OBJECT

public:
    explicit TF_Main(QWidget* parent = nullptr);
    ~TF_Main() override;

    // The workspace the commands work on, and its tables.
    pinsync::Workspace& Workspace() noexcept { return *m_workspace; }
    pinsync::PinTable& NetTable() noexcept { return m_workspace->NetTable(); }
    pinsync::PinTable& QsfTable() noexcept { return m_workspace->QsfTable(); }
    // Which table the shared popup menu acts on; each table's context popup sets it.
    enum class PopupTarget { NetTable = 0, QsfTable = 1 };
    PopupTarget PopupTable() const noexcept { return m_popupTable; }
    void SetPopupTable(PopupTarget target) noexcept { m_popupTable = target; }

    // How a failing command reports: a message box, or (while the user types a path) a
    // line in the message log.
    enum class ErrorReport { MessageBox, Log };
    // Runs one command in the workspace (Workspace::Run: one undo step). A UserError (or any
    // other exception) ends it and the error's text is shown, and the program goes on.
    // Commands started from inside another command report through the outer one.
    void RunCommand(const std::function<void()>& command,
                    ErrorReport report = ErrorReport::MessageBox);

    // The views show the tables' current contents: after a table was changed outside a
    // command (tests do), and before an event loop inside one.
    void RefreshTables();

    // The message log (Memo1) and the message boxes, for core calls that report.
    pinsync::LogSink& Log() noexcept;
    pinsync::MessageSink& Messages() noexcept;
    void AppendLog(const QString& line);
    // "Записан файл: /full/path/of/file": every file the program writes is named in the log.
    void LogWrittenFile(const QString& path);
    // The dialect of the assignment file named by the QSF path box.
    pinsync::ConstraintDialect QsfPathDialect() const;

    // The deletion list: the lines of the memo of F_DeltesSubStrings, as they are now.
    QStringList DeletionList() const;
    // The netlist options as the check boxes and edits hold them now.
    pinsync::NetListOptions CurrentNetListOptions() const;
    // The folder of the running executable, ending with the path separator.
    static QString ExecutableFolder();
    // Where options.ini and the generated files go: beside the executable, or in the
    // user's folders when the program is installed (FilePlaces.h).
    static QString OutputFolder();
    static QString OptionsPath();

    // The filter texts of the netlist and table-file dialogs (the QSF dialog's is
    // QsfDialogFilter() of readers/ReaderChoice.h).
    static const QString kNetListFilter;
    static const QString kTablesFilter;

    // The grids' column rules, in the grids' font.
    void AutoSizeNetColumns();
    void AutoSizeQsfColumns();

    // Work of the path commands, without their own error report, for commands (and
    // the full automation) that run them inside their own RunCommand.
    void ReadNetListFromPathBox();
    void ReadQsfFromPathBox();
    // The file of the QSF path box, read with reader (Workspace::LoadAssignments).
    void ReadQsfPathBox(pinsync::QsfPathReader reader);
    // The replacement on the file named by the QSF path box, in its dialect.
    void WriteReplacedFromPathBox();
    // The correspondence (Button1) with the netlist path box's file (Workspace::Correspond).
    void RunCorrespondence();
    // The workspace found board nets with sheet paths and no assignment matched: the log
    // names the check box that leaves the paths out.
    void HintSheetPaths(const QString& sheetPathName);
    // The I/O standards read with the QSF table.
    const pinsync::IoStandards& QsfIoStandards() const noexcept
    {
        return m_workspace->QsfIoStandards();
    }

public slots:
    void FormClose();
    void Panel2Resize();
    void Panel4Resize();

    void CB_PathNetListChange();
    void B_PathNetListClick();
    void B_LoadNetListClick();
    void B_ClearNetTableClick();

    void CB_PathQSFChange();
    void B_PathQSFClick();
    void L_Load_QSFFilleClick();

    void B_DeleteInBDFStringsClick();
    void B_OpenCurDirectoryClick();

    void SG_PinsContextPopup();
    void SG_QSF_PinsContextPopup();
    void PM_QSF_FilePopup();

    // UF_MainQsf.cpp: correspondence, renaming, the QSF writers, the duplicate check and the
    // full automation.
public slots:
    void Button1Click();
    void Button6Click();
    void Button2Click();
    void Button4Click();
    void Button3Click();
    void B_ChechDuplicateSignalToOneDeviceClick();

private:
    void ConnectQsfCommands();
    // Selects the first item of a path box's history for the full automation; with an
    // empty history the box's current text stays, and with no text either the reason is
    // logged and false returned.
    bool SelectFirstHistoryItem(QComboBox* box, const char* whatIsMissing);

    // UF_MainBdf.cpp: the block-diagram commands.
public slots:
    void BDFFile1Click();
    void Button5Click();

private:
    void ConnectBdfCommands();

    // UF_MainTables.cpp: TLB table files, the clipboard, row editing, pin types and find.
public slots:
    void IM_SaveTablesClick();
    void IM_LoadTablesClick();
    void MI_SaveInClibrdClick();
    void MI_LoadFormClibrdClick();
    void IM_DeleteRowClick();
    void MI_Type_InputClick(int tag);
    void SG_PinsKeyPress(QChar key);
    void B_FindClick();
    void B_FindMoveDownClick();
    void B_FindMoveClick();
    // The cell painting of both tables, run by their item delegate after a cell's normal
    // drawing: a cell holding the find text is filled blue and its text drawn in white,
    // except the cell at FindPosition.
    void SG_PinsDrawCell(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index);

public:
    // The search position shared by both tables; only the find buttons move it.
    const pinsync::FindPosition& FindPosition() const noexcept { return m_workspace->FindAt(); }
    void SetFindPosition(const pinsync::FindPosition& position) noexcept
    {
        m_workspace->SetFindAt(position);
    }
    // Where the clipboard commands take the system clipboard from; a source giving nullptr
    // stands for a system that gives none (tests replace it).
    using ClipboardSource = QClipboard* (*)();
    static void SetClipboardSource(ClipboardSource source) noexcept { s_clipboard = source; }

private:
    static ClipboardSource s_clipboard;
    void ConnectTablesCommands();

    // UF_MainSwaps.cpp: the pin report, the swap review and the board check.
public slots:
    void B_PathPinReportClick();
    void B_CheckSwapsClick();

public:
    // The commands of the window F_Swaps, run with this window's error report.
    // Writes the assignment file (any dialect) with the swaps of acceptedRows that the swap
    // plan writes, after checking that the QSF table still holds the swaps as they were
    // judged; logs each swap written or skipped, and writes nothing when none is left.
    void WriteAcceptedSwapsFile(const std::vector<pinsync::SwapVerdict>& judged,
                                const std::vector<int>& acceptedRows);
    // Checks the board of the netlist path box against the package data of the pin-report
    // box and shows the findings in F_Swaps.
    void RunBoardCheck();
    static const QString kPinReportFilter;

private:
    void ConnectSwapCommands();
    QWidget* BuildPinReportGroup(QWidget* parent);
    // The package data of the pin-report box, of any kind, in the package CB_PackageVariant
    // names; joins the box's history.
    pinsync::PackageData LoadChosenPackage();
    // Fills CB_PackageVariant with the packages of the file at path (shown only for a file
    // that offers packages), keeping the chosen one when the file has it.
    void FillPackageVariants(const QString& path);
    // Where the swap judge reads the clocks and the banks' voltages: the files of the path
    // boxes and the designator the window names.
    pinsync::SwapSources SwapJudgeSources() const;

    // UF_MainPackage.cpp: the package view.
public slots:
    // Draws the package of the pin-report box (or, with the box empty, of the balls the
    // tables name) with the QSF table's swaps, and shows F_Package.
    void B_PackageViewClick();

public:
    QPushButton* B_PackageView = nullptr;

private:
    // Names path in the pin-report box (joining its history) and reads it at once.
    void ChoosePinReport(const QString& path);

    // UF_MainDrop.cpp: files dropped on the window.
public:
    // Reads a dropped file as if it had been chosen in the box it belongs to; target is
    // the widget it was dropped on (a TLB file goes into the table under it).
    void OpenDroppedFile(const QString& path, const QWidget* target);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Reads a TLB file into the net or the QSF table, as "Загрузить таблицу из TLB файла".
    void LoadTableFileInto(bool qsf, const QString& path);
    // Lists path in the netlist or QSF box and reads it, as a choice in its dialog does.
    void ChooseNetListPath(const QString& path);
    void ChooseQsfPath(const QString& path, pinsync::QsfPathReader reader);

    // UF_MainGuide.cpp: what helps a newcomer along: the tool tips, the hints in the log,
    // where the dialogs open, the example files at a first start, the files named on the
    // command line.
public:
    // The folder of the example files (pinsync::kExampleFiles), or empty; tests replace it.
    using ExamplesSource = QString (*)();
    static void SetExamplesSource(ExamplesSource source) noexcept { s_examples = source; }
    // Reads the files of the command line as if chosen in their boxes, the designator first.
    void OpenStartFiles(const pinsync::StartFiles& files);

private:
    static ExamplesSource s_examples;
    void ConnectGuide();
    void SetToolTips();
    // At a first start (no options.ini): the example files join the path boxes' histories
    // and the tables will share their height.
    void WelcomeAtFirstStart();
    // After a netlist was read: with "DesNameFpga:" empty, how many parts it took.
    void HintAfterNetListRead();
    // "DesNameFpga:" or "Eq" changed after a netlist was read: press "Load", once.
    void OfferNetListReload();
    // False, with a hint in the log, while neither table is ticked for the find.
    bool FindTablesChosen();
    // Where the "..." dialog of an empty path box opens (FileDialogs.h: DialogStartFolder).
    QString DialogStartFolder() const;
    // The open dialog of a path box: it opens in the folder of the box's file (folderOf its
    // text) or, with the box empty, in DialogStartFolder(); nothing when the user cancels.
    std::optional<pinsync::FileChoice> AskPathBoxFile(const QComboBox& box,
                                                      const QString& dialogName,
                                                      const QString& filter, int filterIndex,
                                                      QString (*folderOf)(const QString&));
    bool m_netListRead = false;
    bool m_reloadOffered = false;
    // At a first start the tables share their height once the window is on screen.
    bool m_shareTablesHeight = false;

protected:
    void showEvent(QShowEvent* event) override;

    // UF_MainUndo.cpp: undo and redo of the commands that change the tables.
public slots:
    void A_UndoClick();
    void A_RedoClick();

public:
    pinsync::TableHistory& History() noexcept { return m_workspace->History(); }

private:
    void ConnectUndoCommands();
    void RetranslateUndoTips();

    // UF_MainLanguage.cpp: the language of the captions and the "О программе" box.
public slots:
    void CB_LanguageChange(int index);
    void B_AboutClick();

public:
    // Shows every window in language and selects it in CB_Language (kept in options.ini).
    void SetLanguage(pinsync::Language language);
    // The language CB_Language shows.
    pinsync::Language ChosenLanguage() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void ConnectLanguageCommands();

public:
    // options.ini: LoadOptions runs once in the constructor and never fails (whatever the
    // file lacks keeps the layout's default); SaveOptions runs when the window closes and
    // throws "Unable to write to ..." at the first entry it cannot write.
    void LoadOptions();
    void SaveOptions();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class LogReport;
    class MessageReport;

    void BuildControls();
    QWidget* BuildTopPanel();
    QWidget* BuildNetPanel();
    QWidget* BuildQsfPanel();
    QWidget* BuildFindBar();
    void BuildPopupMenu();
    // The path labels share the widest one's width and the path boxes end together.
    void FitPathRows();
    // Every caption, tool tip and title in the current language, the controls fitted to them.
    void RetranslateUi();
    void ConnectCommands();
    void PlaceNameLabel(QGroupBox* box, QLabel* label, int designX);
    void SetNameLabel(QLabel* label, const QString& text);
    // The table the popup menu acts on and its view (the net table unless it names the QSF
    // table).
    bool PopupOnQsf() const noexcept { return m_popupTable == PopupTarget::QsfTable; }
    pinsync::TableSide PopupSide() const noexcept
    {
        return PopupOnQsf() ? pinsync::TableSide::Qsf : pinsync::TableSide::Net;
    }
    // The workspace's signals: the views refresh, the captions show.
    void ConnectWorkspace();
    void ShowCaptions();
    void ApplyWindowPlacement(int left, int top, int width, int height);
    void SetPanel4Height(int height);
    int Panel4Height() const;
    void AddPathToHistory(QComboBox* box, const QString& path);

    QString m_packageVariantsPath; // the file CB_PackageVariant lists the packages of
    PopupTarget m_popupTable = PopupTarget::NetTable;
    pinsync::IniFile m_options;
    std::unique_ptr<LogReport> m_logReport;
    std::unique_ptr<MessageReport> m_messageReport;
    std::unique_ptr<pinsync::Workspace> m_workspace;
    ErrorReport m_report = ErrorReport::MessageBox;
    int m_panel4Height = 100;
    // The filter entry each open dialog had when it last closed, as it opens next time.
    int m_netListFilterIndex = 1;
    int m_qsfFilterIndex = 1;
    pinsync::PinTableModel* m_netModel = nullptr;
    pinsync::PinTableModel* m_qsfModel = nullptr;
    // The spacer at the end of each path row and the button before it.
    std::vector<std::pair<QSpacerItem*, QPushButton*>> m_pathRowEnds;

public:
    // The controls, named as their objectName.
    QWidget* Panel1 = nullptr;
    QLabel* L_PathNetList = nullptr;
    QComboBox* CB_PathNetList = nullptr;
    QPushButton* B_PathNetList = nullptr;
    QPushButton* B_LoadNetList = nullptr;
    QLabel* L_PathQSF = nullptr;
    QComboBox* CB_PathQSF = nullptr;
    QPushButton* B_PathQSF = nullptr;
    QPushButton* L_Load_QSFFille = nullptr;
    QLabel* LL_DesNameFpga = nullptr;
    QLineEdit* LE_DesNameFpga = nullptr;
    QCheckBox* CH_Equal_DesName = nullptr;
    QLabel* LL_SignalName = nullptr;
    QLineEdit* LE_SignalName = nullptr;
    QCheckBox* CH_BezPovtoreniy = nullptr;
    QCheckBox* CH_Bus = nullptr;
    QCheckBox* CH_DeletesSubStrings = nullptr;
    QCheckBox* CH_DelDiffinBDF = nullptr;
    QCheckBox* CH_WithConnects = nullptr;
    QCheckBox* CH_AnyTypePin = nullptr;
    QCheckBox* CH_DeleteSubStringWhenLoad = nullptr;
    QCheckBox* CH_Delete_Skobki = nullptr;
    QCheckBox* CH_RenameEverywhere = nullptr;
    QCheckBox* CH_StripSheetPath = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* B_DeleteInBDFStrings = nullptr;
    QPushButton* B_ClearNetTable = nullptr;
    QPushButton* B_OpenCurDirectory = nullptr;
    QPushButton* B_ChechDuplicateSignalToOneDevice = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QLabel* LL_AddPinName = nullptr;
    QLineEdit* LE_AddPinName = nullptr;
    QCheckBox* CH_AddPinName = nullptr;
    QWidget* Panel_PinReport = nullptr;
    QLabel* L_PathPinReport = nullptr;
    QComboBox* CB_PathPinReport = nullptr;
    QPushButton* B_PathPinReport = nullptr;
    QLabel* L_PackageVariant = nullptr;
    QComboBox* CB_PackageVariant = nullptr;
    QPushButton* B_CheckSwaps = nullptr;
    QComboBox* CB_Language = nullptr;
    QPushButton* B_About = nullptr;

    QSplitter* Splitter1 = nullptr;
    QWidget* Panel5 = nullptr;
    QSplitter* Splitter2 = nullptr;
    QWidget* Panel2 = nullptr;
    QGroupBox* GB_AltiumPins = nullptr;
    QLabel* L_NameNetTableFile = nullptr;
    pinsync::PinTableView* SG_Pins = nullptr;
    QWidget* Panel6 = nullptr;
    QLabel* LT_CountNets = nullptr;
    QLabel* L_CountNets = nullptr;
    QCheckBox* CH_NetFind = nullptr;
    QCheckBox* CH_QSF_Find = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* E_Find = nullptr;
    QPushButton* B_Find = nullptr;
    QPushButton* B_FindMoveDown = nullptr;
    QPushButton* B_FindMove = nullptr;
    QWidget* Panel4 = nullptr;
    QGroupBox* GB_QSF = nullptr;
    QLabel* L_NameQSFTabelFile = nullptr;
    pinsync::PinTableView* SG_QSF_Pins = nullptr;
    QWidget* Panel3 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    QMenu* PM_QSF_File = nullptr;
    QAction* BDFFile1 = nullptr;
    QAction* IM_DeleteRow = nullptr;
    QAction* IM_SaveTables = nullptr;
    QAction* IM_LoadTables = nullptr;
    QAction* MI_SaveInClibrd = nullptr;
    QAction* MI_LoadFormClibrd = nullptr;
    QMenu* N2 = nullptr;
    QAction* MI_Type_Input = nullptr;
    QAction* MI_Type_Output = nullptr;
    QAction* MI_Type_Bidir = nullptr;
    QAction* Non1 = nullptr;
    QAction* A_Undo = nullptr;
    QAction* A_Redo = nullptr;
};

extern TF_Main* F_Main;

// Creates the program's windows in their order: F_Main, F_BDF_File, F_DeltesSubStrings,
// Form2; the three secondary windows stay hidden. destroyForms() deletes them again (the
// application does so when it quits; tests create and destroy them several times).
void createForms();
void destroyForms();
