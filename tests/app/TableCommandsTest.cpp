/*
 * Exercises the main window's two pin tables, net and QSF, through the actions a user takes: popup
 * menu items, typed letters, header clicks and the find buttons. A test typically fills the
 * tables, selects cells, picks an action, then compares what the views show row by row, with the
 * header at row 0, and checks that no unexpected message box came up. Opening a popup sets which
 * table the shared menu items act on, so the menu must be opened on a table before an item is
 * chosen. Tests that loop over cases reuse one F_Main and therefore reset the contents, names,
 * widths or selection that a case depends on. The find button test does the opposite, as its steps
 * build on the position left by the step before.
 */
#include "PinTableModel.h"
#include "PinTableView.h"
#include "WindowTestSupport.h"

#include "ColumnFit.h"
#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "formats/tlb/TableFile.h"
#include "tables/ClipboardText.h"
#include "tables/RowEditing.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTest>

namespace pinsync::test {
namespace {

// The trailing spaces in "Signal " and "Pin " are part of the names. They are compared exactly in
// row 0 and are the reason these names appear in quotes in a saved table file.
const QStringList kNetHeader = {"№",         "Signal ",         "Designator", "Pin ",
                                "Part Name", "Description Pin", "Type Pin"};
// Five columns against the net table's seven. The type column is last in both, at index 4 here and
// index 6 in the net table, and the expected rows below are indexed with those numbers.
const QStringList kQsfHeader = {"№", "Pin", "Signal", "New Pin", "Type Pin"};

class TableCommands : public TableWindowTest {
protected:
    void TearDown() override
    {
        // The source is set through a static function, so a replacement made by one test would
        // outlive that test's fixture. Putting the real clipboard back here keeps the null source
        // of WithoutAClipboardTheCommandsSayWhy from reaching later tests.
        TF_Main::SetClipboardSource(&QGuiApplication::clipboard);
        TableWindowTest::TearDown();
    }

    static PinTableView* NetView() { return F_Main->SG_Pins; }
    static PinTableView* QsfView() { return F_Main->SG_QSF_Pins; }

    static void Fill(PinTable& table, const Rows& rows) { FillTable(table, rows); }

    // Reads the PinTable itself, row 0 included, where ModelRows goes through the view. Comparing
    // two such snapshots shows whether a command touched a table's data.
    static Rows TableRows(const PinTable& table)
    {
        Rows rows;
        for (int row = 0; row < table.RowCount(); ++row)
            rows.push_back(TableRow(table, row));
        return rows;
    }

    static Rows ModelRows(const PinTableView* view) { return ViewRows(view); }

    static void OpenPopupMenu(PinTableView* view,
                              QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse)
    {
        OpenTablePopup(view, reason);
    }

    static std::vector<ShownBox> Choose(PinTableView* view, QAction* item)
    {
        return ChooseFromPopup(view, item);
    }

    static void SelectCells(PinTableView* view, int top, int left, int bottom, int right)
    {
        SelectTableCells(view, top, left, bottom, right);
    }

    // Extends the selection that SelectCells made. The Select flag without Clear leaves earlier
    // ranges in place, and the current cell is not moved, so this can build a selection of two
    // separate ranges.
    static void AddCells(PinTableView* view, int top, int left, int bottom, int right)
    {
        const QAbstractItemModel* model = view->model();
        view->selectionModel()->select(
            QItemSelection(model->index(top, left), model->index(bottom, right)),
            QItemSelectionModel::Select);
    }

    // Row and column of the current cell. An invalid index gives {-1, -1}, which the tests use to
    // mean that no cell is current.
    static std::pair<int, int> Current(const PinTableView* view)
    {
        const QModelIndex current = view->currentIndex();
        return {current.row(), current.column()};
    }

    static void ExpectAutoSized(const PinTableView* view, const PinTable& table)
    {
        // The expected widths are computed from the table's contents with the view's own text
        // measure, so the check does not depend on the font of the machine it runs on.
        const auto widths = AutoSizeColumns(table, view->Measure());
        for (int col = 0; col < table.ColCount(); ++col) {
            // Guards the dereference on the next line. ASSERT leaves only this helper, so the
            // calling test goes on after a failure here.
            ASSERT_TRUE(widths[col].has_value());
            EXPECT_EQ(view->columnWidth(col), *widths[col]) << "column " << col;
        }
    }

    // Sets a plain width such as 333 on the columns before a command, so that a later check can
    // tell an automatic fit from widths left alone.
    static void SetColumnWidths(PinTableView* view, int width)
    {
        for (int col = 0; col < view->model()->columnCount(); ++col)
            view->setColumnWidth(col, width);
    }

    // Widths as strings, so that two snapshots can be compared in one step and a mismatch prints
    // readably.
    static QStringList ColumnWidths(const PinTableView* view)
    {
        QStringList widths;
        for (int col = 0; col < view->model()->columnCount(); ++col)
            widths.append(QString::number(view->columnWidth(col)));
        return widths;
    }

    // The dialogs answer with path (or cancel when it is empty), and remember the request.
    void AnswerDialogs(const QString& path)
    {
        // The path is captured by value because the hook runs later, when a command opens its
        // dialog, and by then the argument of AnswerDialogs is gone. A later call replaces the
        // answer but keeps the requests gathered so far.
        SetOpenFileHook([this, path](QWidget*, const FileDialogRequest& request) {
            m_requests.push_back(request);
            if (path.isEmpty())
                return std::optional<FileChoice>();
            return std::optional<FileChoice>(FileChoice{path, 1});
        });
    }

    // Requests in the order the dialogs were opened. Nothing here empties the list, so a test that
    // checks its size counts from the start of the test.
    std::vector<FileDialogRequest> m_requests;
};

// --- The popup menu -------------------------------------------------------------------

TEST_F(TableCommands, EachTablesPopupRequestNamesItAsTheMenusTarget)
{
    struct Case {
        const char* what;
        PinTableView* view;
        QContextMenuEvent::Reason reason;
        TF_Main::PopupTarget popupTable;
    };
    // The cases alternate between the two tables, so from the second one on the target has to
    // change. A popup that failed to set it would leave the previous case's table and fail the
    // check.
    const std::vector<Case> cases = {
        {"right click on the QSF table", QsfView(), QContextMenuEvent::Mouse,
         TF_Main::PopupTarget::QsfTable},
        {"right click on the net table", NetView(), QContextMenuEvent::Mouse,
         TF_Main::PopupTarget::NetTable},
        {"menu key in the QSF table", QsfView(), QContextMenuEvent::Keyboard,
         TF_Main::PopupTarget::QsfTable},
        {"menu key in the net table", NetView(), QContextMenuEvent::Keyboard,
         TF_Main::PopupTarget::NetTable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenPopupMenu(c.view, c.reason);
        EXPECT_EQ(F_Main->PopupTable(), c.popupTable);
    }
    // Runs after the last popup has been opened. The type submenu is checked through its
    // menuAction, since a QMenu appears in its parent menu as that action.
    for (QAction* item :
         {F_Main->IM_DeleteRow, F_Main->IM_SaveTables, F_Main->IM_LoadTables,
          F_Main->MI_SaveInClibrd, F_Main->MI_LoadFormClibrd, F_Main->N2->menuAction(),
          F_Main->MI_Type_Input, F_Main->MI_Type_Output, F_Main->MI_Type_Bidir, F_Main->Non1})
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
}

// --- Blanking rows --------------------------------------------------------------------

const Rows kQsfRows = {{"1", "A5", "CLK_IN", "", "Input"},
                       {"2", "B7", "LED1", "C3", "Output"},
                       {"3", "C1", "LED2", "", ""},
                       {"4", "D2", "SDA", "D3", "Bidir"}};
// A row as wide as the QSF table with empty cells. It stands both for a blanked data row and for
// the empty row that a filled table carries after its data.
const QStringList kBlank5(5, QString());
const QStringList kBlank7(7, QString());

// Blanking clears the cells of a row but keeps the row, its place and the row count. The number in
// column 0 goes too, and the rows below are not renumbered.
TEST_F(TableCommands, DeleteRowsBlanksTheSelectedRowsOfThePopupTable)
{
    const Rows netRows = {{"1", "CLK_IN", "U1", "A5", "", "", ""},
                          {"2", "LED1", "U1", "B7", "", "", "Output"}};
    // Both tables' results are listed for each case, so a command that also changed the table
    // beside the menu's one is caught.
    struct Case {
        const char* what;
        PinTableView* menuOn;
        std::function<void()> select;
        Rows qsfAfter; // data rows
        Rows netAfter;
    };
    const std::vector<Case> cases = {
        {"opened on the net table: its selected row, the QSF table's selection untouched",
         NetView(),
         [] {
             // A selection in the other table as well: rows 2 and 3 here must survive, since the
             // menu is opened on the net table, where only row 2 is selected.
             SelectCells(QsfView(), 2, 1, 3, 2);
             SelectCells(NetView(), 2, 1, 2, 3);
         },
         kQsfRows,
         {netRows[0], kBlank7}},
        {"rows 2 and 3 selected over two columns: whole rows blanked, nothing moves",
         QsfView(),
         [] { SelectCells(QsfView(), 2, 1, 3, 2); },
         {kQsfRows[0], kBlank5, kBlank5, kQsfRows[3]},
         netRows},
        {"the last data row and the blank row",
         QsfView(),
         [] { SelectCells(QsfView(), 4, 3, 5, 4); },
         {kQsfRows[0], kQsfRows[1], kQsfRows[2], kBlank5},
         netRows},
        {"nothing selected: the current cell's row",
         QsfView(),
         [] {
             // clearSelection drops the selected ranges, and NoUpdate then moves the current cell
             // to row 2 without selecting it. The command finds no selection and falls back to the
             // current row, so only row 2 is blanked.
             QsfView()->selectionModel()->clearSelection();
             QsfView()->selectionModel()->setCurrentIndex(QsfView()->model()->index(2, 3),
                                                          QItemSelectionModel::NoUpdate);
         },
         {kQsfRows[0], kBlank5, kQsfRows[2], kQsfRows[3]},
         netRows},
        // Rows between two separate ranges are not selected and keep their text.
        {"two separate ranges",
         QsfView(),
         [] {
             // Row 1 is selected over four columns and row 4 in a single cell. Both are blanked
             // whole, while rows 2 and 3 between them are left alone, so the command must go
             // through the ranges and not from the first row to the last.
             SelectCells(QsfView(), 1, 1, 1, 4);
             AddCells(QsfView(), 4, 2, 4, 2);
         },
         {kBlank5, kQsfRows[1], kQsfRows[2], kBlank5},
         netRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(F_Main->NetTable(), netRows);
        Fill(F_Main->QsfTable(), kQsfRows);
        // Drops both the selection and the current cell of the net view, so that what the first
        // case selected there cannot carry over into the cases that follow.
        NetView()->selectionModel()->clear();
        c.select();
        const auto boxes = Choose(c.menuOn, F_Main->IM_DeleteRow);
        EXPECT_TRUE(boxes.empty());
        // The expected view is the header, the four data rows and the empty row at the end, six in
        // all. A command that removed rows in place of blanking them would change this count.
        Rows expected = {kQsfHeader};
        expected.insert(expected.end(), c.qsfAfter.begin(), c.qsfAfter.end());
        expected.push_back(kBlank5);
        EXPECT_EQ(ModelRows(QsfView()), expected);
        Rows expectedNet = {kNetHeader};
        expectedNet.insert(expectedNet.end(), c.netAfter.begin(), c.netAfter.end());
        expectedNet.push_back(kBlank7);
        EXPECT_EQ(ModelRows(NetView()), expectedNet);
    }
}

// Every item of the shared menu, chosen from each table's menu, acts on that table and
// leaves the other one as it was.
TEST_F(TableCommands, EveryPopupItemActsOnTheTableItsMenuWasOpenedOn)
{
    const Rows netRows = {{"1", "CLK_IN", "U1", "A5", "", "", ""},
                          {"2", "LED1", "U1", "B7", "", "", ""}};
    // What the item did to the table (or beside it) the menu was opened on.
    using Effect = std::function<void(bool qsf, const PinTable& table)>;
    const QString tableFile = ScratchPath(QStringLiteral("loaded.tlb"));
    // Here before prepares what the item needs and may be null. It runs after both tables are
    // filled and selected, and before the other table's snapshot is taken.
    struct Case {
        QAction* item;
        std::function<void(bool qsf)> before;
        Effect effect;
    };
    // A pin type item: both tables' first rows hold another word before it.
    const auto typeCase = [](QAction* item, const char* word) {
        return Case{item,
                    [](bool) {
                        // Row 1 of kQsfRows already reads "Input", so without another word in its
                        // place the Input item could do nothing and still pass. Both tables get
                        // the word, so a type written into the wrong table shows up as a
                        // difference from its snapshot.
                        for (PinTable* table : {&F_Main->NetTable(), &F_Main->QsfTable()})
                            table->SetCell(TypeColumn(*table), 1, QStringLiteral("Old"));
                        // The cells were written straight into the tables and not through the
                        // views, so the window is told to show them anew before the menu opens.
                        F_Main->RefreshTables();
                    },
                    [word](bool, const PinTable& table) {
                        EXPECT_EQ(table.Cell(TypeColumn(table), 1), QString::fromLatin1(word));
                    }};
    };
    const std::vector<Case> cases = {
        {F_Main->BDFFile1, nullptr,
         [](bool qsf, const PinTable&) {
             // The diagram of the menu's table is written (a hint may follow its line).
             const QString log = F_Main->Memo1->toPlainText();
             // The log line may be the last one, without a line end, or be followed by others, so
             // both forms are accepted. Memo1 is cleared before each round, so an earlier
             // diagram's line cannot satisfy this.
             EXPECT_TRUE(log.contains(qsf ? u"myy_QSF.bdf\n" : u"myy_NET.bdf\n")
                         || log.endsWith(qsf ? u"myy_QSF.bdf" : u"myy_NET.bdf"))
                 << log.toStdString();
         }},
        {F_Main->IM_DeleteRow, nullptr,
         [](bool, const PinTable& table) {
             EXPECT_EQ(TableRow(table, 1), QStringList(table.ColCount(), QString()));
         }},
        {F_Main->IM_SaveTables,
         [](bool) {
             // The two names differ, so the name of the saved file tells which table was written.
             F_Main->Workspace().NameTable(pinsync::TableSide::Net, QStringLiteral("net_side"));
             F_Main->Workspace().NameTable(pinsync::TableSide::Qsf, QStringLiteral("qsf_side"));
         },
         [this](bool qsf, const PinTable& table) {
             const QString saved = ScratchPath(qsf ? "qsf_side.tlb" : "net_side.tlb");
             ASSERT_TRUE(QFile::exists(saved));
             EXPECT_FALSE(QFile::exists(ScratchPath(qsf ? "net_side.tlb" : "qsf_side.tlb")));
             // A table file has one line for the current row's number, then one for each table row
             // with the header and the trailing empty row included, hence RowCount() + 1.
             EXPECT_EQ(LoadLines(saved).lines.size(), table.RowCount() + 1);
             // The net round runs first and the QSF round then requires that net_side.tlb does not
             // exist, so the file has to be gone by then.
             QFile::remove(saved);
         }},
        {F_Main->IM_LoadTables,
         [this, tableFile](bool qsf) {
             // The file is built with the columns and header of the table it will be loaded into,
             // and 1 is stored as its current row. The dialog hook then returns this file when the
             // menu item asks for one.
             PinTable file(qsf ? PinTable::kQsfColumns : PinTable::kNetColumns);
             file.SetHeaders(qsf ? kQsfHeader : kNetHeader);
             file.AppendRecord({"1", "FROM", "FILE"});
             SaveTableFile(file, 1, tableFile);
             AnswerDialogs(tableFile);
         },
         [](bool, const PinTable& table) {
             // Only the first three cells are compared, as they exist in both tables and are the
             // ones the record sets.
             EXPECT_EQ(TableRow(table, 1).mid(0, 3), QStringList({"1", "FROM", "FILE"}));
         }},
        {F_Main->MI_SaveInClibrd, nullptr,
         [](bool, const PinTable& table) {
             // The clipboard was cleared before the menu was opened, so the text found here must
             // have been put there by the item.
             EXPECT_EQ(QGuiApplication::clipboard()->text(), CopyTableText(table));
         }},
        {F_Main->MI_LoadFormClibrd,
         [](bool) { QGuiApplication::clipboard()->setText(QStringLiteral("PASTED\tHERE\r\n")); },
         [](bool, const PinTable& table) {
             // The "1" is not in the pasted text: pasting numbers the rows itself, and the text's
             // cells start at column 1.
             EXPECT_EQ(TableRow(table, 1).mid(0, 3), QStringList({"1", "PASTED", "HERE"}));
         }},
        typeCase(F_Main->MI_Type_Input, "Input"),
        typeCase(F_Main->MI_Type_Output, "Output"),
        typeCase(F_Main->MI_Type_Bidir, "Bidir"),
        typeCase(F_Main->Non1, "Non"),
    };
    for (const Case& c : cases) {
        for (const bool qsf : {false, true}) {
            SCOPED_TRACE(c.item->objectName().toStdString()
                         + (qsf ? " on SG_QSF_Pins" : " on SG_Pins"));
            Fill(F_Main->NetTable(), netRows);
            Fill(F_Main->QsfTable(), kQsfRows);
            // Both tables have row 1 selected, so an item acting on the wrong table would find a
            // row to change there and be noticed.
            SelectCells(NetView(), 1, 2, 1, 2);
            SelectCells(QsfView(), 1, 2, 1, 2);
            F_Main->Memo1->clear();
            QGuiApplication::clipboard()->clear();
            if (c.before)
                c.before(qsf);
            // Taken after before has run, so changes made by the preparation itself, such as the
            // word "Old", are not counted against the item.
            const Rows otherBefore = TableRows(qsf ? F_Main->NetTable() : F_Main->QsfTable());
            const auto boxes = Choose(qsf ? QsfView() : NetView(), c.item);
            EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text.toStdString());
            c.effect(qsf, qsf ? F_Main->QsfTable() : F_Main->NetTable());
            EXPECT_EQ(TableRows(qsf ? F_Main->NetTable() : F_Main->QsfTable()), otherBefore)
                << "the other table is left as it was";
        }
    }
    // The diagrams are written to the output folder by the first item's two rounds, and are
    // removed so that they do not stay behind after the test.
    QFile::remove(TF_Main::OutputFolder() + QStringLiteral("myy_NET.bdf"));
    QFile::remove(TF_Main::OutputFolder() + QStringLiteral("myy_QSF.bdf"));
}

// A click on a column's header, or a drag across several, selects nothing: "Удалить строки"
// and "Задать тип пина" then change the rows the user selected, not the whole table.
TEST_F(TableCommands, HeaderClicksLeaveTheRowsTheRowCommandsActOn)
{
    const Rows netRows = {{"1", "CLK_IN", "U1", "A5", "", "", ""},
                          {"2", "LED1", "U1", "B7", "", "", ""},
                          {"3", "LED2", "U1", "C1", "", "", ""}};
    Fill(F_Main->NetTable(), netRows);
    Fill(F_Main->QsfTable(), kQsfRows);
    // Even widths give the header sections known, clickable middles. A very narrow section would
    // put the middle close to its edge, where a press grabs the resize handle.
    SetColumnWidths(NetView(), 80);
    SetColumnWidths(QsfView(), 80);
    const auto headerPoint = [](PinTableView* view, int column) {
        const QHeaderView* header = view->horizontalHeader();
        // The middle of the section in the header viewport's coordinates, with any scrolling taken
        // into account. With columns 80 wide and no scrolling, column 2 gives 160 + 40 = 200.
        return QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                      header->height() / 2);
    };
    const auto selectedRows = [](PinTableView* view) {
        QList<int> rows;
        // Both ends of each range are listed, so one range over rows 2 to 3 gives {2, 3}. A column
        // selected by a header click would show as other row numbers or as an extra range.
        for (const QItemSelectionRange& range : view->selectionModel()->selection())
            rows << range.top() << range.bottom();
        return rows;
    };

    SelectCells(QsfView(), 2, 1, 3, 2);
    // Mouse events of a scroll area arrive at its viewport, so they are sent to the header's
    // viewport and not to the header itself.
    QWidget* qsfHeader = QsfView()->horizontalHeader()->viewport();
    QTest::mouseClick(qsfHeader, Qt::LeftButton, {}, headerPoint(QsfView(), 2));
    // Press, move and release are sent separately to make a drag from column 1 to column 4, the
    // gesture that would otherwise select several columns.
    QTest::mousePress(qsfHeader, Qt::LeftButton, {}, headerPoint(QsfView(), 1));
    QTest::mouseMove(qsfHeader, headerPoint(QsfView(), 4));
    QTest::mouseRelease(qsfHeader, Qt::LeftButton, {}, headerPoint(QsfView(), 4));
    EXPECT_EQ(selectedRows(QsfView()), QList<int>({2, 3}));
    EXPECT_TRUE(Choose(QsfView(), F_Main->IM_DeleteRow).empty());
    // The command is run after the clicks on purpose: rows 2 and 3 are blanked and rows 1 and 4
    // kept, which shows that the selection the command reads is still the user's.
    EXPECT_EQ(ModelRows(QsfView()),
              Rows({kQsfHeader, kQsfRows[0], kBlank5, kBlank5, kQsfRows[3], kBlank5}));

    SelectCells(NetView(), 2, 1, 2, 3);
    QTest::mouseClick(NetView()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      headerPoint(NetView(), 6));
    EXPECT_TRUE(Choose(NetView(), F_Main->MI_Type_Input).empty());
    Rows net = {kNetHeader, netRows[0], netRows[1], netRows[2], kBlank7};
    // Index 2 is data row 2, because index 0 of the list holds the header. Column 6 is the net
    // table's type column, and is also the one whose header was clicked.
    net[2][6] = QStringLiteral("Input");
    EXPECT_EQ(ModelRows(NetView()), net);
}

// Everything selected (Ctrl+A) takes in the hidden header row; the row commands leave it.
TEST_F(TableCommands, RowCommandsOnEverythingSelectedKeepTheHeaderRow)
{
    Fill(F_Main->QsfTable(), kQsfRows);
    // The shortcut is handled by the view as a key press, so the view gets the focus first.
    QsfView()->setFocus();
    QTest::keyClick(QsfView(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(Choose(QsfView(), F_Main->Non1).empty());
    Rows expected = {kQsfHeader};
    // The loop copies each row, since the shared kQsfRows must stay unchanged for the other tests.
    for (QStringList row : kQsfRows) {
        row[4] = QStringLiteral("Non");
        expected.push_back(row);
    }
    // The empty row after the data is part of the selection, so it gets the type as well, while
    // its number cell and the others stay empty.
    expected.push_back({"", "", "", "", "Non"});
    EXPECT_EQ(ModelRows(QsfView()), expected);

    EXPECT_TRUE(Choose(QsfView(), F_Main->IM_DeleteRow).empty());
    // Five blank rows are the four data rows and the empty one after them. Row 0 keeps its names
    // although Ctrl+A selected it too.
    EXPECT_EQ(ModelRows(QsfView()),
              Rows({kQsfHeader, kBlank5, kBlank5, kBlank5, kBlank5, kBlank5}));
}

// --- Pin types ------------------------------------------------------------------------

TEST_F(TableCommands, PinTypesFromTheMenuWriteOnlyTheTypeColumnOfTheSelectedRows)
{
    const Rows netRows = {{"1", "CLK_IN", "U1", "A5", "", "", ""},
                          {"2", "LED1", "U1", "B7", "", "", "Output"},
                          {"3", "LED2", "U1", "C1", "", "", ""}};
    struct Case {
        const char* what;
        PinTableView* view;
        QAction* item;
        // Corners of the selected block, both ends included. The columns differ between cases and
        // never matter: only the rows decide where the type is written.
        int top, left, bottom, right;
        Rows netAfter;
        Rows qsfAfter;
    };
    const std::vector<Case> cases = {
        {"Input on two net rows over four columns",
         NetView(),
         F_Main->MI_Type_Input,
         1,
         1,
         2,
         4,
         {{"1", "CLK_IN", "U1", "A5", "", "", "Input"},
          {"2", "LED1", "U1", "B7", "", "", "Input"},
          netRows[2]},
         kQsfRows},
        {"Output on the QSF table's rows 3 to 4",
         QsfView(),
         F_Main->MI_Type_Output,
         3,
         1,
         4,
         3,
         netRows,
         {kQsfRows[0],
          kQsfRows[1],
          {"3", "C1", "LED2", "", "Output"},
          {"4", "D2", "SDA", "D3", "Output"}}},
        {"Bidir on one QSF cell",
         QsfView(),
         F_Main->MI_Type_Bidir,
         1,
         2,
         1,
         2,
         netRows,
         {{"1", "A5", "CLK_IN", "", "Bidir"}, kQsfRows[1], kQsfRows[2], kQsfRows[3]}},
        {"Non on the net table's blank row: only the type column",
         NetView(),
         F_Main->Non1,
         4,
         1,
         4,
         6,
         {netRows[0], netRows[1], netRows[2], {"", "", "", "", "", "", "Non"}},
         kQsfRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(F_Main->NetTable(), netRows);
        Fill(F_Main->QsfTable(), kQsfRows);
        SelectCells(c.view, c.top, c.left, c.bottom, c.right);
        EXPECT_TRUE(Choose(c.view, c.item).empty());
        Rows net = {kNetHeader};
        net.insert(net.end(), c.netAfter.begin(), c.netAfter.end());
        // Three of the cases list the three data rows, which with the header makes 4, so the empty
        // last row is added here. The case that types the empty row lists it itself, giving 5, and
        // must not get a second one.
        if (net.size() == netRows.size() + 1)
            net.push_back(kBlank7);
        Rows qsf = {kQsfHeader};
        qsf.insert(qsf.end(), c.qsfAfter.begin(), c.qsfAfter.end());
        qsf.push_back(kBlank5);
        EXPECT_EQ(ModelRows(NetView()), net);
        EXPECT_EQ(ModelRows(QsfView()), qsf);
    }
}

// Lower-case i, o, b, n typed in the net table set the type of its selected rows and make
// it the menu's target; other keys set nothing and the view's navigation keeps working.
TEST_F(TableCommands, PinTypeKeysInTheNetTable)
{
    const Rows netRows = {{"1", "CLK_IN", "U1", "A5", "", "", ""},
                          {"2", "IO1", "U1", "B7", "", "", "Output"},
                          {"3", "NRST", "U1", "C1", "", "", ""}};
    struct Case {
        const char* what;
        PinTableView* view;
        QChar key;
        Qt::KeyboardModifiers modifiers;
        QString type; // written into rows 2 and 3; empty: nothing written
    };
    const std::vector<Case> cases = {
        {"i", NetView(), u'i', Qt::NoModifier, QStringLiteral("Input")},
        {"o", NetView(), u'o', Qt::NoModifier, QStringLiteral("Output")},
        {"b", NetView(), u'b', Qt::NoModifier, QStringLiteral("Bidir")},
        {"n", NetView(), u'n', Qt::NoModifier, QStringLiteral("Non")},
        {"upper-case I", NetView(), u'I', Qt::NoModifier, QString()},
        {"Shift+i types I", NetView(), u'I', Qt::ShiftModifier, QString()},
        {"Ctrl+i", NetView(), u'i', Qt::ControlModifier, QString()},
        {"another letter", NetView(), u'x', Qt::NoModifier, QString()},
        {"i in the QSF table: no key handling there", QsfView(), u'i', Qt::NoModifier, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(F_Main->NetTable(), netRows);
        Fill(F_Main->QsfTable(), kQsfRows);
        // Opening the QSF menu first makes the QSF table the target. A handled key must switch it
        // to the net table and an unhandled one must leave it, so both outcomes can be told apart.
        OpenPopupMenu(QsfView());
        ASSERT_EQ(F_Main->PopupTable(), TF_Main::PopupTarget::QsfTable);
        // Rows 2 and 3 are the ones a key should type. The QSF table is selected from corner to
        // corner as well, so a key that reached it by mistake would change its type column.
        SelectCells(NetView(), 2, 2, 3, 3);
        SelectCells(QsfView(), 1, 1, 4, 4);
        c.view->setFocus();
        // The key is sent with a watch on message boxes, so a box opened by the key handler is
        // closed and reported and does not block the test.
        const auto boxes =
            CloseMessageBoxes([&] { QTest::keyClick(c.view, c.key.toLatin1(), c.modifiers); });
        EXPECT_TRUE(boxes.empty());

        Rows net = {kNetHeader};
        net.insert(net.end(), netRows.begin(), netRows.end());
        net.push_back(kBlank7);
        if (!c.type.isEmpty()) {
            net[2][6] = c.type;
            net[3][6] = c.type;
            EXPECT_EQ(F_Main->PopupTable(), TF_Main::PopupTarget::NetTable);
            // By default Qt's item views take a typed letter as a search that can move the current
            // cell. A handled key must not reach that, so the current cell stays where SelectCells
            // put it.
            EXPECT_EQ(Current(NetView()), std::make_pair(2, 2)) << "the key moves nothing";
        } else {
            EXPECT_EQ(F_Main->PopupTable(), TF_Main::PopupTarget::QsfTable);
        }
        EXPECT_EQ(ModelRows(NetView()), net);
        Rows qsf = {kQsfHeader};
        qsf.insert(qsf.end(), kQsfRows.begin(), kQsfRows.end());
        qsf.push_back(kBlank5);
        EXPECT_EQ(ModelRows(QsfView()), qsf);
    }

    // The arrows still move the focus.
    SelectCells(NetView(), 1, 2, 1, 2);
    // Goes from row 1 to row 2 in the same column, which shows that the key handling for the four
    // letters passes other keys on to the view.
    QTest::keyClick(NetView(), Qt::Key_Down);
    EXPECT_EQ(Current(NetView()), std::make_pair(2, 2));
}

// --- TLB table files ------------------------------------------------------------------

// Loading takes the file through OD_Tables, names the table after it, fits its columns
// and focuses the saved row; the chosen folder becomes the current directory, so saving
// afterwards writes the same file again.
TEST_F(TableCommands, ATableFileLoadedThroughTheDialogIsSavedBackOverItself)
{
    // A folder of its own under the scratch path. It lets the test see the current directory
    // change, and at the end lets it count the files that saving left there.
    const QString folder = m_scratch.path() + QStringLiteral("/tables");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/qsf_table_two_rows.tlb");
    // Works on a copy, because the test saves over the file it loaded and the fixture must stay as
    // it is.
    ASSERT_TRUE(QFile::copy(DataPath(QStringLiteral("tlb/qsf_table_two_rows.tlb")), file));
    // Gives the net table a name of its own, so that the check after loading can show that only
    // the QSF table was renamed.
    F_Main->Workspace().NameTable(pinsync::TableSide::Net, QStringLiteral("board.net"));
    SetColumnWidths(QsfView(), 333);
    const QStringList netWidths = ColumnWidths(NetView());
    // Starts in row 1, column 3. Loading replaces the row with the one saved in the file and keeps
    // the column, which gives the (2, 3) expected below.
    QsfView()->selectionModel()->setCurrentIndex(QsfView()->model()->index(1, 3),
                                                 QItemSelectionModel::ClearAndSelect);

    AnswerDialogs(file);
    EXPECT_TRUE(Choose(QsfView(), F_Main->IM_LoadTables).empty());

    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0].objectName, QStringLiteral("OD_Tables"));
    EXPECT_EQ(m_requests[0].filterText, QStringLiteral("TLB|*.TLB|All|*.*"));
    EXPECT_EQ(m_requests[0].filterIndex, 1);
    EXPECT_EQ(m_requests[0].startFolder, TF_Main::ExecutableFolder());
    // This is what makes the save below land on the loaded file: the table's name holds no folder,
    // so it is resolved against the current directory.
    EXPECT_EQ(QDir::currentPath(), QDir(folder).absolutePath());

    // Row 1 has a single space where its New Pin cell is blank, not an empty string, so it must
    // not be compared with an empty cell.
    EXPECT_EQ(ModelRows(QsfView()), Rows({kQsfHeader,
                                          {"1", "A5", "CLK_IN", " ", "Input"},
                                          {"2", "B7", "LED1", "C3", "Output"},
                                          kBlank5,
                                          kBlank5}));
    EXPECT_EQ(F_Main->L_NameQSFTabelFile->text(), QStringLiteral("qsf_table_two_rows.tlb"));
    EXPECT_EQ(F_Main->L_NameNetTableFile->text(), QStringLiteral("board.net"));
    EXPECT_EQ(Current(QsfView()), std::make_pair(2, 3)) << "the saved row, the column kept";
    ExpectAutoSized(QsfView(), F_Main->QsfTable());
    EXPECT_EQ(ColumnWidths(NetView()), netWidths);

    EXPECT_TRUE(Choose(QsfView(), F_Main->IM_SaveTables).empty());
    // Compared byte for byte with a separate fixture for the saved form, so separators, quoting
    // and line ends are all covered and not only the cell texts.
    EXPECT_EQ(ReadBytes(file),
              ReadBytes(DataPath(QStringLiteral("tlb/qsf_table_two_rows_resaved.tlb"))));
    // One file in the folder means the save reused the loaded name and did not write a second file
    // beside it.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"qsf_table_two_rows.tlb"});
}

// The file name is the table's name with ".tlb" added, unless it already ends so in either case.
// "board.net" becomes "board.net.tlb", "T.TLB" stays, "abc." becomes "abc..tlb" because the dot is
// not merged, and an empty name gives ".tlb".
TEST_F(TableCommands, SavingNamesTheFileAfterTheTablesNameLabel)
{
    Fill(F_Main->NetTable(), {{"1", "CLK_IN", "U1", "A5", "", "", ""}});
    Fill(F_Main->QsfTable(), kQsfRows);
    struct Case {
        const char* what;
        PinTableView* view;
        QString label;
        QString file;
        int currentRow; // -1: no current cell
        QString firstLines;
    };
    // Names that contain a space, even one at the end, are written in quotes. Designator has none
    // and stays bare.
    const QString netHeaderLine = QStringLiteral(
        "№,\"Signal \",Designator,\"Pin \",\"Part Name\",\"Description Pin\",\"Type Pin\"");
    const QString qsfHeaderLine = QStringLiteral("№,Pin,Signal,\"New Pin\",\"Type Pin\"");
    const std::vector<Case> cases = {
        {"a netlist's name gets .tlb", NetView(), "board.net", "board.net.tlb", 1,
         "1\n" + netHeaderLine},
        {"upper-case .TLB stays", QsfView(), "T.TLB", "T.TLB", 3, "3\n" + qsfHeaderLine},
        {"a dot at the end", QsfView(), "abc.", "abc..tlb", 2, "2\n" + qsfHeaderLine},
        {"an empty label", NetView(), "", ".tlb", -1, "0\n" + netHeaderLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        F_Main->Workspace().NameTable(c.view == NetView() ? TableSide::Net : TableSide::Qsf,
                                      c.label);
        // The label shows the name the table is saved under.
        EXPECT_EQ(
            (c.view == NetView() ? F_Main->L_NameNetTableFile : F_Main->L_NameQSFTabelFile)->text(),
            c.label);
        // An invalid index leaves the view without a current cell, whose row would be -1. The
        // file's first line must then read 0.
        if (c.currentRow < 0)
            c.view->setCurrentIndex(QModelIndex());
        else
            SelectCells(c.view, c.currentRow, 2, c.currentRow, 2);
        EXPECT_TRUE(Choose(c.view, F_Main->IM_SaveTables).empty());
        // The names are relative, and the saved file is expected in the scratch folder.
        const QString path = ScratchPath(c.file);
        ASSERT_TRUE(QFile::exists(path));
        const QStringList lines = LoadLines(path).lines;
        EXPECT_EQ(lines.mid(0, 2).join(u'\n'), c.firstLines);
        // One line for the row number plus one for each table row. The four QSF records make 6
        // rows with the header and the empty row, so 7 lines.
        EXPECT_EQ(lines.size(),
                  (c.view == NetView() ? F_Main->NetTable() : F_Main->QsfTable()).RowCount() + 1);
    }
}

// Loading does its work in steps: it fills the rows, then restores the current row, and only then
// fits the columns and renames the table. A failure stops it there and keeps what was already
// done, which is why a case can show new rows with the old widths and the old name.
TEST_F(TableCommands, TableFileErrorsAreShownAndLeaveWhatWasDone)
{
    Fill(F_Main->QsfTable(), kQsfRows);
    F_Main->Workspace().NameTable(pinsync::TableSide::Qsf, QStringLiteral("kept.tlb"));
    struct Case {
        const char* what;
        QString fixture; // empty: the dialog is cancelled
        QString box;     // the start of the message shown; empty: none
        Rows rows;       // the QSF table afterwards, without the header row
        bool autoSized;
        QString label;
        std::pair<int, int> current;
    };
    // Shared by the cases whose files hold good rows and differ in the saved row number, so the
    // outcome depends on that number alone.
    const Rows loaded = {
        {"1", "A5", "CLK_IN", " ", "Input"}, {"2", "B7", "LED1", "C3", "Output"}, kBlank5, kBlank5};
    const std::vector<Case> cases = {
        {"cancelled: nothing changes",
         QString(),
         QString(),
         {kQsfRows[0], kQsfRows[1], kQsfRows[2], kQsfRows[3], kBlank5},
         false,
         "kept.tlb",
         {3, 2}},
        {"row out of range: rows filled, widths and label kept",
         QStringLiteral("tlb/current_row_out_of_range.tlb"),
         QStringLiteral("Grid index out of range"),
         loaded,
         false,
         "kept.tlb",
         {-1, -1}},
        // Row 0 is the view's header: the focus goes to the first data row.
        {"row 0",
         QStringLiteral("tlb/current_row_zero.tlb"),
         QString(),
         loaded,
         true,
         "current_row_zero.tlb",
         {1, 2}},
        {"an empty file",
         QStringLiteral("tlb/no_lines.tlb"),
         QStringLiteral("List index out of bounds (0)"),
         {kBlank5},
         false,
         "kept.tlb",
         {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(F_Main->QsfTable(), kQsfRows);
        // The name is set again for each case, because the row 0 case loads successfully and
        // renames the table.
        F_Main->Workspace().NameTable(pinsync::TableSide::Qsf, QStringLiteral("kept.tlb"));
        SetColumnWidths(QsfView(), 333);
        // Starts from row 3, column 2. A cancelled load must leave this cell current, and the row
        // 0 case keeps its column, ending at (1, 2).
        SelectCells(QsfView(), 3, 2, 3, 2);
        AnswerDialogs(c.fixture.isEmpty() ? QString() : Scratch(c.fixture));
        const auto boxes = Choose(QsfView(), F_Main->IM_LoadTables);
        if (c.box.isEmpty()) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.box);
        }
        Rows expected = {kQsfHeader};
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        EXPECT_EQ(ModelRows(QsfView()), expected);
        if (c.autoSized)
            ExpectAutoSized(QsfView(), F_Main->QsfTable());
        else
            EXPECT_EQ(ColumnWidths(QsfView()), QStringList(5, QStringLiteral("333")));
        EXPECT_EQ(F_Main->L_NameQSFTabelFile->text(), c.label);
        EXPECT_EQ(Current(QsfView()), c.current);
    }

    // A file that cannot be created: the label names a folder that is not there.
    F_Main->Workspace().NameTable(pinsync::TableSide::Qsf, QStringLiteral("missing/pins"));
    // Only the start of the message is compared. It shows that ".tlb" was added to the name before
    // the file was opened.
    const auto boxes = Choose(QsfView(), F_Main->IM_SaveTables);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(
        boxes[0].text.startsWith(QStringLiteral("Cannot create file \"missing/pins.tlb\". ")))
        << boxes[0].text.toStdString();
}

// --- Clipboard ------------------------------------------------------------------------

TEST_F(TableCommands, PastingFromTheClipboardFillsAndNumbersThePopupTable)
{
    struct Case {
        const char* what;
        PinTableView* view;
        QString text;
        Rows rows; // the pasted table afterwards, without the header row
    };
    // The text ends with a line end, and what follows it counts as one more line. That line
    // becomes row 3, with its number and a single space in its first cell, and no empty row is
    // added after it.
    const Rows twoLines = {
        {"1", "A5", "CLK_IN", "", ""}, {"2", "B7", "LED1", "", ""}, {"3", " ", "", "", ""}};
    // An empty cell between two tabs is stored as a space. With five columns and column 0 taken by
    // the number, only four cells fit, so "more" and "dropped" are left out.
    const std::vector<Case> cases = {
        {"CR LF line ends", QsfView(), QStringLiteral("A5\tCLK_IN\r\nB7\tLED1\r\n"), twoLines},
        {"LF line ends read the same", QsfView(), QStringLiteral("A5\tCLK_IN\nB7\tLED1\n"),
         twoLines},
        {"an empty cell, surplus cells dropped",
         QsfView(),
         QStringLiteral("A5\t\tX\tInput\tmore\tdropped"),
         {{"1", "A5", " ", "X", "Input"}}},
        {"into the net table",
         NetView(),
         QStringLiteral("CLK_IN\tU1\tA5\tEP4CE\tclock\tInput"),
         {{"1", "CLK_IN", "U1", "A5", "EP4CE", "clock", "Input"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both tables start with contents, so text left over from before the paste would show up
        // in the comparison.
        Fill(F_Main->NetTable(), {{"1", "OLD", "U1", "A1", "", "", ""}});
        Fill(F_Main->QsfTable(), kQsfRows);
        SetColumnWidths(NetView(), 333);
        SetColumnWidths(QsfView(), 333);
        QGuiApplication::clipboard()->setText(c.text);
        EXPECT_TRUE(Choose(c.view, F_Main->MI_LoadFormClibrd).empty());

        // Picks the header for the expected rows. No empty last row is appended, unlike after
        // Fill, because the pasted lines alone make up the table.
        const bool net = c.view == NetView();
        Rows expected = {net ? kNetHeader : kQsfHeader};
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        EXPECT_EQ(ModelRows(c.view), expected);
        // The QSF table's fit after every paste; before it, the pasted table's auto size.
        if (net) {
            // Checked for the net table only. After a paste into the QSF table, the fit measured
            // below has already replaced the automatic widths.
            ExpectAutoSized(NetView(), F_Main->NetTable());
        }
        const QFontMetrics metrics(QsfView()->font());
        // Column 0 is as wide as the row count's digits plus 6 pixels. The count is that of the
        // QSF table even when the paste went to the net table.
        const int w0 =
            metrics.horizontalAdvance(QString::number(F_Main->QsfTable().RowCount())) + 6;
        EXPECT_EQ(QsfView()->columnWidth(0), w0);
        // Each remaining column gets a third of what is left after column 0 and 50 pixels, rounded
        // down. For a view 400 wide and a first column of 14 this is 336 / 3 = 112.
        for (int col = 1; col < 5; ++col)
            EXPECT_EQ(QsfView()->columnWidth(col), (QsfView()->width() - w0 - 50) / 3) << col;
    }
}

// Pasting empties the table before it looks at the text, so an empty clipboard still loses the old
// rows and leaves the header and one empty row. The columns stay at 333, as the fit is skipped.
TEST_F(TableCommands, AnEmptyClipboardLeavesThePopupTableEmptied)
{
    Fill(F_Main->NetTable(), {{"1", "OLD", "U1", "A1", "", "", ""}});
    SetColumnWidths(NetView(), 333);
    const QStringList netWidths = ColumnWidths(NetView());
    EXPECT_TRUE(Choose(NetView(), F_Main->MI_LoadFormClibrd).empty());
    EXPECT_EQ(ModelRows(NetView()), Rows({kNetHeader, kBlank7}));
    EXPECT_EQ(ColumnWidths(NetView()), netWidths) << "no auto size without text";
}

// The copied text leaves out the header row and includes the empty last one. Cells are separated
// by tabs and each row ends in a line feed, so an empty QSF row is four tabs and an empty net row
// is six.
TEST_F(TableCommands, CopyingPutsThePopupTableOnTheClipboard)
{
    Fill(F_Main->NetTable(), {{"1", "NET", "U1", "A1", "", "", ""}});
    Fill(F_Main->QsfTable(),
         {{"1", "A5", "CLK_IN", "", "Input"}, {"2", "B7", "ЛЕД_中", "C3", "Output"}});
    const std::pair<PinTableView*, QString> cases[] = {
        // Every character kept, also those the 8-bit code page lacks.
        {QsfView(),
         QStringLiteral("1\tA5\tCLK_IN\t\tInput\n2\tB7\tЛЕД_中\tC3\tOutput\n\t\t\t\t\n")},
        {NetView(), QStringLiteral("1\tNET\tU1\tA1\t\t\t\n\t\t\t\t\t\t\n")},
    };
    for (const auto& [view, text] : cases) {
        SCOPED_TRACE(view->objectName().toStdString());
        // Clears what the previous case copied, so that a copy that did nothing cannot pass on old
        // text.
        QGuiApplication::clipboard()->clear();
        EXPECT_TRUE(Choose(view, F_Main->MI_SaveInClibrd).empty());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
    }
}

TEST_F(TableCommands, WithoutAClipboardTheCommandsSayWhy)
{
    // The source is a function that the commands ask for the clipboard, so returning null imitates
    // a system without one. TearDown restores the real source.
    TF_Main::SetClipboardSource([] { return static_cast<QClipboard*>(nullptr); });
    Fill(F_Main->QsfTable(), kQsfRows);
    const QString message =
        QStringLiteral("Cannot open clipboard: The system offers no clipboard.");

    auto boxes = Choose(QsfView(), F_Main->MI_SaveInClibrd);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message);
    // Six rows are the header, the four records and the empty row: a failed copy leaves the table
    // as it was.
    EXPECT_EQ(ModelRows(QsfView()).size(), 6u);

    boxes = Choose(QsfView(), F_Main->MI_LoadFormClibrd);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message);
    // A paste empties the table before it asks for the clipboard, so here the old rows are lost
    // although nothing could be read.
    EXPECT_EQ(ModelRows(QsfView()), Rows({kQsfHeader, kBlank5})) << "emptied before the failure";
}

// --- Find -----------------------------------------------------------------------------

// One position shared by both tables: with both boxes checked, the QSF table's search
// starts where the net table's search left it.
TEST_F(TableCommands, FindButtonsMoveTheSharedPositionThroughTheCheckedTables)
{
    Fill(F_Main->NetTable(),
         {{"1", "CLK", "U1", "A1", "", "", ""}, {"2", "LED", "U1", "B2", "", "", ""}}); // 4 rows
    Fill(F_Main->QsfTable(), {{"1", "A1", "LED", "", ""},
                              {"2", "B2", "CLK", "", ""},
                              {"3", "C3", "CLK2", "", ""}}); // 5 rows
    F_Main->E_Find->setText(QStringLiteral("CLK"));
    using Cell = std::pair<int, int>;
    // Each step gives the boxes' state and what must hold after the click. The steps depend on
    // their order, since each starts from the position the one before it left.
    struct Step {
        const char* what;
        QPushButton* button;
        bool net, qsf;
        FindPosition position;
        Cell netCurrent, qsfCurrent;
    };
    const Cell none{-1, -1};
    // The first click finds CLK at (1, 1) in the net table and goes on from there to (2, 2) in the
    // QSF table. The second finds nothing more in the net table and moves to its end, (4, 0), so
    // the QSF search starts below its CLK2 in row 3 and also runs to its end, (5, 0). The third
    // skips the net table, as row 5 is beyond its 4 rows, and the QSF search wraps to (2, 2).
    const std::vector<Step> steps = {
        {"net match, then the QSF search goes on from it",
         F_Main->B_FindMoveDown,
         true,
         true,
         {2, 2},
         {1, 1},
         {2, 2}},
        {"no more in the net table; the QSF search starts past its end",
         F_Main->B_FindMoveDown,
         true,
         true,
         {5, 0},
         {1, 1},
         {2, 2}},
        {"the net table is shorter: its search does not run; the QSF one wraps",
         F_Main->B_FindMoveDown,
         true,
         true,
         {2, 2},
         {1, 1},
         {2, 2}},
        {"backwards: the net match, then nothing above it in the QSF table",
         F_Main->B_FindMove,
         true,
         true,
         {0, 5},
         {1, 1},
         {2, 2}},
        {"backwards in the QSF table alone, from its last cell",
         F_Main->B_FindMove,
         false,
         true,
         {3, 2},
         {1, 1},
         {3, 2}},
        {"neither box: nothing moves",
         F_Main->B_FindMoveDown,
         false,
         false,
         {3, 2},
         {1, 1},
         {3, 2}},
        {"forward in the net table alone",
         F_Main->B_FindMoveDown,
         true,
         false,
         {4, 0},
         {1, 1},
         {3, 2}},
    };
    // Nothing is current before the first search, so the cells checked in the steps come from the
    // searches.
    ASSERT_EQ(Current(NetView()), none);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The boxes are set anew in each step and decide which tables the click searches. The net
        // table goes first when both are checked.
        F_Main->CH_NetFind->setChecked(s.net);
        F_Main->CH_QSF_Find->setChecked(s.qsf);
        EXPECT_TRUE(
            CloseMessageBoxes([&] { QTest::mouseClick(s.button, Qt::LeftButton); }).empty());
        EXPECT_EQ(F_Main->FindPosition(), s.position);
        // A search that finds nothing moves the shared position but leaves the table's current
        // cell where it was, so position and current cell may differ.
        EXPECT_EQ(Current(NetView()), s.netCurrent);
        EXPECT_EQ(Current(QsfView()), s.qsfCurrent);
        // The found cell is the whole selection.
        for (PinTableView* view : {NetView(), QsfView()}) {
            EXPECT_EQ(view->selectionModel()->selectedIndexes(),
                      QModelIndexList{view->currentIndex()});
        }
    }
}

// A match in the header row or the number column focuses the nearest cell the user can
// focus; the position stays on the match.
TEST_F(TableCommands, AMatchInTheHeaderOrNumberColumnFocusesTheNearestDataCell)
{
    Fill(F_Main->NetTable(),
         {{"1", "CLK", "U1", "A1", "", "", ""}, {"2", "LED", "U1", "B2", "", "", ""}});
    F_Main->CH_NetFind->setChecked(true);
    struct Case {
        const char* what;
        QString text;
        FindPosition position;
        std::pair<int, int> current;
    };
    // "Pin" is found in the header at (0, 3), and the focus goes one row down to (1, 3). "2" is
    // found first in the number column at (2, 0), before the "B2" in the same row, and the focus
    // goes one column right to (2, 1).
    const std::vector<Case> cases = {
        {"the header \"Pin \"", QStringLiteral("Pin"), {0, 3}, {1, 3}},
        {"the number 2", QStringLiteral("2"), {2, 0}, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Back to the default position, so that each case searches from the start of the table and
        // not from the last match.
        F_Main->SetFindPosition({});
        F_Main->E_Find->setText(c.text);
        QTest::mouseClick(F_Main->B_FindMoveDown, Qt::LeftButton);
        EXPECT_EQ(F_Main->FindPosition(), c.position);
        EXPECT_EQ(Current(NetView()), c.current);
    }
}

// The match lies far enough down that it cannot be on screen without scrolling. "SIG_250" fits
// only one of the 300 names, whereas a shorter text such as "SIG_25" would already stop at row 25.
TEST_F(TableCommands, TheFoundCellIsScrolledIntoView)
{
    Rows rows;
    for (int row = 1; row <= 300; ++row)
        rows.push_back(
            {QString::number(row), QStringLiteral("SIG_%1").arg(row), "U1", "", "", "", ""});
    Fill(F_Main->NetTable(), rows);
    F_Main->CH_NetFind->setChecked(true);
    F_Main->E_Find->setText(QStringLiteral("SIG_250"));
    QTest::mouseClick(F_Main->B_FindMoveDown, Qt::LeftButton);
    ASSERT_EQ(Current(NetView()), std::make_pair(250, 1));
    // The cell's whole rectangle has to lie inside the viewport, so a cell that is only partly
    // visible does not pass.
    EXPECT_TRUE(
        NetView()->viewport()->rect().contains(NetView()->visualRect(NetView()->currentIndex())));
}

// Every cell holding the find text is painted blue with white text, in both tables and
// whatever the boxes say, except the cell at the find position; painting selects nothing.
TEST_F(TableCommands, CellsHoldingTheFindTextArePaintedBlue)
{
    // The window and the splitter are sized, and the events processed, before anything is painted,
    // so that the cells under test are laid out on screen.
    F_Main->resize(1000, 700);
    F_Main->Splitter2->setSizes({250, 250});
    QApplication::processEvents();
    Fill(F_Main->QsfTable(),
         {{"1", "A1", "CLK_IN", "", ""}, {"2", "B2", "LED", "", ""}, {"3", "C3", "MCLK", "", ""}});
    F_Main->AutoSizeQsfColumns();
    // Both boxes are off, which shows that the painting follows the find text alone and not the
    // tables chosen for searching.
    F_Main->CH_NetFind->setChecked(false);
    F_Main->CH_QSF_Find->setChecked(false);
    // The selected cell (2, 1) is not one of the cells examined below, so its selection colour
    // cannot be mistaken for the find colour.
    SelectCells(QsfView(), 2, 1, 2, 1);
    const QModelIndexList selectedBefore = QsfView()->selectionModel()->selectedIndexes();

    struct Case {
        const char* what;
        QString findText;
        FindPosition position;
        int row, column;
        bool blue;
    };
    // The default position is in the header row and so excludes none of the cells tested. With the
    // position at (3, 2) that cell loses its blue, while the other match at (1, 2) keeps it.
    const std::vector<Case> cases = {
        {"a matching cell", "CLK", {}, 1, 2, true},
        {"another matching cell", "CLK", {}, 3, 2, true},
        {"a number cell that matches", "3", {}, 3, 0, true},
        {"a cell without the text", "CLK", {}, 2, 2, false},
        {"case matters", "clk", {}, 1, 2, false},
        {"an empty find text", "", {}, 1, 2, false},
        {"the cell at the find position", "CLK", {3, 2}, 3, 2, false},
        {"a match beside the find position", "CLK", {3, 2}, 1, 2, true},
    };
    const QColor blue(0, 0, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        F_Main->E_Find->setText(c.findText);
        F_Main->SetFindPosition(c.position);
        // The image has the size of the viewport, so a rectangle from visualRect can be used in it
        // directly. The format has no alpha, which lets a pixel be compared with plain blue.
        QImage image(QsfView()->viewport()->size(), QImage::Format_RGB32);
        QsfView()->viewport()->render(&image);
        const QRect cell = QsfView()->visualRect(QsfView()->model()->index(c.row, c.column));
        // Must hold before pixels are read, since the coordinates used below have to lie inside
        // the image.
        ASSERT_TRUE(image.rect().contains(cell)) << "the cell is on screen";
        // The right end of the cell holds no text: the fill shows there.
        const QPoint fillPixel(cell.right() - 2, cell.center().y());
        // One comparison serves both kinds of case: the pixel must be exactly blue where blue is
        // expected, and anything else where it is not.
        EXPECT_EQ(image.pixelColor(fillPixel) == blue, c.blue);
        if (c.blue) {
            // Anti-aliased white glyphs on blue: some pixels near the left edge are light.
            bool whiteText = false;
            // Looks at the first 12 pixel columns of the cell and stops at the first light pixel.
            for (int x = cell.left(); x < cell.left() + 12 && !whiteText; ++x) {
                for (int y = cell.top(); y <= cell.bottom() && !whiteText; ++y) {
                    const QColor pixel = image.pixelColor(x, y);
                    // All three channels must be above 200. The blue fill has red and green at 0,
                    // so it can never count as text.
                    whiteText = pixel.red() > 200 && pixel.green() > 200 && pixel.blue() > 200;
                }
            }
            EXPECT_TRUE(whiteText) << "the text is white, from the cell's left edge";
        }
        // Setting the find text and position and painting the table must leave the selection made
        // before the loop as it was.
        EXPECT_EQ(QsfView()->selectionModel()->selectedIndexes(), selectedBefore);
    }
}

} // namespace
} // namespace pinsync::test
