/*
 * Exercises the ways a netlist or QSF path reaches the main window: typed key by key, loaded with
 * a button, chosen in a file dialog or picked from the box's history. The way in decides which
 * reader runs and where errors go, to the log while typing and to message boxes otherwise. Each
 * test supplies the path through real widgets, with the dialogs answered by a hook, and then
 * inspects the table models, the labels, the history lists and the log. A table that holds n
 * entries shows n + 2 rows, because a header row and a blank last row are counted too.
 */
#include "PinTableModel.h"
#include "PinTableView.h"
#include "UF_DeleteStringsInBDF.h"
#include "UF_Package.h"
#include "WindowTestSupport.h"

#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "formats/ReaderChoice.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace pinsync::test {
namespace {

// Starts the window for every test with the designator U1, which the netlist reader uses as its
// filter.
class PathCommands : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_startFolder = QDir::currentPath();
        Start();
        F_Main->LE_DesNameFpga->setText(QStringLiteral("U1"));
    }

    void TearDown() override
    {
        // Choosing a file in a dialog changes the process's current directory, which must not
        // carry over into the next test.
        QDir::setCurrent(m_startFolder);
        WindowTest::TearDown();
    }

    // The dialogs answer with the given file and filter entry, and remember the request.
    void AnswerDialogs(const QString& path, int filterIndex)
    {
        // Path and entry are captured by value, because the hook stays installed after this
        // function returns and answers every later dialog until it is replaced.
        SetOpenFileHook([this, path, filterIndex](QWidget*, const FileDialogRequest& request) {
            // Recorded before the answer is chosen, so cancelled dialogs are counted as well. An
            // empty path stands for Cancel.
            m_requests.push_back(request);
            if (path.isEmpty())
                return std::optional<FileChoice>();
            return std::optional<FileChoice>(FileChoice{path, filterIndex});
        });
    }

    // Types the text into the box's edit key by key, as the user does.
    static void Type(QComboBox* box, const QString& text)
    {
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), text);
    }

    static QStringList Items(const QComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        return items;
    }

    // An empty log gives an empty list, which lets tests compare it directly or take only the
    // lines added after a known count.
    static QStringList Log() { return SplitLines(F_Main->Memo1->toPlainText()); }

    // Row 0 of both models is the header, so the entries read from a file start at row 1.
    static const QAbstractItemModel& NetModel() { return *F_Main->SG_Pins->model(); }
    static const QAbstractItemModel& QsfModel() { return *F_Main->SG_QSF_Pins->model(); }

    static QStringList ModelRow(const QAbstractItemModel& model, int row)
    {
        QStringList cells;
        for (int col = 0; col < model.columnCount(); ++col)
            cells.append(model.index(row, col).data().toString());
        return cells;
    }

    // Checks that the columns fill the view. Column 0 is as wide as the row count's digits plus 6,
    // and the other six share the rest by whole-number division: with a view 620 wide and a first
    // column of 20, each gets 100. A view narrower than its first column gives 0 and not a
    // negative width.
    static void ExpectNetFit()
    {
        const PinTableView* view = F_Main->SG_Pins;
        const QFontMetrics metrics(view->font());
        const int w0 = metrics.horizontalAdvance(QString::number(NetModel().rowCount())) + 6;
        EXPECT_EQ(view->columnWidth(0), w0);
        const int expected = (view->width() - w0) / 6;
        for (int col = 1; col < 7; ++col)
            EXPECT_EQ(view->columnWidth(col), std::max(expected, 0)) << "column " << col;
    }

    // All dialog requests of the test in the order they were made, for checking start folders and
    // filter entries afterwards.
    std::vector<FileDialogRequest> m_requests;
    QString m_startFolder;
};

// The expected cells are row number, signal, designator and pin, then three cells that a netlist
// load leaves empty. LED0 shows U10 because, without Eq, the designator U1 also accepts names that
// begin with it.
const QStringList kClkRow = {"1", "CLK50", "U1", "E1", "", "", ""};
const QStringList kLedRow = {"2", "LED0", "U10", "A5", "", "", ""};

// Typing a path runs the reader at every keystroke; while the text names no file the
// errors go to the log, no box interrupts the typing, and the full path loads.
TEST_F(PathCommands, TypingANetlistPathLoadsItAndLogsTheErrorsOnTheWay)
{
    const QString path = Scratch(QStringLiteral("netlist/tango_clk_led_prefix.net"));
    // A width that no fitting would produce, so the check at the end passes only if the load
    // fitted the columns again.
    F_Main->SG_Pins->setColumnWidth(2, 333);
    const auto boxes = CloseMessageBoxes([&] { Type(F_Main->CB_PathNetList, path); });

    EXPECT_TRUE(boxes.empty());
    // The header, two signals and the blank last row. The failed reads on the way must not have
    // left rows behind.
    ASSERT_EQ(NetModel().rowCount(), 4);
    EXPECT_EQ(ModelRow(NetModel(), 1), kClkRow);
    EXPECT_EQ(ModelRow(NetModel(), 2), kLedRow);
    EXPECT_EQ(ModelRow(NetModel(), 3), QStringList(7, QString()));
    EXPECT_EQ(F_Main->L_CountNets->text(), QStringLiteral("2"));
    EXPECT_EQ(F_Main->L_NameNetTableFile->text(), QStringLiteral("tango_clk_led_prefix.net"));
    // Of all the texts that stood in the box while typing, only the one that loaded enters the
    // history.
    EXPECT_EQ(Items(F_Main->CB_PathNetList), QStringList{path});
    EXPECT_EQ(F_Main->CB_PathNetList->currentText(), path);

    QStringList log = Log();
    // "U1" without "Eq" took the flash U10 too: the last line says so.
    ASSERT_FALSE(log.isEmpty());
    // takeLast also removes the hint from the list, so only the errors of the incomplete paths
    // remain for the count below.
    EXPECT_EQ(log.takeLast(),
              QStringLiteral("DesNameFpga «U1» без Eq взял несколько компонентов (2): U1, U10 — "
                             "отметьте Eq, чтобы взять только U1."));
    // Each key triggers one read, and only the last one succeeds. A path of 40 characters
    // therefore gives 39 errors.
    ASSERT_EQ(log.size(), path.size() - 1) << "one error per incomplete path";
    // After the first key the text is just "/". The 22 characters compared end before the system's
    // own reason, whose wording may differ.
    EXPECT_EQ(log.first().left(22), QStringLiteral("Cannot open file \"/\". "));
    for (const QString& line : log)
        EXPECT_TRUE(line.startsWith(QStringLiteral("Cannot open file \""))) << line.toStdString();
    ExpectNetFit();
}

TEST_F(PathCommands, NetlistOptionsAreTakenFromTheControlsAtTheLoad)
{
    // The path is set once from code, which does not load it; each case below triggers its own
    // load with the button.
    const QString path = Scratch(QStringLiteral("netlist/tango_clk_led_prefix.net"));
    F_Main->CB_PathNetList->setEditText(path);
    struct Case {
        const char* what;
        bool equal;
        bool withoutRepeats;
        bool deleteSubStrings;
        QString deletionList;
        std::vector<QStringList> rows;
    };
    // The file lists LED0 at U10 A5, U1 A5 and U1 B5. Without repeats the first accepted node of a
    // signal wins, so it is U10 A5 normally and U1 A5 with Eq. The deletion list "CLK" and "ED"
    // turns CLK50 into 50 and LED0 into L0, and it has no effect while its box is unchecked.
    const std::vector<Case> cases = {
        {"Eq: the designator must be U1",
         true,
         true,
         false,
         QStringLiteral("FPGA_"),
         {kClkRow, {"2", "LED0", "U1", "A5", "", "", ""}}},
        {"BezPovtoreniy off: every node line",
         false,
         false,
         false,
         QStringLiteral("FPGA_"),
         {kClkRow,
          kLedRow,
          {"3", "LED0", "U1", "A5", "", "", ""},
          {"4", "LED0", "U1", "B5", "", "", ""}}},
        {"the deletion list as edited in its window",
         false,
         true,
         true,
         QStringLiteral("CLK\nED"),
         {{"1", "50", "U1", "E1", "", "", ""}, {"2", "L0", "U10", "A5", "", "", ""}}},
        {"the deletion list unused while the box is unchecked",
         false,
         true,
         false,
         QStringLiteral("CLK"),
         {kClkRow, kLedRow}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All options are set before the click, because the load reads the controls at that
        // moment. Changing them afterwards would not alter rows already in the table.
        F_Main->CH_Equal_DesName->setChecked(c.equal);
        F_Main->CH_BezPovtoreniy->setChecked(c.withoutRepeats);
        F_Main->CH_DeleteSubStringWhenLoad->setChecked(c.deleteSubStrings);
        F_DeltesSubStrings->Memo1->setPlainText(c.deletionList);
        // Emptied so that the comparison at the end of the loop sees only what this load logged.
        F_Main->Memo1->clear();
        const auto boxes =
            CloseMessageBoxes([] { QTest::mouseClick(F_Main->B_LoadNetList, Qt::LeftButton); });
        EXPECT_TRUE(boxes.empty());
        // The index loop below relies on this count, so a mismatch ends the test here.
        ASSERT_EQ(NetModel().rowCount(), static_cast<int>(c.rows.size()) + 2);
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(ModelRow(NetModel(), static_cast<int>(i) + 1), c.rows[i]);
        EXPECT_EQ(F_Main->L_CountNets->text(), QString::number(c.rows.size()));
        // Without "Eq" the filter took U10 beside U1, and the log points at "Eq".
        const QStringList expectedLog =
            c.equal ? QStringList()
                    : QStringList{QStringLiteral(
                        "DesNameFpga «U1» без Eq взял несколько компонентов (2): U1, U10 — "
                        "отметьте Eq, чтобы взять только U1.")};
        EXPECT_EQ(Log(), expectedLog);
    }
}

// "Без пути листа" shows hierarchical net names without their sheet path; off at the start.
TEST_F(PathCommands, TheSheetPathOptionStripsHierarchicalNamesAtTheLoad)
{
    F_Main->CB_PathNetList->setEditText(Scratch(QStringLiteral("netlist/kicad_e_quoted.net")));
    F_Main->LE_DesNameFpga->setText(QStringLiteral("U1"));
    F_Main->CH_Equal_DesName->setChecked(true);
    EXPECT_FALSE(F_Main->CH_StripSheetPath->isChecked());
    EXPECT_EQ(F_Main->CH_StripSheetPath->text(), QStringLiteral("Без пути листа"));
    // The same file is loaded twice and only the option differs, so the difference in names comes
    // from the option alone.
    for (const bool strip : {false, true}) {
        SCOPED_TRACE(strip ? "stripped" : "as written");
        F_Main->CH_StripSheetPath->setChecked(strip);
        const auto boxes =
            CloseMessageBoxes([] { QTest::mouseClick(F_Main->B_LoadNetList, Qt::LeftButton); });
        EXPECT_TRUE(boxes.empty());
        // More than three rows means at least a header, two entries and the blank row, so rows 1
        // and 2 below are real entries.
        ASSERT_GT(NetModel().rowCount(), 3);
        // Stripping removes everything up to the last slash and keeps the rest as it is, spaces
        // included: "/FPGA/LED out 1" becomes "LED out 1".
        EXPECT_EQ(ModelRow(NetModel(), 1).at(1),
                  strip ? QStringLiteral("DDR3_A0") : QStringLiteral("/FPGA/DDR3_A0"));
        EXPECT_EQ(ModelRow(NetModel(), 2).at(1),
                  strip ? QStringLiteral("LED out 1") : QStringLiteral("/FPGA/LED out 1"));
    }
}

// The Load button (and a choice from the list) shows the error in a message box; the
// table stays as far as it was written, the count label keeps its text.
TEST_F(PathCommands, NetlistErrorsOfTheButtonsAreShownInAMessageBox)
{
    const QString good = Scratch(QStringLiteral("netlist/tango_clk_led_prefix.net"));
    const QString missing = ScratchPath(QStringLiteral("missing.net"));
    const QString unclosed = Scratch(QStringLiteral("netlist/unclosed_block.net"));
    F_Main->CB_PathNetList->setEditText(good);
    QTest::mouseClick(F_Main->B_LoadNetList, Qt::LeftButton);
    // This first good load sets the count of 2 and the one history entry that every failing case
    // below must leave unchanged.
    ASSERT_EQ(F_Main->L_CountNets->text(), QStringLiteral("2"));

    struct Case {
        const char* what;
        QString path;
        QString errorStart;
        QString fileLabel;
        QStringList logged; // the file and line of an error met inside the file
    };
    // The first two cases fail before anything is read, so nothing is logged. The third fails
    // while reading, so besides the box it leaves a log line with the file name and the line
    // number.
    const std::vector<Case> cases = {
        {"a file that is not there",
         missing,
         QStringLiteral("Cannot open file \"") + missing + QStringLiteral("\". "),
         QStringLiteral("missing.net"),
         {}},
        {"an empty path", QString(), QStringLiteral("Cannot open file \"\". "), QString(), {}},
        {"a net block without its end",
         unclosed,
         QStringLiteral("List index out of bounds ("),
         QStringLiteral("unclosed_block.net"),
         {QStringLiteral("unclosed_block.net:7: List index out of bounds (7)")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log keeps growing from case to case, so only the lines after this position belong to
        // the current load.
        const qsizetype logLines = Log().size();
        F_Main->CB_PathNetList->setEditText(c.path);
        const auto boxes =
            CloseMessageBoxes([] { QTest::mouseClick(F_Main->B_LoadNetList, Qt::LeftButton); });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, QStringLiteral("PinSync"));
        EXPECT_TRUE(boxes[0].text.startsWith(c.errorStart)) << boxes[0].text.toStdString();
        EXPECT_EQ(Log().mid(logLines), c.logged);
        EXPECT_EQ(F_Main->L_CountNets->text(), QStringLiteral("2"));
        // Unlike the count, the file label changes even when the load fails: it names the file
        // that was tried and becomes empty for an empty path.
        EXPECT_EQ(F_Main->L_NameNetTableFile->text(), c.fileLabel);
        EXPECT_EQ(Items(F_Main->CB_PathNetList), QStringList{good})
            << "a path that failed is not added to the history";
    }
    // The unclosed block's rows read before the error stay, and the view shows them.
    EXPECT_EQ(NetModel().rowCount(), F_Main->NetTable().RowCount());
    // More than the two rows of an empty table proves that the rows read before the error were
    // kept and not rolled back.
    EXPECT_GT(NetModel().rowCount(), 2);
}

TEST_F(PathCommands, TheNetlistDialogStartsBesideTheCurrentPathAndListsEveryChoice)
{
    const QString path = Scratch(QStringLiteral("netlist/tango_clk_led_prefix.net"));
    // The expected folder ends with a separator here, while the QSF dialog is expected to get its
    // start folder without one.
    const QString folder = QDir::toNativeSeparators(m_scratch.path()) + QDir::separator();

    AnswerDialogs(QString(), 1); // cancelled: nothing happens
    QTest::mouseClick(F_Main->B_PathNetList, Qt::LeftButton);
    EXPECT_EQ(NetModel().rowCount(), 2);
    EXPECT_EQ(F_Main->CB_PathNetList->count(), 0);

    AnswerDialogs(path, 1);
    // The same file is chosen twice, to show that the history does not list it again and that the
    // rows are replaced and not added.
    for (int choice = 0; choice < 2; ++choice) {
        const auto boxes =
            CloseMessageBoxes([] { QTest::mouseClick(F_Main->B_PathNetList, Qt::LeftButton); });
        EXPECT_TRUE(boxes.empty());
    }
    ASSERT_EQ(m_requests.size(), 3u);
    for (const FileDialogRequest& request : m_requests) {
        EXPECT_EQ(request.objectName, QStringLiteral("OD_PathNetList"));
        // The described entries keep their places; the dialects follow them.
        EXPECT_TRUE(
            request.filterText.startsWith(QStringLiteral("Net List (*.net)|*.net|All(*.*)|*.*|")));
        const QStringList filters = QtNameFilters(request.filterText);
        // Each dialect must appear in exactly one filter entry; a missing or doubled entry changes
        // the count.
        for (const char* dialect :
             {"KiCad", "OrCAD PCB II", "Allegro", "Telesis", "PADS", "Cadnetix"})
            EXPECT_EQ(filters.filter(QLatin1String(dialect)).size(), 1) << dialect;
    }
    // The first request was made while the box was still empty, so there was no path to take a
    // folder from.
    EXPECT_EQ(m_requests[0].startFolder, TF_Main::ExecutableFolder()) << "empty box";
    // The third request is the first one whose box was certainly filled by an earlier successful
    // choice before the dialog was checked here.
    EXPECT_EQ(m_requests[2].startFolder, folder) << "the folder of the path in the box";

    EXPECT_EQ(Items(F_Main->CB_PathNetList), QStringList{path})
        << "a path chosen again is listed once";
    EXPECT_EQ(F_Main->CB_PathNetList->currentIndex(), 0);
    EXPECT_EQ(ModelRow(NetModel(), 2), kLedRow);
    EXPECT_EQ(NetModel().rowCount(), 4) << "the table was cleared before the second read";
    // Choosing a file also moved the current directory, which is what TearDown undoes.
    EXPECT_EQ(QDir::currentPath(), QDir(m_scratch.path()).absolutePath());
}

// Choosing a path from the list is not typing: its errors come in a message box.
TEST_F(PathCommands, ChoosingAPathFromTheListReadsItAndShowsItsErrors)
{
    const QString first = Scratch(QStringLiteral("netlist/tango_clk_led_prefix.net"), "first.net");
    const QString second =
        Scratch(QStringLiteral("netlist/tango_clk_led_prefix.net"), "second.net");
    // Chosen in this order, the second path ends at the top of the list and is the current one.
    for (const QString& path : {first, second}) {
        AnswerDialogs(path, 1);
        QTest::mouseClick(F_Main->B_PathNetList, Qt::LeftButton);
    }
    F_Main->CB_PathNetList->setFocus();
    // Empties the table so that the rows found after the key press can only come from the new
    // read.
    QTest::mouseClick(F_Main->B_ClearNetTable, Qt::LeftButton);
    ASSERT_EQ(NetModel().rowCount(), 2);

    // The most recent first: the first path is below the second.
    QTest::keyClick(F_Main->CB_PathNetList, Qt::Key_Down);
    EXPECT_EQ(F_Main->CB_PathNetList->currentText(), first);
    EXPECT_EQ(NetModel().rowCount(), 4);
    EXPECT_EQ(F_Main->L_NameNetTableFile->text(), QStringLiteral("first.net"));
    // The list is reordered by the read itself, so the next Key_Down starts from the top again and
    // reaches the second path.
    EXPECT_EQ(Items(F_Main->CB_PathNetList), QStringList({first, second}))
        << "the path read moves to the top";

    // The file disappears but its history entry stays, which is how a path from the list can fail.
    ASSERT_TRUE(QFile::remove(second));
    const auto boxes =
        CloseMessageBoxes([] { QTest::keyClick(F_Main->CB_PathNetList, Qt::Key_Down); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Cannot open file \"") + second))
        << boxes[0].text.toStdString();
    // The table was cleared before the file was opened, so a read that fails at opening leaves it
    // empty and does not keep the old rows.
    EXPECT_EQ(NetModel().rowCount(), 2);
}

TEST_F(PathCommands, ClearNetTableEmptiesTheTableAndKeepsTheLabels)
{
    F_Main->CB_PathNetList->setEditText(
        Scratch(QStringLiteral("netlist/tango_clk_led_prefix.net")));
    QTest::mouseClick(F_Main->B_LoadNetList, Qt::LeftButton);
    ASSERT_EQ(NetModel().rowCount(), 4);
    QTest::mouseClick(F_Main->B_ClearNetTable, Qt::LeftButton);
    EXPECT_EQ(NetModel().rowCount(), 2);
    // The trailing space belongs to the header text.
    EXPECT_EQ(ModelRow(NetModel(), 0).at(1), QStringLiteral("Signal "));
    EXPECT_EQ(ModelRow(NetModel(), 1), QStringList(7, QString()));
    // Both labels still describe the last load although the table is empty, so they must not be
    // used to tell whether it holds rows.
    EXPECT_EQ(F_Main->L_CountNets->text(), QStringLiteral("2"));
    EXPECT_EQ(F_Main->L_NameNetTableFile->text(), QStringLiteral("tango_clk_led_prefix.net"));
}

// The expected cells are row number, pin, signal, new pin and direction. A QSF load leaves the
// last two empty.
const QStringList kQsfRow1 = {"1", "R8", "CLK", "", ""};
const QStringList kQsfRow2 = {"2", "A15", "LED[0]", "", ""};

TEST_F(PathCommands, TypingAQsfPathLoadsItAndLogsTheFailedBackupsAndErrors)
{
    const QString path = Scratch(QStringLiteral("qsf/two_locations_crlf.qsf"));
    const auto boxes = CloseMessageBoxes([&] { Type(F_Main->CB_PathQSF, path); });
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(QsfModel().rowCount(), 4);
    EXPECT_EQ(ModelRow(QsfModel(), 1), kQsfRow1);
    EXPECT_EQ(ModelRow(QsfModel(), 2), kQsfRow2);
    // The backup is made beside the original by adding .bak to the full file name.
    EXPECT_TRUE(QFile::exists(path + QStringLiteral(".bak")));
    EXPECT_EQ(Items(F_Main->CB_PathQSF), QStringList{path}) << "a path that loaded joins";

    const QStringList log = Log();
    const qsizetype incomplete = path.size() - 1;
    // An incomplete path leaves two lines, one for the failed backup and one for the failed open.
    // The whole path adds three: the backup's name and two lines from the file. A path of 40
    // characters gives 2 * 39 + 3 = 81.
    ASSERT_EQ(log.size(), 2 * incomplete + 3);
    for (qsizetype i = 0; i < incomplete; ++i) {
        // The backup is tried before the file is opened, so its error takes the even positions and
        // the open error the odd ones.
        EXPECT_EQ(log.at(2 * i), QStringLiteral("Ошибка копирования файла!"));
        EXPECT_TRUE(log.at(2 * i + 1).startsWith(QStringLiteral("Cannot open file \"")));
    }
    // The whole path: the backup is made and named, then the file read.
    EXPECT_EQ(log.mid(2 * incomplete),
              QStringList({QStringLiteral("Записан файл: ") + path + QStringLiteral(".bak"),
                           "FAMILYA", "DEV1234"}));
}

TEST_F(PathCommands, QsfErrorsOfTheLoadButtonComeInMessageBoxes)
{
    const QString missing = ScratchPath(QStringLiteral("gone.qsf"));
    F_Main->CB_PathQSF->setEditText(missing);
    const qsizetype logLines = Log().size();
    const auto boxes =
        CloseMessageBoxes([] { QTest::mouseClick(F_Main->L_Load_QSFFille, Qt::LeftButton); });
    // The backup comes first, and its failure does not stop the read, so a missing file gives two
    // boxes in this order.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Ошибка копирования файла!"));
    EXPECT_TRUE(boxes[1].text.startsWith(QStringLiteral("Cannot open file \"") + missing))
        << boxes[1].text.toStdString();
    // With the button these errors go to the boxes alone; the same two messages would be log lines
    // while typing.
    EXPECT_EQ(Log().size(), logLines);
    EXPECT_EQ(QsfModel().rowCount(), 2);
}

// The "..." dialog of the QSF row: the filter entry chosen decides the reader, not the
// file's extension; the table is cleared first; every choice joins the history.
TEST_F(PathCommands, TheQsfDialogsFilterEntryChoosesTheReader)
{
    // One choice in the dialog, with the table and the log lines expected from it.
    struct Case {
        const char* what;
        QString fixture;
        int filterEntry;
        std::vector<QStringList> rows;
        QStringList log; // after the line naming the backup, when a reader ran
    };
    const std::vector<Case> cases = {
        {"QSF entry",
         QStringLiteral("qsf/two_locations_crlf.qsf"),
         1,
         {kQsfRow1, kQsfRow2},
         {"FAMILYA", "DEV1234"}},
        {"BDF entry",
         QStringLiteral("bdf/pin_and_labelled_connector.bdf"),
         2,
         {{"", "pin", "clock", "", "input"}, {"", "connector", "data", "", ""}},
         {"(pin", "(connector"}},
        {"BSF entry",
         QStringLiteral("bdf/pin_and_labelled_connector.bdf"),
         3,
         {{"", "pin", "clock", "", "input"}, {"", "connector", "data", "", ""}},
         {"(pin", "(connector"}},
        // Read as a block file, it holds no pin: said in a message box.
        {"BDF entry with a QSF file: read as a block file",
         QStringLiteral("qsf/two_locations_crlf.qsf"),
         2,
         {},
         {}},
        {"All entry: the table stays cleared",
         QStringLiteral("qsf/two_locations_crlf.qsf"),
         4,
         {},
         {}},
    };
    // Loading a file first puts its path into the box, so even the first dialog has a folder to
    // start from and a history to add to.
    const QString first = Scratch(QStringLiteral("qsf/two_locations_crlf.qsf"), "first.qsf");
    F_Main->CB_PathQSF->setEditText(first);
    QTest::mouseClick(F_Main->L_Load_QSFFille, Qt::LeftButton);
    QStringList history = {first}; // loaded, so listed
    // Goes by index because the last check needs the filter entry of the case before.
    for (size_t chosen = 0; chosen < cases.size(); ++chosen) {
        const Case& c = cases[chosen];
        SCOPED_TRACE(c.what);
        const QString path = Scratch(c.fixture);
        AnswerDialogs(path, c.filterEntry);
        const qsizetype logLines = Log().size();
        const auto boxes =
            CloseMessageBoxes([] { QTest::mouseClick(F_Main->B_PathQSF, Qt::LeftButton); });
        // Repeats on a plain list what the box should do: a path already listed moves to the top
        // and is not added a second time.
        history.removeAll(path);
        history.prepend(path);
        // No rows with an entry other than 4 means that a reader ran and found nothing, which is
        // reported. Entry 4 runs no reader, so there is nothing to report.
        if (c.rows.empty() && c.filterEntry != 4) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text,
                      QStringLiteral("В файле %1 нет ни одного назначения пинов: сравнивать не с "
                                     "чем.")
                          .arg(path));
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        ASSERT_EQ(QsfModel().rowCount(), static_cast<int>(c.rows.size()) + 2);
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(ModelRow(QsfModel(), static_cast<int>(i) + 1), c.rows[i]);
        QStringList log = c.log;
        // The backup belongs to reading. It is made even when the reader then finds no pins, but
        // not for entry 4, which only lists the path.
        if (c.filterEntry != 4)
            log.prepend(QStringLiteral("Записан файл: ") + path + QStringLiteral(".bak"));
        EXPECT_EQ(Log().mid(logLines), log);
        EXPECT_EQ(Items(F_Main->CB_PathQSF), history) << "most recent first, each once";
        EXPECT_EQ(F_Main->CB_PathQSF->currentIndex(), 0);
        EXPECT_EQ(F_Main->CB_PathQSF->currentText(), path);
        const FileDialogRequest& request = m_requests.back();
        EXPECT_EQ(request.objectName, QStringLiteral("OD_PathQSF"));
        EXPECT_EQ(request.filterText, QsfDialogFilter());
        EXPECT_EQ(request.startFolder, QDir::toNativeSeparators(m_scratch.path()));
        // The cases choose 1, 2, 3, 2, 4, so the dialogs must open with 1, 1, 2, 3, 2.
        EXPECT_EQ(request.filterIndex, chosen == 0 ? 1 : cases[chosen - 1].filterEntry)
            << "the dialog opens with the entry chosen last time";
    }
}

// The Load button of the QSF row: the extension decides, exactly as written; a block file
// is appended to what the table holds.
TEST_F(PathCommands, TheQsfLoadButtonReadsByTheExtension)
{
    const QString qsf = Scratch(QStringLiteral("qsf/two_locations_crlf.qsf"));
    const QString bdf = Scratch(QStringLiteral("bdf/pin_and_labelled_connector.bdf"));
    // The same content as the first file under another extension, as for top.txt below, so a table
    // left unchanged is due to the name alone.
    const QString upper = Scratch(QStringLiteral("qsf/two_locations_crlf.qsf"), "TOP.QSF");
    const QString text = Scratch(QStringLiteral("qsf/two_locations_crlf.qsf"), "top.txt");
    const QStringList bdfPin = {"", "pin", "clock", "", "input"};
    const QStringList bdfConnector = {"", "connector", "data", "", ""};
    struct Case {
        const char* what;
        QString path;
        std::vector<QStringList> rows; // the table afterwards, rows 1 on
    };
    // The cases build on each other and their order matters: every row list is the table's whole
    // content after that step. A QSF file replaces the content, a BDF file adds two rows each
    // time, and a path that is not recognised leaves everything as it was.
    const std::vector<Case> cases = {
        {".qsf: the QSF reader, table cleared", qsf, {kQsfRow1, kQsfRow2}},
        {".bdf: appended", bdf, {kQsfRow1, kQsfRow2, bdfPin, bdfConnector}},
        {".bdf again: appended again",
         bdf,
         {kQsfRow1, kQsfRow2, bdfPin, bdfConnector, bdfPin, bdfConnector}},
        {"upper-case .QSF: nothing",
         upper,
         {kQsfRow1, kQsfRow2, bdfPin, bdfConnector, bdfPin, bdfConnector}},
        {"other extension: nothing",
         text,
         {kQsfRow1, kQsfRow2, bdfPin, bdfConnector, bdfPin, bdfConnector}},
        {"empty path: nothing",
         QString(),
         {kQsfRow1, kQsfRow2, bdfPin, bdfConnector, bdfPin, bdfConnector}},
        {".qsf again: cleared and read", qsf, {kQsfRow1, kQsfRow2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        F_Main->CB_PathQSF->setEditText(c.path);
        const auto boxes =
            CloseMessageBoxes([] { QTest::mouseClick(F_Main->L_Load_QSFFille, Qt::LeftButton); });
        // An extension that is not recognised is passed over silently, and so is an empty path.
        EXPECT_TRUE(boxes.empty());
        ASSERT_EQ(QsfModel().rowCount(), static_cast<int>(c.rows.size()) + 2);
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(ModelRow(QsfModel(), static_cast<int>(i) + 1), c.rows[i]) << i;
    }
    EXPECT_FALSE(QFile::exists(upper + QStringLiteral(".bak"))) << "nothing read, nothing copied";
}

TEST_F(PathCommands, ChoosingAQsfPathFromTheListReadsIt)
{
    const QString first = Scratch(QStringLiteral("qsf/two_locations_crlf.qsf"), "a.qsf");
    const QString second = ScratchPath(QStringLiteral("b.qsf"));
    AnswerDialogs(first, 1);
    QTest::mouseClick(F_Main->B_PathQSF, Qt::LeftButton);
    AnswerDialogs(second, 4); // listed, not read: the file may be gone later
    QTest::mouseClick(F_Main->B_PathQSF, Qt::LeftButton);
    // Entry 4 cleared the rows of the first file without reading the second, so the next read
    // starts from an empty table.
    ASSERT_EQ(QsfModel().rowCount(), 2);

    F_Main->CB_PathQSF->setFocus();
    QTest::keyClick(F_Main->CB_PathQSF, Qt::Key_Down); // the most recent is at the top
    EXPECT_EQ(QsfModel().rowCount(), 4);
    // Read, the first one moved to the top again.
    EXPECT_EQ(Items(F_Main->CB_PathQSF), QStringList({first, second}));
    const auto boxes = CloseMessageBoxes([] { QTest::keyClick(F_Main->CB_PathQSF, Qt::Key_Down); });
    // No file was ever created for the second path, so both the backup and the open fail, and a
    // choice from the list reports both in boxes.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Ошибка копирования файла!"));
    EXPECT_TRUE(boxes[1].text.startsWith(QStringLiteral("Cannot open file \"") + second));
    EXPECT_EQ(QsfModel().rowCount(), 2);
}

// The models of the window stay consistent for a view through every reload.
TEST_F(PathCommands, TheWindowsModelsPassTheModelTesterAcrossReloads)
{
    QStringList warnings;
    // qInstallMessageHandler takes a plain function pointer, so the lambda cannot capture anything
    // and reaches the list through this static pointer. It is assigned separately, because a
    // static initializer would run only once and keep the list of the first run.
    static QStringList* collected = nullptr;
    collected = &warnings;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            // Messages that begin with "This plugin" are left out, since they do not come from the
            // model testers.
            if (type == QtWarningMsg && !text.startsWith(QStringLiteral("This plugin")))
                collected->append(text);
        });
    // In Warning mode the tester reports a broken model as a Qt warning, which the handler above
    // collects. Both testers have to exist before the first load to follow every row change.
    QAbstractItemModelTester netTester(F_Main->SG_Pins->model(),
                                       QAbstractItemModelTester::FailureReportingMode::Warning);
    QAbstractItemModelTester qsfTester(F_Main->SG_QSF_Pins->model(),
                                       QAbstractItemModelTester::FailureReportingMode::Warning);
    F_Main->CB_PathNetList->setEditText(
        Scratch(QStringLiteral("netlist/tango_clk_led_prefix.net")));
    F_Main->CB_PathQSF->setEditText(Scratch(QStringLiteral("qsf/two_locations_crlf.qsf")));
    // The second round adds the repeated nodes, so the netlist grows from two entries to four. The
    // third loads the same number of rows again.
    for (bool withoutRepeats : {true, false, false}) {
        F_Main->CH_BezPovtoreniy->setChecked(withoutRepeats);
        QTest::mouseClick(F_Main->B_LoadNetList, Qt::LeftButton);
        QTest::mouseClick(F_Main->L_Load_QSFFille, Qt::LeftButton);
        QApplication::processEvents();
    }
    F_Main->CB_PathQSF->setEditText(Scratch(QStringLiteral("bdf/pin_and_labelled_connector.bdf")));
    QTest::mouseClick(F_Main->L_Load_QSFFille, Qt::LeftButton);
    QTest::mouseClick(F_Main->B_ClearNetTable, Qt::LeftButton);
    QApplication::processEvents();
    // Put back before the result is judged, because the handler points to a local list. No fatal
    // assertion may stand between installing and restoring it: the early return would leave the
    // handler with a list that no longer exists.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    // Two entries from the QSF file and two appended from the block file, plus the header and the
    // blank row.
    EXPECT_EQ(QsfModel().rowCount(), 6);
    EXPECT_EQ(NetModel().rowCount(), 2);
}

// A path that loaded joins its box's history however it came into the box (typed, or
// loaded with the box's button), so the full automation and the next start find it first;
// the pin report's path joins when "Корпус" read it.
TEST_F(PathCommands, APathThatLoadedJoinsItsHistoryAndComesFirstAfterARestart)
{
    // Loaded first, with the button, so the typed QSF file has to end up above it.
    const QString olderQsf = Scratch(QStringLiteral("qsf/fpga_board.qsf"));
    const QString typedQsf = Scratch(QStringLiteral("qsf/two_locations_crlf.qsf"));
    const QString typedNetList = Scratch(QStringLiteral("netlist/tango_clk_led_prefix.net"));
    const QString report = Scratch(QStringLiteral("pinreport/bga_named_banks.pin"));
    CloseMessageBoxes([&] {
        F_Main->CB_PathQSF->setEditText(olderQsf);
        QTest::mouseClick(F_Main->L_Load_QSFFille, Qt::LeftButton);
        Type(F_Main->CB_PathQSF, typedQsf);
        Type(F_Main->CB_PathNetList, typedNetList);
        Type(F_Main->CB_PathPinReport, report);
    });
    EXPECT_EQ(Items(F_Main->CB_PathPinReport), QStringList()) << "typing reads no report";
    // Opening the package is what reads the report, and only a successful read puts its path into
    // the history.
    CloseMessageBoxes([] { QTest::mouseClick(F_Main->B_PackageView, Qt::LeftButton); });
    EXPECT_TRUE(F_Package->isVisible());
    // A path that did not load stays out.
    CloseMessageBoxes([&] { Type(F_Main->CB_PathQSF, ScratchPath(QStringLiteral("gone.qsf"))); });

    // Quitting writes the three histories and the new window reads them back, so the checks below
    // cover both saving and restoring.
    Quit();
    Start();
    // The path gone.qsf was the last text in the box but never loaded, so it must not appear among
    // the items.
    EXPECT_EQ(Items(F_Main->CB_PathQSF), QStringList({typedQsf, olderQsf}));
    EXPECT_EQ(Items(F_Main->CB_PathNetList), QStringList{typedNetList});
    EXPECT_EQ(Items(F_Main->CB_PathPinReport), QStringList{report});
}

} // namespace
} // namespace pinsync::test
