// Undo and redo of the commands that change the tables: every such command is one step
// that leads back to the tables (and their captions) as they were before it and forward
// again, through the window's actions, their keys and the tables' popup menu.
#include "PinTableView.h"
#include "UF_Swaps.h"
#include "WindowTestSupport.h"
#include "workspace/TableUndo.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <vector>

namespace pinsync::test {
namespace {

// What the user sees of the tables: both views' cells, the file names over them, the net
// count, and the I/O standards read with the QSF table.
struct TablesShown {
    Rows net;
    Rows qsf;
    QStringList captions;
    IoStandards ioStandards;
};

// Takes a copy by value, so a snapshot made before a command stays as it was while the tables
// change. The cells are read from the views and the captions from the labels, so a step that
// restored the data but left the window stale would show up as a difference.
TablesShown Shown()
{
    return {ViewRows(F_Main->SG_Pins), ViewRows(F_Main->SG_QSF_Pins),
            QStringList{F_Main->L_NameNetTableFile->text(), F_Main->L_CountNets->text(),
                        F_Main->L_NameQSFTabelFile->text()},
            F_Main->QsfIoStandards()};
}

// Uses EXPECT throughout, so one call reports every part that differs and the caller carries on.
// The text in when joins the failure message and tells the undone state from the redone one.
void ExpectShown(const TablesShown& expected, const char* when)
{
    SCOPED_TRACE(when);
    const TablesShown shown = Shown();
    EXPECT_EQ(shown.net, expected.net);
    EXPECT_EQ(shown.qsf, expected.qsf);
    EXPECT_EQ(shown.captions, expected.captions);
    EXPECT_EQ(shown.ioStandards, expected.ioStandards);
}

// The window's own stack, not a copy: clearing it here also takes the steps away from A_Undo and
// A_Redo.
QUndoStack& Stack()
{
    return F_Main->History().Stack();
}

// Pins R8 and B5 also occur in kQsfRows under other names (clk against CLK, LED[0] against DATA),
// while C3 does not. The correspondence and the renaming cases must change a cell, so keep such
// differences when editing these rows.
const Rows kNetRows = {{"1", "clk", "DD1", "R8", "", "", ""},
                       {"2", "LED[0]", "DD1", "B5", "", "", "Output"},
                       {"3", "RESET", "DD1", "C3", "", "", ""}};
// LED[0] is the one row that already has the type Input; the case that writes a type over the same
// type depends on it.
const Rows kQsfRows = {
    {"1", "R8", "CLK", "", ""}, {"2", "A15", "LED[0]", "", "Input"}, {"3", "B5", "DATA", "", ""}};

class UndoCommands : public TableWindowTest {
protected:
    // Both tables filled without a command, nothing to undo.
    static void FillBoth()
    {
        FillTable(F_Main->NetTable(), kNetRows);
        FillTable(F_Main->QsfTable(), kQsfRows);
        Stack().clear();
    }

    // The QSF path box names the fixture's copy; no reader runs.
    void SetQsfPath(const QString& fixture)
    {
        // Blocks the combo box's signals until the end of this method, so setting the path does
        // not run the slots connected to the box.
        const QSignalBlocker blocker(F_Main->CB_PathQSF);
        F_Main->CB_PathQSF->setEditText(Scratch(fixture));
    }

    void AnswerDialogs(const QString& path, int filterIndex)
    {
        // The hook is called after this method has returned, when a command asks for a file, so
        // the path and the index are captured by copy. The optional it returns holds a choice each
        // time, so the dialog is never answered as cancelled.
        SetOpenFileHook([path, filterIndex](QWidget*, const FileDialogRequest&) {
            return std::optional<FileChoice>(FileChoice{path, filterIndex});
        });
    }
};

TEST_F(UndoCommands, TheActionsAreInTheWindowAndThePopupMenuWithTheirKeys)
{
    struct Case {
        QAction* action;
        const char* name;
        const char* caption;
        QKeySequence::StandardKey keys;
    };
    for (const Case& c : {Case{F_Main->A_Undo, "A_Undo", "Отменить", QKeySequence::Undo},
                          Case{F_Main->A_Redo, "A_Redo", "Повторить", QKeySequence::Redo}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.action, nullptr);
        // Finds the action by its object name among the window's descendants, so the name has to
        // be set and the window has to own the action.
        EXPECT_EQ(F_Main->findChild<QAction*>(QString::fromLatin1(c.name)), c.action);
        EXPECT_EQ(c.action->text(), QString::fromUtf8(c.caption));
        // The system's keys, first; redo takes Ctrl+Y as well (NewcomerTest).
        const QList<QKeySequence> system = QKeySequence::keyBindings(c.keys);
        // Compares only the leading part of the list, which lets an action have further keys after
        // the system's own. Where the platform defines no binding, both sides are empty and this
        // passes, which is why the next check asks for at least one key.
        EXPECT_EQ(c.action->shortcuts().mid(0, system.size()), system);
        EXPECT_FALSE(c.action->shortcuts().isEmpty());
        // A shortcut works only if its action has been added to a widget; being a child of the
        // window is not enough.
        EXPECT_TRUE(F_Main->actions().contains(c.action)) << "its keys work in the whole window";
        EXPECT_TRUE(F_Main->PM_QSF_File->actions().contains(c.action));
        EXPECT_FALSE(c.action->isEnabled()) << "nothing to undo or redo at the start";
    }
    // A QUndoStack has the limit 0, meaning unlimited, until one is set, so this also catches a
    // window that does not set it.
    EXPECT_EQ(Stack().undoLimit(), TableHistory::kUndoLimit);
}

// Each command that changes the tables, started as the user starts it: one step, whose undo
// shows the tables as they were before the command and whose redo shows them as after it,
// twice over.
TEST_F(UndoCommands, EachTableCommandIsOneStepBackAndForth)
{
    struct Case {
        const char* what;
        std::function<void()> prepare; // without commands
        std::function<void()> command;
    };
    // Builds the command now and runs it later in the loop, so view and item are captured by copy.
    // A message box during the menu command counts as a failure.
    const auto choose = [](PinTableView* view, QAction* item) {
        return [view, item] {
            const auto boxes = ChooseFromPopup(view, item);
            // The streamed text is evaluated only when the expectation fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
        };
    };
    const auto click = [](QPushButton* button) {
        return [button] { QTest::mouseClick(button, Qt::LeftButton); };
    };
    // Returns a prepare step and does not run it. The raw pointer may be captured because the
    // callers pass string literals, which live as long as the program.
    const auto loadQsf = [this](const char* fixture) {
        return [this, fixture] {
            FillBoth();
            SetQsfPath(QString::fromLatin1(fixture));
        };
    };
    // The cases run in this order in one window, and what they type into its boxes stays for the
    // later ones: U1, once written, is still there afterwards. Each case therefore sets the tables
    // and paths that it relies on.
    const std::vector<Case> cases = {
        {"Удалить строки",
         [] {
             FillBoth();
             SelectTableCells(F_Main->SG_QSF_Pins, 2, 1, 3, 4);
         },
         choose(F_Main->SG_QSF_Pins, F_Main->IM_DeleteRow)},
        {"Задать тип пина on the QSF table",
         [] {
             FillBoth();
             SelectTableCells(F_Main->SG_QSF_Pins, 1, 2, 4, 2);
         },
         choose(F_Main->SG_QSF_Pins, F_Main->MI_Type_Bidir)},
        {"the pin-type key o in the net table",
         [] {
             FillBoth();
             // More than one cell is selected, yet the single key press has to be recorded as one
             // step.
             SelectTableCells(F_Main->SG_Pins, 1, 1, 2, 1);
         },
         [] {
             F_Main->SG_Pins->setFocus();
             QTest::keyClick(F_Main->SG_Pins, 'o');
         }},
        {"Вставить из буфера обмена",
         [] {
             FillBoth();
             // Two lines of two cells each, separated by a tab and ended by CR LF; both rows have
             // to arrive as one step.
             QGuiApplication::clipboard()->setText(QStringLiteral("N1\tnew_sig\r\nN2\tother\r\n"));
         },
         choose(F_Main->SG_QSF_Pins, F_Main->MI_LoadFormClibrd)},
        {"a TLB file loaded into the net table",
         [this] {
             FillBoth();
             AnswerDialogs(Scratch(QStringLiteral("tlb/qsf_table_two_rows.tlb")), 1);
         },
         choose(F_Main->SG_Pins, F_Main->IM_LoadTables)},
        {"the correspondence", FillBoth, click(F_Main->Button1)},
        {"the renaming", FillBoth, click(F_Main->Button6)},
        {"Clear NetTable", FillBoth, click(F_Main->B_ClearNetTable)},
        {"a netlist by Load",
         [this] {
             FillBoth();
             F_Main->CB_PathNetList->setEditText(Scratch(QStringLiteral("board/board.net")));
             F_Main->LE_DesNameFpga->setText(QStringLiteral("U1"));
         },
         click(F_Main->B_LoadNetList)},
        {"a QSF file by Load", loadQsf("qsf/two_locations_crlf.qsf"),
         click(F_Main->L_Load_QSFFille)},
        {"a QSF file read with Delete Skobki [ ]",
         [&] {
             // The second pair of parentheses runs the prepare step that loadQsf has just built.
             // The capture by reference is sound because loadQsf outlives the loop that calls this
             // lambda.
             loadQsf("qsf/two_locations_crlf.qsf")();
             F_Main->CH_Delete_Skobki->setChecked(true);
         },
         click(F_Main->L_Load_QSFFille)},
        {"an XDC file", loadQsf("xdc/board.xdc"), click(F_Main->L_Load_QSFFille)},
        {"an LPF file", loadQsf("lpf/board.lpf"), click(F_Main->L_Load_QSFFille)},
        {"a PCF file", loadQsf("pcf/board.pcf"), click(F_Main->L_Load_QSFFille)},
        {"a CST file", loadQsf("cst/board.cst"), click(F_Main->L_Load_QSFFille)},
        {"a PDC file", loadQsf("pdc/board.pdc"), click(F_Main->L_Load_QSFFille)},
        {"a BDF file", loadQsf("bdf/pin_and_labelled_connector.bdf"),
         click(F_Main->L_Load_QSFFille)},
        {"a BSF file", loadQsf("bdf/biossd.bsf"), click(F_Main->L_Load_QSFFille)},
        {"a QSF file chosen in the dialog",
         [this] {
             FillBoth();
             AnswerDialogs(Scratch(QStringLiteral("board/top.qsf")), 1);
         },
         click(F_Main->B_PathQSF)},
        {"the full automation, both tables in one step",
         [this] {
             FillBoth();
             F_Main->LE_DesNameFpga->setText(QStringLiteral("U1"));
             F_Main->CB_PathNetList->addItem(Scratch(QStringLiteral("board/board.net")));
             F_Main->CB_PathQSF->addItem(Scratch(QStringLiteral("board/top.qsf")));
         },
         click(F_Main->Button3)},
        {"Проверить свопы, which runs the correspondence first",
         [this] {
             // This case starts from loaded files instead of FillBoth. The two loads are commands
             // and record steps of their own, so the stack is cleared once they are done and only
             // the check is counted.
             F_Main->LE_DesNameFpga->setText(QStringLiteral("U1"));
             F_Main->CB_PathNetList->setEditText(Scratch(QStringLiteral("swapreview/board.net")));
             F_Main->B_LoadNetList->click();
             F_Main->CB_PathQSF->setEditText(Scratch(QStringLiteral("swapreview/top.qsf")));
             F_Main->L_Load_QSFFille->click();
             F_Main->CB_PathPinReport->setEditText(
                 Scratch(QStringLiteral("pinreport/qfp_numbered_banks.pin")));
             Stack().clear();
         },
         click(F_Main->B_CheckSwaps)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        // The clear comes after prepare, so that whatever prepare recorded is not counted as the
        // command's step.
        Stack().clear();
        const TablesShown before = Shown();
        const auto boxes = CloseMessageBoxes(c.command);
        // A failed ASSERT leaves the whole test, so the cases after this one do not run.
        ASSERT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
        const TablesShown after = Shown();
        // At least one table's cells must differ; a changed caption alone is not enough. Without
        // this, a command that did nothing would give equal snapshots and the undo checks below
        // would prove nothing.
        ASSERT_TRUE(after.net != before.net || after.qsf != before.qsf) << "the command changed";
        EXPECT_EQ(Stack().count(), 1);
        EXPECT_TRUE(F_Main->A_Undo->isEnabled());
        EXPECT_FALSE(F_Main->A_Redo->isEnabled());

        // With one step on the stack, undo moves its index from 1 to 0 and redo moves it back to
        // 1, which is why undo is disabled in between. The second round shows that a redone step
        // can still be undone in full.
        for (int round = 0; round < 2; ++round) {
            F_Main->A_Undo->trigger();
            ExpectShown(before, "undone");
            EXPECT_FALSE(F_Main->A_Undo->isEnabled());
            EXPECT_TRUE(F_Main->A_Redo->isEnabled());
            F_Main->A_Redo->trigger();
            ExpectShown(after, "redone");
        }
        EXPECT_EQ(Stack().count(), 1) << "undo and redo record nothing";
        // Restores what would carry over into the next case: the check box would alter how later
        // QSF files are read, and the swaps window would stay open. Its pointer is tested because
        // most cases run without that window.
        F_Main->CH_Delete_Skobki->setChecked(false);
        if (F_Swaps != nullptr)
            F_Swaps->hide();
    }
}

// Commands that leave the cells as they were add no step, and change nothing that undo
// would take back.
TEST_F(UndoCommands, CommandsThatChangeNoCellAddNoStep)
{
    struct Case {
        const char* what;
        std::function<void()> prepare; // without commands
        std::function<void()> command;
    };
    const auto nothing = [] {};
    // The tables are filled once, before the loop, and the cases share them. The case that empties
    // the net table stands last because any case after it would find no nets.
    const std::vector<Case> cases = {
        {"find", nothing, [] { F_Main->B_FindMoveDown->click(); }},
        {"copy", nothing, [] { ChooseFromPopup(F_Main->SG_QSF_Pins, F_Main->MI_SaveInClibrd); }},
        {"save a TLB file", nothing,
         [] { ChooseFromPopup(F_Main->SG_QSF_Pins, F_Main->IM_SaveTables); }},
        {"the duplicate check", nothing,
         [] { F_Main->B_ChechDuplicateSignalToOneDevice->click(); }},
        {"a type written over the same type",
         [] { SelectTableCells(F_Main->SG_QSF_Pins, 2, 1, 2, 1); },
         [] { ChooseFromPopup(F_Main->SG_QSF_Pins, F_Main->MI_Type_Input); }},
        {"Clear NetTable on an empty table",
         [] {
             F_Main->NetTable().ClearGrid();
             // The grid is emptied directly, not by a command, and the views are refreshed before
             // the loop takes its snapshot, so that "before" already shows the empty table.
             F_Main->RefreshTables();
         },
         [] { F_Main->B_ClearNetTable->click(); }},
    };
    FillBoth();
    F_Main->E_Find->setText(QStringLiteral("LED"));
    F_Main->CH_NetFind->setChecked(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        const TablesShown before = Shown();
        // The returned boxes are ignored on purpose: here a command may show a message, as long as
        // it leaves the tables alone.
        CloseMessageBoxes(c.command);
        ExpectShown(before, "after the command");
        // The stack is not cleared between cases, so a step added by one of them would make this
        // fail for the following ones too.
        EXPECT_EQ(Stack().count(), 0);
        EXPECT_FALSE(F_Main->A_Undo->isEnabled());
    }
}

// A command after an undo takes the place of the undone step; the keys and the popup menu
// reach the same actions.
TEST_F(UndoCommands, ANewCommandDropsTheUndoneStepsAndTheKeysWork)
{
    FillBoth();
    const TablesShown start = Shown();
    SelectTableCells(F_Main->SG_Pins, 1, 1, 1, 1);
    F_Main->SG_Pins->setFocus();
    QTest::keyClick(F_Main->SG_Pins, 'i');
    const TablesShown typed = Shown();
    QTest::mouseClick(F_Main->B_ClearNetTable, Qt::LeftButton);
    ASSERT_EQ(Stack().count(), 2);

    F_Main->activateWindow();
    // Shortcuts are delivered only in the active window, so the key checks below would mean
    // nothing if activation failed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(F_Main));
    F_Main->SG_Pins->setFocus();
    QTest::keySequence(F_Main->SG_Pins, QKeySequence(QKeySequence::Undo));
    ExpectShown(typed, "undone by the key");
    QTest::keySequence(F_Main->SG_Pins, QKeySequence(QKeySequence::Redo));
    // A cleared net table still shows two rows, fewer than the three nets it was filled with, so
    // the size tells the redone clear from the undone one.
    EXPECT_EQ(ViewRows(F_Main->SG_Pins).size(), 2u) << "redone by the key";
    F_Main->A_Undo->trigger();

    SelectTableCells(F_Main->SG_QSF_Pins, 1, 1, 1, 1);
    EXPECT_TRUE(ChooseFromPopup(F_Main->SG_QSF_Pins, F_Main->IM_DeleteRow).empty());
    // Still two: after the undo the typed pin type remained at index 1, and the deletion replaced
    // the undone clear instead of becoming a third step.
    EXPECT_EQ(Stack().count(), 2);
    EXPECT_FALSE(F_Main->A_Redo->isEnabled()) << "the cleared net table cannot come back";
    // The deletion was made in the QSF table but is undone from the net table's menu, and the next
    // undo is the other way round: both views share one history.
    EXPECT_TRUE(ChooseFromPopup(F_Main->SG_Pins, F_Main->A_Undo).empty());
    ExpectShown(typed, "the blanked row undone from the menu");
    EXPECT_TRUE(ChooseFromPopup(F_Main->SG_QSF_Pins, F_Main->A_Undo).empty());
    ExpectShown(start, "the key's type undone from the menu");
}

// The stack keeps the last kUndoLimit steps: the oldest go, the newest all come back.
TEST_F(UndoCommands, TheStackKeepsTheNewestStepsUpToItsLimit)
{
    FillBoth();
    SelectTableCells(F_Main->SG_Pins, 3, 1, 3, 1);
    F_Main->SG_Pins->setFocus();
    const int commands = TableHistory::kUndoLimit + 5;
    std::vector<TablesShown> shown;
    for (int i = 0; i < commands; ++i) {
        // The two keys alternate so that each press changes the cell; writing the same type again
        // would add no step and the count would fall short.
        QTest::keyClick(F_Main->SG_Pins, i % 2 == 0 ? 'i' : 'b');
        shown.push_back(Shown());
    }
    EXPECT_EQ(Stack().count(), TableHistory::kUndoLimit);
    for (int i = 0; i < TableHistory::kUndoLimit; ++i)
        F_Main->A_Undo->trigger();
    EXPECT_FALSE(F_Main->A_Undo->isEnabled());
    // shown[i] is the state after command i, counted from 0. Five commands more than the limit
    // push out commands 0 to 4, so undoing all that are kept ends just before command 5, which is
    // shown[4].
    ExpectShown(shown[4], "back to the state after the oldest kept command's predecessor");
}

} // namespace
} // namespace pinsync::test
