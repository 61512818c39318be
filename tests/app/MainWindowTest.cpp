/*
 * Checks the main window from the outside, on real forms: its first state, its captions and menu,
 * its slots, the widths of its columns, its layout and a few commands. The tests start the windows
 * through the fixture and reach them through global pointers such as F_Main, or look controls up
 * by object name, so renaming a control can break a test that still compiles. Input is sent as Qt
 * events and mouse clicks, and events are processed after a resize before anything is measured.
 * The moc output is included at the end because a class with Q_OBJECT is defined in this source
 * file.
 */
#include "PinTableView.h"
#include "UF_AddToPinName.h"
#include "UF_Create_BDF_File.h"
#include "UF_DeleteStringsInBDF.h"
#include "WindowSupport.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QUrl>

#include <functional>

namespace pinsync::test {
namespace {

using MainWindow = WindowTest;

// Object names, looked up at run time. A check box added to the window has its starting state
// tested only if it is listed here too.
const char* const kCheckBoxes[] = {
    "CH_BezPovtoreniy",   "CH_Bus",          "CH_DeletesSubStrings", "CH_Equal_DesName",
    "CH_DelDiffinBDF",    "CH_WithConnects", "CH_AnyTypePin",        "CH_DeleteSubStringWhenLoad",
    "CH_NetFind",         "CH_QSF_Find",     "CH_AddPinName",        "CH_Delete_Skobki",
    "CH_RenameEverywhere"};

// Fixes the defaults a user meets when no options have been saved: the place and size of the
// window, the check boxes, empty path boxes, empty tables and which windows are shown.
TEST_F(MainWindow, FirstStartWithoutOptions)
{
    Start();
    ASSERT_NE(F_Main, nullptr);
    EXPECT_EQ(F_Main->windowTitle(), QStringLiteral("Генератор QSF файла"));
    EXPECT_EQ(F_Main->pos(), QPoint(200, 200));
    EXPECT_EQ(F_Main->size(), QSize(800, 600));
    for (const char* name : kCheckBoxes) {
        SCOPED_TRACE(name);
        auto* check = F_Main->findChild<QCheckBox*>(QString::fromLatin1(name));
        ASSERT_NE(check, nullptr);
        // Of the listed boxes only CH_BezPovtoreniy starts checked. Wrapping the name in a
        // QByteArray makes this a comparison of text, not of pointers.
        EXPECT_EQ(check->isChecked(), QByteArray(name) == "CH_BezPovtoreniy");
    }
    for (QComboBox* box : {F_Main->CB_PathNetList, F_Main->CB_PathQSF}) {
        EXPECT_EQ(box->count(), 0);
        EXPECT_EQ(box->currentText(), QString());
    }

    struct Table {
        const char* name;
        // In column order and compared exactly: the space at the end of "Signal " and "Pin "
        // belongs to the heading.
        QStringList headers;
    };
    for (const Table& table :
         {Table{"SG_Pins",
                {"№", "Signal ", "Designator", "Pin ", "Part Name", "Description Pin", "Type Pin"}},
          Table{"SG_QSF_Pins", {"№", "Pin", "Signal", "New Pin", "Type Pin"}}}) {
        SCOPED_TRACE(table.name);
        auto* view = F_Main->findChild<QTableView*>(QString::fromLatin1(table.name));
        ASSERT_NE(view, nullptr);
        const QAbstractItemModel* model = view->model();
        // An empty table still has two rows: row 0 repeats the headings and row 1 is blank. Code
        // that counts data rows has to allow for both.
        EXPECT_EQ(model->rowCount(), 2);
        // A wrong column count stops the test, because the loop below indexes the expected
        // headings by column.
        ASSERT_EQ(model->columnCount(), table.headers.size());
        for (int col = 0; col < model->columnCount(); ++col) {
            EXPECT_EQ(model->index(0, col).data().toString(), table.headers.at(col));
            EXPECT_EQ(model->headerData(col, Qt::Horizontal).toString(), table.headers.at(col));
            EXPECT_EQ(model->index(1, col).data().toString(), QString());
        }
        // The headings are already shown by the header view, so the row that repeats them is
        // hidden, and the first row a user sees is row 1.
        EXPECT_TRUE(view->isRowHidden(0));
    }
    // Before any popup has been opened the menu already has a target, the net table.
    EXPECT_EQ(F_Main->PopupTable(), TF_Main::PopupTarget::NetTable);

    ASSERT_NE(F_DeltesSubStrings, nullptr);
    EXPECT_EQ(F_DeltesSubStrings->Memo1->toPlainText(), QStringLiteral("FPGA_"));
    // The list is read from the memo's text, so its starting line is also the one entry.
    EXPECT_EQ(F_DeltesSubStrings->DeletionList(), QStringList{QStringLiteral("FPGA_")});
    ASSERT_NE(F_BDF_File, nullptr);
    ASSERT_NE(Form2, nullptr);
    EXPECT_TRUE(F_Main->isVisible());
    for (QWidget* hidden :
         {static_cast<QWidget*>(F_BDF_File), static_cast<QWidget*>(F_DeltesSubStrings),
          static_cast<QWidget*>(Form2)})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_EQ(F_BDF_File->ME_BDF_text->toPlainText(), QString());
}

// Uses createForms() in place of Start(), as showing the window would resize the panels and
// replace the widths tested here.
TEST_F(MainWindow, ColumnsAreSizedToTheirHeadersAtConstruction)
{
    // Before the window is shown no panel has been resized yet: the widths are those of
    // AutoSizeColumns, the header's width plus 100.
    createForms();
    for (PinTableView* view : {F_Main->SG_Pins, F_Main->SG_QSF_Pins}) {
        SCOPED_TRACE(view->objectName().toStdString());
        // Measured in the table's own font, which need not be that of its header view. Spaces at
        // the end of a heading add to the width.
        const QFontMetrics metrics(view->font());
        for (int col = 0; col < view->model()->columnCount(); ++col) {
            const QString header = view->model()->headerData(col, Qt::Horizontal).toString();
            EXPECT_EQ(view->columnWidth(col), metrics.horizontalAdvance(header) + 100) << col;
        }
    }
}

// Looks up each control by name, then checks its class and, where there is one, its caption. The
// captions are those shown at a first start, in Russian where they are translated.
TEST_F(MainWindow, EveryNamedControlHasItsKindAndCaption)
{
    Start();
    struct Control {
        const char* name;
        // A Qt class name, tested with inherits(), so a class derived from it passes as well: the
        // tables are PinTableView objects and match "QTableView".
        const char* kind;
        const char* caption; // nullptr: no caption to compare
    };
    // An empty caption is not the same as nullptr: "" demands that the control shows no text, as
    // for B_FindMove, while nullptr leaves the text unchecked.
    const std::vector<Control> controls = {
        {"L_PathNetList", "QLabel", "Путь к NetList (Tango format):"},
        {"CB_PathNetList", "QComboBox", nullptr},
        {"B_PathNetList", "QPushButton", "..."},
        {"B_LoadNetList", "QPushButton", "Load"},
        {"L_PathQSF", "QLabel", "Путь к  QSF файлу:"},
        {"CB_PathQSF", "QComboBox", nullptr},
        {"B_PathQSF", "QPushButton", "..."},
        {"L_Load_QSFFille", "QPushButton", "Load"},
        {"LE_DesNameFpga", "QLineEdit", nullptr},
        {"LE_SignalName", "QLineEdit", nullptr},
        {"LE_AddPinName", "QLineEdit", nullptr},
        {"CH_Equal_DesName", "QCheckBox", "Eq"},
        {"CH_BezPovtoreniy", "QCheckBox", "BezPovtoreniy"},
        {"CH_Bus", "QCheckBox", "Bus"},
        {"CH_DeletesSubStrings", "QCheckBox", "Deletes Strings"},
        {"CH_DelDiffinBDF", "QCheckBox", "Deletes Diff in BDF"},
        {"CH_WithConnects", "QCheckBox", "WithConnects"},
        {"CH_AnyTypePin", "QCheckBox", "AnyTypePin"},
        {"CH_DeleteSubStringWhenLoad", "QCheckBox", "DeleteSubStringWhenLoad"},
        {"CH_Delete_Skobki", "QCheckBox", "Delete Skobki [ ] "},
        {"CH_RenameEverywhere", "QCheckBox", "Переименовать во всех назначениях"},
        {"CH_AddPinName", "QCheckBox", "Add Pin Name"},
        {"Button1", "QPushButton", "Создаем столбец соответсвия в QSF"},
        {"Button2", "QPushButton", "Заменить в QSF File сигналы новыми"},
        {"Button3", "QPushButton", "Полностью автоматизируем процесс"},
        {"B_DeleteInBDFStrings", "QPushButton", "DeleteInBDFStrings"},
        {"B_ClearNetTable", "QPushButton", "Clear NetTable"},
        {"B_OpenCurDirectory", "QPushButton", "OpenCurDirectory"},
        {"B_ChechDuplicateSignalToOneDevice", "QPushButton", "Проверить на повторения"},
        {"Button4", "QPushButton", "Создать QSF сигналы"},
        {"Button5", "QPushButton", "Создать BDF по QSF таблице"},
        {"Button6", "QPushButton", "Задать Новые Название сигналов в QSF"},
        {"GB_AltiumPins", "QGroupBox", "Таблица из Altium Net List"},
        {"L_NameNetTableFile", "QLabel", ""},
        {"SG_Pins", "QTableView", nullptr},
        {"LT_CountNets", "QLabel", "Количество строк:"},
        {"L_CountNets", "QLabel", ""},
        {"CH_NetFind", "QCheckBox", "NetFind"},
        {"CH_QSF_Find", "QCheckBox", "QSF File"},
        {"Label10", "QLabel", "Поиск по элементам списка смежности:"},
        {"E_Find", "QLineEdit", nullptr},
        {"B_Find", "QPushButton", "Поиск"},
        {"B_FindMoveDown", "QPushButton", ""},
        {"B_FindMove", "QPushButton", ""},
        {"GB_QSF", "QGroupBox", "Таблица из Quartus QSF файл"},
        {"L_NameQSFTabelFile", "QLabel", ""},
        {"SG_QSF_Pins", "QTableView", nullptr},
        {"Memo1", "QPlainTextEdit", nullptr},
        {"Splitter1", "QSplitter", nullptr},
        {"Splitter2", "QSplitter", nullptr},
        {"Panel1", "QWidget", nullptr},
        {"Panel2", "QWidget", nullptr},
        {"Panel3", "QWidget", nullptr},
        {"Panel4", "QWidget", nullptr},
        {"Panel5", "QWidget", nullptr},
        {"Panel6", "QWidget", nullptr},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        // All matches are collected, because findChild would return one of them and hide a
        // duplicate name.
        const QList<QWidget*> found = F_Main->findChildren<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_EQ(found.size(), 1) << "exactly one control of that name";
        QWidget* widget = found.first();
        EXPECT_TRUE(widget->inherits(c.kind)) << widget->metaObject()->className();
        if (auto* box = qobject_cast<QComboBox*>(widget)) {
            // This holds for each combo box in the list, so adding one that is not editable would
            // fail here.
            EXPECT_TRUE(box->isEditable());
        }
        if (c.caption == nullptr)
            continue;
        const QString caption = QString::fromUtf8(c.caption);
        // The caption is read in a way that fits the kind: text() for labels and for buttons,
        // check boxes being buttons too, and title() for group boxes.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text(), caption);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_EQ(button->text(), caption);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            EXPECT_EQ(group->title(), caption);
        }
    }
    // The labels of the labelled edits are separate labels.
    const std::vector<std::pair<const char*, const char*>> editLabels = {
        {"LE_DesNameFpga", "DesNameFpga:"},
        {"LE_SignalName", "SignalName:"},
        {"LE_AddPinName", "Add Pin Name"}};
    // These labels are not looked up by a name of their own. Each is found through its buddy, the
    // edit that gets the focus from it, so removing the buddy link fails the test even if the
    // label still looks right.
    for (const auto& editLabel : editLabels) {
        const QLatin1String edit(editLabel.first);
        SCOPED_TRACE(editLabel.first);
        const QList<QLabel*> labels = F_Main->findChildren<QLabel*>();
        const auto it = std::find_if(labels.begin(), labels.end(), [&](QLabel* label) {
            return label->buddy() != nullptr && label->buddy()->objectName() == edit;
        });
        // The iterator is dereferenced next, so a missing label has to stop the test. It points
        // into the local list of labels, which must stay alive until then.
        ASSERT_NE(it, labels.end());
        EXPECT_EQ((*it)->text(), QString::fromUtf8(editLabel.second));
    }
}

// Compares the menu as one list, so a moved item, a missing separator and a changed text all fail.
TEST_F(MainWindow, ThePopupMenuHoldsItsItemsInOrderWithTheTypeTags)
{
    Start();
    auto* menu = F_Main->findChild<QMenu*>(QStringLiteral("PM_QSF_File"));
    ASSERT_NE(menu, nullptr);
    QStringList shown;
    // Every action becomes "name=text" and a separator becomes "-", which keeps the position of
    // the separators in the comparison. The submenu appears through its own action, as "N2=...".
    for (QAction* action : menu->actions())
        shown.append(action->isSeparator() ? QStringLiteral("-")
                                           : action->objectName() + u'=' + action->text());
    EXPECT_EQ(shown, QStringList({
                         QStringLiteral("BDFFile1=Создать BDF File с пинами"),
                         QStringLiteral("-"),
                         QStringLiteral("IM_DeleteRow=Удалить строки"),
                         QStringLiteral("-"),
                         QStringLiteral("IM_SaveTables=Сохранить таблицу в TLB  файла"),
                         QStringLiteral("IM_LoadTables=Загрузить таблицу из  TBL файла"),
                         QStringLiteral("-"),
                         QStringLiteral("MI_SaveInClibrd=Сохранить в Буфер обмена"),
                         QStringLiteral("MI_LoadFormClibrd=Вставить из буфера обмена"),
                         QStringLiteral("-"),
                         QStringLiteral("N2=Задать тип пина"),
                         QStringLiteral("-"),
                         QStringLiteral("A_Undo=Отменить"),
                         QStringLiteral("A_Redo=Повторить"),
                     }));
    // Both the item in the popup menu and the submenu it opens are called N2. Asking for a QMenu
    // finds the submenu.
    auto* types = F_Main->findChild<QMenu*>(QStringLiteral("N2"));
    ASSERT_NE(types, nullptr);
    QStringList typeItems;
    // Each type carries a number in its action's data, and it is checked along with name and text.
    // The item Bidir with data 2, for example, gives "MI_Type_Bidir=Bidir:2".
    for (QAction* action : types->actions())
        typeItems.append(QStringLiteral("%1=%2:%3")
                             .arg(action->objectName(), action->text())
                             .arg(action->data().toInt()));
    EXPECT_EQ(typeItems,
              QStringList({QStringLiteral("MI_Type_Input=Input:0"),
                           QStringLiteral("MI_Type_Output=Output:1"),
                           QStringLiteral("MI_Type_Bidir=Bidir:2"), QStringLiteral("Non1=Non:3")}));
}

// The slots are found by text at run time, so the compiler does not notice when one is renamed or
// gets a parameter. This test does.
TEST_F(MainWindow, HandlersAreSlotsThatCanBeInvokedByName)
{
    Start();
    for (const char* slot :
         {"FormClose()", "Panel2Resize()", "Panel4Resize()", "CB_PathNetListChange()",
          "B_PathNetListClick()", "B_LoadNetListClick()", "B_ClearNetTableClick()",
          "CB_PathQSFChange()", "B_PathQSFClick()", "L_Load_QSFFilleClick()",
          "B_DeleteInBDFStringsClick()", "B_OpenCurDirectoryClick()", "SG_PinsContextPopup()",
          "SG_QSF_PinsContextPopup()", "PM_QSF_FilePopup()", "A_UndoClick()", "A_RedoClick()"}) {
        SCOPED_TRACE(slot);
        const int index = F_Main->metaObject()->indexOfSlot(slot);
        // indexOfSlot returns -1 for an unknown signature, and method() must not be called with
        // that.
        ASSERT_GE(index, 0);
        EXPECT_EQ(F_Main->metaObject()->method(index).access(), QMetaMethod::Public);
    }
    EXPECT_GE(F_BDF_File->metaObject()->indexOfSlot("N1Click()"), 0);
}

// Right button or the menu key on a table: that table becomes the popup menu's target
// before the menu opens.
TEST_F(MainWindow, ContextPopupOfEachTableSetsPopupTable)
{
    Start();
    struct Case {
        const char* what;
        QTableView* table;
        QContextMenuEvent::Reason reason;
        TF_Main::PopupTarget popupTable;
    };
    // The tables alternate, so each case has to change the target left by the one before. The
    // first asks for the QSF table because the net table is the default and would pass without any
    // handling.
    const std::vector<Case> cases = {
        {"right button on the QSF table", F_Main->SG_QSF_Pins, QContextMenuEvent::Mouse,
         TF_Main::PopupTarget::QsfTable},
        {"right button on the net table", F_Main->SG_Pins, QContextMenuEvent::Mouse,
         TF_Main::PopupTarget::NetTable},
        {"menu key on the QSF table", F_Main->SG_QSF_Pins, QContextMenuEvent::Keyboard,
         TF_Main::PopupTarget::QsfTable},
        {"menu key on the net table", F_Main->SG_Pins, QContextMenuEvent::Keyboard,
         TF_Main::PopupTarget::NetTable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint at(20, 20);
        // The event carries the same point twice, in the viewport's coordinates and on the screen.
        // It is sent to the viewport, the widget inside a table view that receives the mouse.
        QContextMenuEvent event(c.reason, at, c.table->viewport()->mapToGlobal(at));
        QApplication::sendEvent(c.table->viewport(), &event);
        EXPECT_EQ(F_Main->PopupTable(), c.popupTable);
        EXPECT_TRUE(F_Main->PM_QSF_File->isVisible());
        // The event returns with the menu still open. It is hidden so that the next case cannot
        // pass on a menu left over from this one.
        F_Main->PM_QSF_File->hide();
    }
}

// The columns of both tables follow their panels: every resize of Panel2 or Panel4 (the
// window's, or the user's drag of Splitter2) fits them again, discarding the widths the
// user gave single columns.
TEST_F(MainWindow, ResizingThePanelsRefitsTheColumns)
{
    Start();
    // Column 0 is as wide as the row count's digits plus 6, and the data columns share the rest by
    // whole-number division. With a table 800 wide and w0 of 14, the net table gets (800 - 14 - 0)
    // / 6 = 131 for each column and the QSF table (800 - 14 - 50) / 3 = 245.
    const auto expectFit = [](const PinTableView* view, int dataColumns, int extra, int divisor) {
        const QFontMetrics metrics(view->font());
        const int w0 = metrics.horizontalAdvance(QString::number(view->model()->rowCount())) + 6;
        EXPECT_EQ(view->columnWidth(0), w0);
        for (int col = 1; col <= dataColumns; ++col)
            EXPECT_EQ(view->columnWidth(col), (view->width() - w0 - extra) / divisor) << col;
    };
    struct Case {
        const char* what;
        std::function<void()> resize;
    };
    const std::vector<Case> cases = {
        {"the window grows", [] { F_Main->resize(1200, 700); }},
        {"Splitter2 dragged down",
         [] {
             // Handle 1 lies between the first and the second part of the splitter. It is pressed
             // at y 1 and released at y 60, as in a drag downwards.
             QWidget* handle = F_Main->Splitter2->handle(1);
             QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(5, 1));
             QTest::mouseMove(handle, QPoint(5, 60));
             QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(5, 60));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Widths no refit is likely to give are set first. If the resize did not fit the columns
        // again, 222 and 11 would remain and the checks below would fail.
        F_Main->SG_Pins->setColumnWidth(3, 222);
        F_Main->SG_QSF_Pins->setColumnWidth(2, 11);
        const int netWidth = F_Main->SG_Pins->width();
        const int qsfHeight = F_Main->Panel4->height();
        c.resize();
        // Layouts and resize events may still be waiting in the queue, so they are delivered
        // before any width is read.
        QApplication::processEvents();
        // Guards the test itself: a drag that moved nothing would otherwise look like a fault in
        // the fitting. One change is enough, since growing the window widens the table while the
        // splitter changes the height of Panel4.
        EXPECT_TRUE(F_Main->SG_Pins->width() != netWidth || F_Main->Panel4->height() != qsfHeight)
            << "the panels were resized";
        expectFit(F_Main->SG_Pins, 6, 0, 6);
        // The QSF table has four data columns but divides by 3, so together they are wider than
        // the view whenever it has a fair width.
        expectFit(F_Main->SG_QSF_Pins, 4, 50, 3);
    }
}

// A receiver for the folder the program asks the file browser to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Kept as a list so that the test can also tell that exactly one folder was opened.
    QList<QUrl> urls;

public slots:
    // Called by name through the string given to setUrlHandler, so it has to stay a slot taking a
    // QUrl, and a new name must be changed in both places.
    void Open(const QUrl& url) { urls.append(url); }
};

TEST_F(MainWindow, OpenCurDirectoryOpensTheExecutablesFolder)
{
    Start();
    UrlCatcher catcher;
    // While the handler is set, file addresses go to the catcher and no real file browser opens
    // during the test run.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
    QTest::mouseClick(F_Main->B_OpenCurDirectory, Qt::LeftButton);
    // The handler is global and the catcher is local, so it is taken away before the first ASSERT
    // can leave the test.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.urls.size(), 1);
    // Both sides go through QDir, which drops a separator at the end, so only the folders
    // themselves are compared.
    EXPECT_EQ(QDir(catcher.urls.first().toLocalFile()).absolutePath(),
              QDir(QCoreApplication::applicationDirPath()).absolutePath());
    // With the separator in place a file name can be appended directly. Code that relies on this
    // would build a wrong path if it were dropped.
    EXPECT_TRUE(TF_Main::ExecutableFolder().endsWith(QDir::separator()));
}

// The list is edited in one window and read through another: F_Main->DeletionList() returns what
// was typed into the memo of F_DeltesSubStrings. The form therefore has to stay alive after it is
// closed.
TEST_F(MainWindow, TheDeletionListWindowIsModelessAndClosingOnlyHidesIt)
{
    Start();
    QTest::mouseClick(F_Main->B_DeleteInBDFStrings, Qt::LeftButton);
    ASSERT_TRUE(F_DeltesSubStrings->isVisible());
    EXPECT_FALSE(F_DeltesSubStrings->isModal());
    // The click returns while the window is open, and no modal window blocks the main one.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    F_DeltesSubStrings->Memo1->setPlainText(QStringLiteral("FPGA_\n_IO\n"));
    // close() returns true when the window accepts being closed. The form is still used on the
    // next lines, so closing must hide it and not delete it.
    EXPECT_TRUE(F_DeltesSubStrings->close());
    EXPECT_FALSE(F_DeltesSubStrings->isVisible());
    EXPECT_EQ(F_Main->DeletionList(), QStringList({QStringLiteral("FPGA_"), QStringLiteral("_IO")}))
        << "the edits survive the closing; a final line break adds no empty line";
    EXPECT_TRUE(F_Main->isVisible());
}

// The window stays usable at its default size and maximised: every control of the top
// panel lies inside it, none overlaps another, and the find bar keeps to the right.
TEST_F(MainWindow, LayoutKeepsEveryControlReachableWithoutOverlap)
{
    Start();
    for (const QSize size : {QSize(800, 600), QSize(1600, 900)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        F_Main->resize(size);
        QApplication::processEvents();
        QWidget* panel = F_Main->Panel1;
        // Only direct children are compared: their geometry is in the panel's coordinates, and a
        // nested widget would overlap its own parent.
        const QList<QWidget*> controls = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            // Hidden controls take no part in the layout, so their geometry says nothing about
            // what the user sees.
            if (!control->isVisible())
                continue;
            EXPECT_TRUE(panel->rect().contains(control->geometry()))
                << control->objectName().toStdString() << " lies outside the panel";
            for (QWidget* other : controls) {
                // A control always intersects itself and has to be left out. Each pair is tested
                // from both sides, so an overlap is reported twice.
                if (other != control && other->isVisible()) {
                    EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                        << control->objectName().toStdString() << " overlaps "
                        << other->objectName().toStdString();
                }
            }
        }
        // A narrower panel may need more lines for the same controls, so the height needed is
        // asked for at the current width.
        EXPECT_GE(panel->height(), panel->heightForWidth(panel->width()))
            << "the top panel has room for all its lines";
        // QRect::right() is left + width - 1, so a button touching the edge gives a gap of 1, not
        // 0. In a panel 800 wide, a button at x 770 with a width of 24 ends at 793 and leaves 7,
        // within the limit of 20.
        const int rightGap = F_Main->Panel6->width() - F_Main->B_FindMove->geometry().right();
        EXPECT_LT(rightGap, 20);
        // Each position is relative to the control's own parent, so the comparison means something
        // only while both have the same one.
        EXPECT_GT(F_Main->B_FindMove->x(), F_Main->L_CountNets->geometry().right());
        // The splitters could squeeze a part down to nothing. More than 20 pixels shows that both
        // tables and the log remain visible at either size.
        EXPECT_GT(F_Main->SG_Pins->height(), 20);
        EXPECT_GT(F_Main->SG_QSF_Pins->height(), 20);
        EXPECT_GT(F_Main->Memo1->height(), 20);
    }
}

} // namespace
} // namespace pinsync::test

#include "MainWindowTest.moc"
