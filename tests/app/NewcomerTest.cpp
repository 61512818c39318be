// What a first-time user meets: a tool tip on every control of every window in both
// languages, the hints in the log where a first try stalls, the redo keys, where the "..."
// dialogs open, the example files at a first start and on the command line, the tables'
// shared height, the strings-to-delete window's purpose and close button.
#include "PinTableView.h"
#include "StartFiles.h"
#include "SwapsModels.h"
#include "UF_AddToPinName.h"
#include "UF_Create_BDF_File.h"
#include "UF_DeleteStringsInBDF.h"
#include "UF_Package.h"
#include "UF_Swaps.h"
#include "WindowSupport.h"
#include "WindowTestSupport.h"
#include "settings/FilePlaces.h"

#include "core/PinTable.h"
#include "pictures/PackageLayout.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>

#include <cstdlib>
#include <map>
#include <string>

namespace pinsync::test {
namespace {

// True as soon as one character lies in U+0400 to U+04FF, so a single Russian letter left in an
// English tip is enough to fail a test. Empty text gives false, which is why callers check for
// emptiness separately.
bool HasCyrillic(const QString& text)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

// A widget the user works with or reads: everything but the panels and splitters that
// only hold others, and Qt's own unnamed parts.
bool IsControl(const QWidget* widget)
{
    // qobject_cast also matches subclasses and gives null for the rest, so a table derived from
    // QAbstractItemView counts without being listed here. A new kind of control outside these
    // classes would escape the tool tip test until it is added.
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget)
           || qobject_cast<const QLineEdit*>(widget)
           || qobject_cast<const QAbstractItemView*>(widget)
           || qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QLabel*>(widget)
           || qobject_cast<const QGroupBox*>(widget) || qobject_cast<const QTabWidget*>(widget)
           || qobject_cast<const QGraphicsView*>(widget);
}

// A part Qt builds inside one of its own widgets (the scroll buttons of a tab bar).
bool InsideQtPart(const QWidget* widget, const QWidget* window)
{
    // The climb starts at the parent and stops at the window, so neither the widget's own name nor
    // the window's is looked at; ToolTips() tests the widget's own name itself.
    for (const QWidget* parent = widget->parentWidget(); parent != nullptr && parent != window;
         parent = parent->parentWidget()) {
        if (parent->objectName().startsWith(QLatin1String("qt_")))
            return true;
    }
    return false;
}

// Every named control and named action of every window, with its tool tip: "" when it has
// none of its own (an action's tip defaults to its caption).
std::map<std::string, QString> ToolTips()
{
    // Keyed "window.control", for example "F_Main.A_Redo", so equal names in two windows stay
    // apart. The keys do not depend on the language, which lets a test compare the walk of one
    // language with the walk of another. The forms must exist, so Start() comes first.
    std::map<std::string, QString> tips;
    const QList<QWidget*> windows = {F_Main, F_Swaps, F_Package, F_BDF_File, F_DeltesSubStrings,
                                     Form2};
    for (QWidget* window : windows) {
        const std::string prefix = window->objectName().toStdString() + ".";
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            const QString name = widget->objectName();
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !IsControl(widget)
                || InsideQtPart(widget, window))
                continue;
            // Two widgets of one name in the same window share a key, and the one visited later
            // replaces the earlier tip.
            tips[prefix + name.toStdString()] = widget->toolTip();
        }
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->objectName().isEmpty())
                continue;
            // A caption may carry its keys after a tab; the part before the tab is what the tip is
            // compared with. "Redo" with the tip "Redo" is recorded as an empty tip, and the test
            // then reports it as missing.
            const QString caption = action->text().section(u'\t', 0, 0);
            tips[prefix + action->objectName().toStdString()] =
                action->toolTip() == caption ? QString() : action->toolTip();
        }
    }
    return tips;
}

// Fixture for the tests that need the real windows. It adds to WindowTest a reader for the log and
// the undoing of two settings that belong to the whole process; tests of plain functions below use
// TEST and do without it.
class Newcomer : public WindowTest {
protected:
    void TearDown() override
    {
        // The examples source is static and the current folder belongs to the process, so either
        // would carry over into the next test if a test left it changed. Both are put back before
        // the base class takes its own things down.
        TF_Main::SetExamplesSource([] { return QString(); });
        QDir::setCurrent(m_startFolder);
        WindowTest::TearDown();
    }

    // The whole log since it was last cleared, so counts of a hint add up over a test unless Memo1
    // is cleared in between.
    QString Log() const { return F_Main->Memo1->toPlainText(); }

    // Initialised when the fixture is constructed, before the test body runs, so it holds the
    // folder from before any QDir::setCurrent in the test.
    QString m_startFolder = QDir::currentPath();
};

TEST_F(Newcomer, EveryNamedControlOfEveryWindowHasATipInBothLanguages)
{
    Start();
    // Start() is expected to come up in Russian; this first walk is the reference for both later
    // ones.
    const std::map<std::string, QString> russian = ToolTips();
    // The walk finds the controls of each window, the menu items among them.
    for (const char* control :
         {"F_Main.CH_BezPovtoreniy", "F_Main.CH_Equal_DesName", "F_Main.CH_AnyTypePin",
          "F_Main.B_PackageView", "F_Main.IM_SaveTables", "F_Main.A_Redo", "F_Swaps.SG_Swaps",
          "F_Package.B_PackageFit", "F_BDF_File.N1", "F_DeltesSubStrings.B_Close", "Form2.Memo"})
        EXPECT_EQ(russian.count(control), 1u) << control;
    // An empty map would pass this loop without a single check; the names looked up above rule
    // that out.
    for (const auto& [where, tip] : russian) {
        SCOPED_TRACE(where);
        EXPECT_FALSE(tip.isEmpty()) << "no tool tip";
        EXPECT_TRUE(HasCyrillic(tip)) << tip.toStdString();
    }
    EXPECT_TRUE(
        russian.at("F_Main.CH_BezPovtoreniy").contains(QStringLiteral("одна строка на цепь")));

    F_Main->CB_Language->setCurrentIndex(1);
    const std::map<std::string, QString> english = ToolTips();
    // The same controls must turn up in both languages. The size is asserted first because a walk
    // that lost some entries would still pass the loop below.
    ASSERT_EQ(english.size(), russian.size());
    for (const auto& [where, tip] : english) {
        SCOPED_TRACE(where);
        EXPECT_FALSE(tip.isEmpty()) << "no tool tip";
        EXPECT_FALSE(HasCyrillic(tip)) << tip.toStdString();
    }
    EXPECT_TRUE(english.at("F_Main.CH_Equal_DesName").contains(QStringLiteral("exactly")));

    // Back in Russian, the tips are the Russian ones again.
    F_Main->CB_Language->setCurrentIndex(0);
    // Map equality compares keys and texts alike, so one tip left in English after switching back
    // fails here.
    EXPECT_EQ(ToolTips(), russian);
}

TEST_F(Newcomer, ANetlistOfEveryPartSaysHowManyAndThatTheDesignatorChoosesOne)
{
    const QString net = Scratch(QStringLiteral("swapreview/board.net"));
    Start();
    // The tip of this box speaks of one row per net; it is cleared before the read so that the
    // table can hold the pins of every part.
    F_Main->CH_BezPovtoreniy->setChecked(false);
    F_Main->CB_PathNetList->setEditText(net);
    F_Main->B_LoadNetList->click();
    // Ten parts: C1, C2, C3, J1, J2, R1, R2, SW1, U1, X1.
    EXPECT_TRUE(Log().contains(QStringLiteral("«DesNameFpga:» пусто: в таблице выводы всех "
                                              "компонентов платы, их 10 (")))
        << Log().toStdString();
    // The list of names in brackets is cut short with an ellipsis, so the count of 10 is what
    // tells the user the full extent.
    EXPECT_TRUE(Log().contains(QStringLiteral(", …).")));

    // With the designator given, nothing to say.
    F_Main->Memo1->clear();
    F_Main->LE_DesNameFpga->setText(QStringLiteral("U1"));
    F_Main->B_LoadNetList->click();
    // A table with nothing read has two rows, so more than two proves the read took place. Without
    // this, a failed read would also leave the log free of the hint.
    EXPECT_GT(F_Main->NetTable().RowCount(), 2);
    EXPECT_FALSE(Log().contains(QStringLiteral("DesNameFpga"))) << Log().toStdString();
}

TEST_F(Newcomer, ChangingTheDesignatorAfterAReadOffersTheReloadOnce)
{
    const QString net = Scratch(QStringLiteral("swapreview/board.net"));
    Start();
    // This part of the message is searched for throughout. The log is not cleared in this test, so
    // the expected counts of 0, 1 and 2 are running totals.
    const QString offer = QStringLiteral("изменены после чтения списка цепей: нажмите «Load»");
    // Before any netlist was read there is nothing to reload.
    QTest::keyClicks(F_Main->LE_DesNameFpga, QStringLiteral("U"));
    F_Main->CH_Equal_DesName->click();
    EXPECT_FALSE(Log().contains(offer));

    F_Main->CB_PathNetList->setEditText(net);
    F_Main->B_LoadNetList->click();
    // Key clicks make a QLineEdit report an edit by the user, while setText() further down does
    // not; the test rests on that difference. The text goes from "U" to "U1" to "U10", then the
    // box is toggled: three changes, one offer.
    QTest::keyClicks(F_Main->LE_DesNameFpga, QStringLiteral("1"));
    QTest::keyClicks(F_Main->LE_DesNameFpga, QStringLiteral("0"));
    F_Main->CH_Equal_DesName->click();
    EXPECT_EQ(Log().count(offer), 1) << Log().toStdString();
    // The program's own changes say nothing; after the next read the next change does.
    F_Main->LE_DesNameFpga->setText(QStringLiteral("U1"));
    F_Main->B_LoadNetList->click();
    // Neither setText() nor the read itself adds an offer. The read does arm it again, so the next
    // click on the box brings the total to 2.
    EXPECT_EQ(Log().count(offer), 1);
    F_Main->CH_Equal_DesName->click();
    EXPECT_EQ(Log().count(offer), 2);
}

TEST_F(Newcomer, FindWithNoTableTickedSaysToTickOne)
{
    Start();
    const QString hint = QStringLiteral("Поиск: отметьте, где искать");
    F_Main->E_Find->setText(QStringLiteral("CLK"));
    // The three buttons are tried in turn, each with a cleared log, so that a hint given by one
    // cannot pass for that of the next.
    for (QPushButton* button : {F_Main->B_Find, F_Main->B_FindMoveDown, F_Main->B_FindMove}) {
        SCOPED_TRACE(button->objectName().toStdString());
        F_Main->Memo1->clear();
        F_Main->CH_NetFind->setChecked(false);
        F_Main->CH_QSF_Find->setChecked(false);
        // CloseMessageBoxes() runs the click and returns the boxes it had to close; an empty
        // result means the hint went to the log and interrupted nobody.
        EXPECT_TRUE(CloseMessageBoxes([button] { button->click(); }).empty());
        EXPECT_EQ(Log().count(hint), 1) << Log().toStdString();
        F_Main->CH_QSF_Find->setChecked(true);
        // With a table ticked the search really runs. A box it may raise is closed and not judged;
        // what matters is that the hint count stays at 1.
        CloseMessageBoxes([button] { button->click(); });
        EXPECT_EQ(Log().count(hint), 1);
    }
}

TEST_F(Newcomer, RedoTakesCtrlYAsWellAndTheMenuNamesBothKeys)
{
    Start();
    const QList<QKeySequence> keys = F_Main->A_Redo->shortcuts();
    // The platform's own redo keys must survive; the extra ones are added to them and do not
    // replace them.
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo))
        EXPECT_TRUE(keys.contains(key)) << key.toString().toStdString();
    EXPECT_TRUE(keys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    // On some platforms Ctrl+Y is already a standard redo key, so adding it without looking would
    // list it twice.
    EXPECT_EQ(keys.count(QKeySequence(Qt::CTRL | Qt::Key_Y)), 1);
    EXPECT_TRUE(keys.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    const QString shown = ShortcutsText(*F_Main->A_Redo);
    // Compared in native text, because the same key is spelled differently from platform to
    // platform.
    EXPECT_TRUE(
        shown.contains(QKeySequence(Qt::CTRL | Qt::Key_Y).toString(QKeySequence::NativeText)))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral(", ")));
    EXPECT_TRUE(F_Main->A_Redo->isShortcutVisibleInContextMenu());
    EXPECT_EQ(F_Main->A_Redo->text(), QStringLiteral("Повторить")) << "the caption is unchanged";

    // Ctrl+Y pressed in the window redoes the step undone.
    F_Main->CB_PathNetList->setEditText(Scratch(QStringLiteral("swapreview/board.net")));
    F_Main->B_LoadNetList->click();
    const int rows = F_Main->NetTable().RowCount();
    // The row count must differ from the 2 of an empty table, or the undo and redo below could do
    // nothing and still pass.
    ASSERT_GT(rows, 2);
    F_Main->A_Undo->trigger();
    ASSERT_EQ(F_Main->NetTable().RowCount(), 2);
    // Qt delivers shortcuts to the active window, so the key press has to wait for activation. It
    // is sent to the grid, where the focus would be in use, and must still reach the redo action.
    F_Main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(F_Main));
    QTest::keyClick(F_Main->SG_Pins, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(F_Main->NetTable().RowCount(), rows);
}

TEST_F(Newcomer, DialogsOfEmptyBoxesOpenWhereTheUserFilesAre)
{
    // Two folders with one file each, so the folder a dialog opens in tells which box it was taken
    // from.
    QDir(m_scratch.path()).mkpath(QStringLiteral("board"));
    QDir(m_scratch.path()).mkpath(QStringLiteral("fpga"));
    const QString net = Scratch(QStringLiteral("swapreview/board.net"), "board/board.net");
    const QString qsf = Scratch(QStringLiteral("swapreview/top.qsf"), "fpga/top.qsf");
    const QString boardFolder = ScratchPath(QStringLiteral("board/"));
    const QString fpgaFolder = ScratchPath(QStringLiteral("fpga/"));
    Start();
    std::vector<FileDialogRequest> requests;
    // The hook stands in for the system dialog: it notes the request and returns no choice, which
    // counts as a cancel, so the boxes keep the paths the test gave them.
    SetOpenFileHook([&requests](QWidget*, const FileDialogRequest& request) {
        requests.push_back(request);
        return std::optional<FileChoice>();
    });
    // Returns the start folder of the one dialog the click opened. No dialog, or more than one,
    // gives "no dialog", which equals no expected folder and so fails the comparison.
    const auto startFolder = [&requests](QPushButton* button) {
        requests.clear();
        button->click();
        return requests.size() == 1 ? requests.front().startFolder : QStringLiteral("no dialog");
    };

    // Only the QSF given: the netlist's and the report's dialogs open beside it.
    F_Main->CB_PathQSF->setEditText(qsf);
    EXPECT_EQ(startFolder(F_Main->B_PathNetList), fpgaFolder);
    EXPECT_EQ(startFolder(F_Main->B_PathPinReport), fpgaFolder);
    // The netlist comes first; a box's own path wins.
    F_Main->CB_PathNetList->setEditText(net);
    EXPECT_EQ(startFolder(F_Main->B_PathPinReport), boardFolder);
    // Compared as QDir, so that a different spelling of the same folder, such as separators or a
    // final slash, does not matter.
    EXPECT_EQ(QDir(startFolder(F_Main->B_PathQSF)), QDir(fpgaFolder));
    F_Main->CB_PathQSF->setEditText(QString());
    EXPECT_EQ(startFolder(F_Main->B_PathQSF), boardFolder);
    // A path whose folder is gone is passed over.
    F_Main->CB_PathNetList->setEditText(ScratchPath(QStringLiteral("gone/board.net")));
    F_Main->CB_PathPinReport->setEditText(qsf);
    // The QSF box is empty and the netlist's folder does not exist, so the report box is the one
    // left to decide. It holds the path of top.qsf because that folder does exist.
    EXPECT_EQ(startFolder(F_Main->B_PathQSF), fpgaFolder);

    // No path at all: the folder of the file last chosen in a dialog.
    F_Main->CB_PathNetList->setEditText(QString());
    F_Main->CB_PathPinReport->setEditText(QString());
    // This time the hook chooses the netlist, so that a last used folder gets remembered.
    SetOpenFileHook([&requests, net](QWidget*, const FileDialogRequest& request) {
        requests.push_back(request);
        return std::optional<FileChoice>(FileChoice{net, 1});
    });
    // The box is emptied again right after the choice; otherwise its path would decide and the
    // remembered folder would not be tested.
    F_Main->B_PathNetList->click();
    F_Main->CB_PathNetList->setEditText(QString());
    // The QSF dialog is cancelled: a netlist read as a QSF file would be an error box.
    SetOpenFileHook([&requests](QWidget*, const FileDialogRequest& request) {
        requests.push_back(request);
        return std::optional<FileChoice>();
    });
    EXPECT_EQ(QDir(startFolder(F_Main->B_PathQSF)), QDir(boardFolder));
}

TEST(DialogStartFolder, TheBoxThenTheNearestGivenPathThenTheLastFolder)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // The file a.net is not created: it is the folder of a path that has to exist, not the file.
    const QString a = scratch.filePath(QStringLiteral("a.net"));
    const QString folder = scratch.path() + u'/';
    // The box's own path decides even though a usable netlist path and a last folder are offered
    // as well.
    EXPECT_EQ(DialogStartFolder(QStringLiteral("/x/y/top.qsf"), {a}, "/f/"), "/x/y/");
    EXPECT_EQ(DialogStartFolder(QString(), {QString(), a}, "/f/"), folder);
    EXPECT_EQ(DialogStartFolder(QString(), {"/no/such/folder/a.net", a}, "/f/"), folder);
    // A bare file name names no folder.
    EXPECT_EQ(DialogStartFolder(QString(), {"plain.net", a}, "/f/"), folder);
}

TEST_F(Newcomer, AFirstStartListsTheExamplesWithoutReadingThem)
{
    QDir(m_scratch.path()).mkpath(QStringLiteral("examples"));
    // The examples are copied to the scratch folder so that reading them later in the test works
    // on copies.
    for (const QString& file : kExampleFiles)
        ASSERT_TRUE(QFile::copy(DataPath(QStringLiteral("../../examples/") + file),
                                ScratchPath(QStringLiteral("examples/") + file)));
    // Static, so the lambda can use it without a capture and it is still alive at the second
    // Start(). It is assigned in a separate statement because a static initialiser runs once, and
    // a repeated run of the test has a new scratch folder.
    static QString examples;
    examples =
        QDir::toNativeSeparators(ScratchPath(QStringLiteral("examples"))) + QDir::separator();
    TF_Main::SetExamplesSource([] { return examples; });
    Start();
    const QComboBox* boxes[] = {F_Main->CB_PathNetList, F_Main->CB_PathQSF,
                                F_Main->CB_PathPinReport};
    // The boxes stand in the order of kExampleFiles: netlist, QSF, pin report. A change of order
    // there has to be followed here.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(boxes[i]->count(), 1);
        EXPECT_EQ(boxes[i]->currentText(), examples + kExampleFiles.at(i));
    }
    EXPECT_EQ(F_Main->NetTable().RowCount(), 2) << "listed, not read";
    EXPECT_EQ(F_Main->QsfTable().RowCount(), 2);
    // A second sign, on disk, that the QSF was listed and not read.
    EXPECT_FALSE(QFile::exists(examples + QStringLiteral("blink_uart.qsf.bak")));
    EXPECT_TRUE(Log().contains(QStringLiteral("Первый запуск"))) << Log().toStdString();

    // "Load" on both rows and the swap check: the board's four swaps judged.
    F_Main->LE_DesNameFpga->setText(QStringLiteral("U1"));
    F_Main->B_LoadNetList->click();
    F_Main->L_Load_QSFFille->click();
    // Both tables have to be loaded before the check, the netlist with U1 as designator.
    EXPECT_TRUE(CloseMessageBoxes([] { F_Main->B_CheckSwaps->click(); }).empty());
    EXPECT_EQ(F_Swaps->SwapsModel()->rowCount(), 4);
    // Ends the first session completely, so that the next Start() builds new forms and finds the
    // options.ini left behind.
    F_Main->close();
    destroyForms();

    // With options.ini there, no example is added again.
    Start();
    // One entry, not two: the path kept from the first session is listed and the example is not
    // added on top of it.
    EXPECT_EQ(F_Main->CB_PathNetList->count(), 1);
    EXPECT_FALSE(Log().contains(QStringLiteral("Первый запуск")));
}

TEST_F(Newcomer, AFirstStartSharesTheHeightBetweenTheTables)
{
    Start();
    const QList<int> sizes = F_Main->Splitter2->sizes();
    ASSERT_EQ(sizes.size(), 2);
    // The grids, not their panels (the net table's holds the find bar too).
    const int net = F_Main->SG_Pins->height();
    const int qsf = F_Main->SG_QSF_Pins->height();
    // Two pixels of difference are allowed either way, for the rounding when the height is
    // divided.
    EXPECT_LE(std::abs(net - qsf), 2) << net << " " << qsf;
    // Two equally tiny grids would pass the comparison above; this makes sure there is real height
    // to share.
    EXPECT_GT(F_Main->Panel4->height(), 100);
    // The place the user leaves is kept, as before.
    F_Main->Splitter2->setSizes({sizes[0] + 40, sizes[1] - 40});
    // Read back from the layout instead of computed from sizes[0] + 40, since a splitter may
    // adjust what it is asked for. It is kept as a number to compare with the window of the next
    // session.
    const int panel4Height = F_Main->Panel4->height();
    Quit();
    Start();
    EXPECT_EQ(F_Main->Panel4->height(), panel4Height);
}

TEST(StartFiles, EachOptionTakesTheNextArgumentOrItsEqualsValue)
{
    // Covers both forms at once, a value with a blank in it included. "--lang" names no file, so
    // it and its value "en" must be passed over.
    const StartFiles files =
        StartFilesOf({"pinsync", "--lang", "en", "--netlist", "b o.net", "--constraints=top.qsf",
                      "--pin-report", "top.pin", "--designator=U1"});
    EXPECT_EQ(files.netlist, QStringLiteral("b o.net"));
    EXPECT_EQ(files.constraints, QStringLiteral("top.qsf"));
    EXPECT_EQ(files.pinReport, QStringLiteral("top.pin"));
    EXPECT_EQ(files.designator, QStringLiteral("U1"));
    EXPECT_FALSE(files.IsEmpty());
    EXPECT_TRUE(StartFilesOf({"pinsync", "--lang", "en"}).IsEmpty());
    // The program's own name is no option; an option at the end has no value.
    EXPECT_TRUE(StartFilesOf({"--netlist", "x.net"}).IsEmpty());
    // Qt treats a null and an empty string as equal, so either result would pass.
    EXPECT_EQ(OptionValue({"pinsync", "--netlist"}, "--netlist"), QString());
}

TEST_F(Newcomer, FilesNamedAtStartAreReadWithTheDesignator)
{
    const QString net = Scratch(QStringLiteral("swapreview/board.net"));
    const QString qsf = Scratch(QStringLiteral("swapreview/top.qsf"));
    Start();
    // The names given below are bare file names and are resolved against the current folder, hence
    // the change to the scratch folder first. TearDown() changes back.
    QDir::setCurrent(m_scratch.path());
    EXPECT_TRUE(CloseMessageBoxes([] {
                    F_Main->OpenStartFiles(
                        StartFilesOf({"pinsync", "--designator", "U1", "--netlist", "board.net",
                                      "--constraints", "top.qsf"}));
                }).empty());
    EXPECT_EQ(F_Main->LE_DesNameFpga->text(), QStringLiteral("U1"));
    // The box shows the full path although "board.net" was given, so the entry stays usable from
    // another current folder.
    EXPECT_EQ(F_Main->CB_PathNetList->currentText(), QDir::toNativeSeparators(net));
    EXPECT_EQ(F_Main->CB_PathQSF->currentText(), QDir::toNativeSeparators(qsf));
    EXPECT_GT(F_Main->NetTable().RowCount(), 2);
    EXPECT_GT(F_Main->QsfTable().RowCount(), 2);
    // Cell() takes the column first. Row 0 is the header and the last row is spare, so with 5 rows
    // this checks 1 to 3. On an empty table it would check nothing, which the row count above
    // excludes.
    for (int row = 1; row + 1 < F_Main->NetTable().RowCount(); ++row)
        EXPECT_EQ(F_Main->NetTable().Cell(2, row), QStringLiteral("U1")) << row;
}

TEST(ExamplesFolderFor, BesideAnInstalledProgramOrInTheSourceTreeAbove)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Creates a folder with all the example files in it. Their content is a single "x", since the
    // search goes by presence.
    const auto make = [&root](const QString& folder) {
        QDir(root.path()).mkpath(folder);
        for (const QString& file : kExampleFiles)
            WriteBytes(root.filePath(folder + u'/' + file), "x");
    };
    // Also creates the folder, then returns it with native separators and a final one, the form in
    // which the results are compared.
    const auto folder = [&root](const QString& relative) {
        QDir(root.path()).mkpath(relative);
        return QDir::toNativeSeparators(root.filePath(relative)) + QDir::separator();
    };
    make(QStringLiteral("usr/share/pinsync/examples"));
    make(QStringLiteral("src/examples"));
    EXPECT_EQ(ExamplesFolderFor(folder("usr/bin")), folder("usr/share/pinsync/examples"));
    // From src/build/dev/src it is three steps up to src, where examples lies. From
    // src/build/dev/tests/app it would be four, and the search no longer gets there.
    EXPECT_EQ(ExamplesFolderFor(folder("src/build/dev/src")), folder("src/examples"));
    EXPECT_EQ(ExamplesFolderFor(folder("src/build/dev/tests/app")), QString()) << "too deep";
    // A folder missing one of the files is no examples folder.
    QFile::remove(root.filePath(QStringLiteral("src/examples/blink_uart.pin")));
    EXPECT_EQ(ExamplesFolderFor(folder("src/build/dev/src")), QString());

    // Writable where they are: used in place; nothing copied.
    QStringList copied;
    // The temporary folder is writable, so the installed folder comes back as it was given and the
    // home folder stays unused.
    const QString installed = folder("usr/share/pinsync/examples");
    EXPECT_EQ(WritableExamplesFolder(installed, folder("home"), &copied), installed);
    EXPECT_TRUE(copied.isEmpty());
}

TEST_F(Newcomer, ABdfOfUntypedRowsSaysWhyItHasNoPin)
{
    Start();
    const QString hint = QStringLiteral("В BDF нет ни одного пина");
    // A reference to the window's own table: what is written here is what the BDF button works on.
    PinTable& table = F_Main->QsfTable();
    table.ClearGrid();
    table.AppendRecord({"", "A1", "CLK", "", ""});
    table.AppendRecord({"", "B2", "LED", "", ""});
    // The rows were put straight into the table, past the window, so the view is brought up to
    // date before the button is used.
    F_Main->RefreshTables();
    F_Main->Button5->click();
    EXPECT_EQ(Log().count(hint), 1) << Log().toStdString();
    EXPECT_TRUE(Log().contains(QStringLiteral("«AnyTypePin»")));
    // Either answer gives pins: no hint.
    F_Main->CH_AnyTypePin->setChecked(true);
    // First way out: the box ticked while both rows are still untyped. After that it is unticked
    // and a single typed row, "Output" in row 2, has to be enough. The total stays at 1 through
    // both.
    F_Main->Button5->click();
    F_Main->CH_AnyTypePin->setChecked(false);
    table.SetCell(4, 2, QStringLiteral("Output"));
    F_Main->Button5->click();
    EXPECT_EQ(Log().count(hint), 1);
    // The button writes this file to the output folder; it is removed so the test leaves nothing
    // there.
    QFile::remove(TF_Main::OutputFolder() + QStringLiteral("myy_QSF.bdf"));
}

TEST_F(Newcomer, TheStringsToDeleteWindowSaysWhatItIsForAndCloses)
{
    Start();
    F_Main->B_DeleteInBDFStrings->click();
    ASSERT_TRUE(F_DeltesSubStrings->isVisible());
    // A child widget counts as visible once its window is shown, so this is checked after the
    // window itself.
    EXPECT_TRUE(F_DeltesSubStrings->L_Purpose->isVisible());
    EXPECT_TRUE(F_DeltesSubStrings->L_Purpose->text().contains(
        QStringLiteral("«DeleteSubStringWhenLoad»")));
    EXPECT_EQ(F_DeltesSubStrings->B_Close->text(), QStringLiteral("Закрыть"));
    F_DeltesSubStrings->Memo1->setPlainText(QStringLiteral("FPGA_\nTOP_"));
    // Closing hides the form and does not destroy it, so its state can still be asked for. The two
    // lines typed come back as two entries in the same order.
    F_DeltesSubStrings->B_Close->click();
    EXPECT_FALSE(F_DeltesSubStrings->isVisible());
    EXPECT_EQ(F_Main->DeletionList(), QStringList({"FPGA_", "TOP_"})) << "closing keeps the list";
}

TEST_F(Newcomer, AnExposedPadIsCountedApartFromTheNumberedPins)
{
    Start();
    PinTable qsf(PinTable::kQsfColumns);
    qsf.SetHeaders(QsfTableHeaders());
    // Four numbered pins and one named EPAD: the summary must say 4 plus the pad, not 5.
    for (const char* pin : {"1", "2", "3", "4", "EPAD"})
        qsf.AppendRecord({"", QString::fromLatin1(pin), "S", "", ""});
    PackageSources sources;
    // The sources hold a pointer to the local table, which therefore has to live until the layout
    // is built.
    sources.qsfTable = &qsf;
    F_Package->ShowLayout(BuildPackageLayout(sources));
    // Compared up to the word for banks, which leaves the bank count that follows open.
    EXPECT_TRUE(F_Package->L_PackageSummary->text().startsWith(
        QStringLiteral("Пинов 4 + открытая площадка, банков")))
        << F_Package->L_PackageSummary->text().toStdString();
    // Without word wrap a label asks for the width of its whole text, and the longer summary would
    // widen the window.
    EXPECT_TRUE(F_Package->L_PackageSummary->wordWrap());
}

} // namespace
} // namespace pinsync::test
