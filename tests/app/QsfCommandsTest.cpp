/*
 * Drives the main window's netlist and QSF commands as a user does and checks what they leave
 * behind: table cells, log lines, message boxes and written files, compared byte for byte. A test
 * puts its input in place first, either as file copies in the scratch folder named in the path
 * boxes or as rows put straight into the pin tables, and then clicks a button. Clicks that may
 * raise a box run inside CloseMessageBoxes, which hands back the boxes for checking. The tests
 * share the global F_Main, usable once the fixture has called Start(), and its log grows through a
 * test, so some checks first note its length or clear it. Commands that replace pins need the "New
 * Pin" column filled by the correspondence before them.
 */
#include "PinTableView.h"
#include "TableBuilders.h"
#include "WindowTestSupport.h"

#include "core/TextFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

namespace pinsync::test {
namespace {

// Starts the forms for each test with the designator U1 and keeps the one output file that lies
// outside the scratch folder from passing from test to test.
class QsfCommands : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Start();
        F_Main->LE_DesNameFpga->setText(QStringLiteral("U1"));
        // The assignment file goes to the program's folder, so one left by an earlier run could
        // satisfy a check that the command wrote it, or break a check that it did not.
        QFile::remove(AssignmentsPath());
    }

    void TearDown() override
    {
        QFile::remove(AssignmentsPath());
        WindowTest::TearDown();
    }

    // The name is joined without a separator, so the folder's path is expected to end in one.
    static QString AssignmentsPath()
    {
        return TF_Main::ExecutableFolder() + QStringLiteral("qsffile.qsf");
    }

    // Blank lines are dropped, so an empty log gives an empty list rather than one empty string.
    // Callers that take last() or front() rely on at least one line being there.
    static QStringList LogLines()
    {
        return F_Main->Memo1->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    }

    // Appends the rows to what the table already holds, with the cells in column order starting at
    // column 0. A QSF row is blank, pin, signal; a net row is blank, net, device, pin. The first
    // appended row is table row 1 in an empty table.
    static void Fill(PinTable& table, const std::vector<QStringList>& rows)
    {
        for (const QStringList& row : rows)
            table.AppendRecord(row);
        // The rows went into the table behind the window's back, so the views are told to follow.
        F_Main->RefreshTables();
    }

    // The board of the fixtures: LED0 and LED1 are swapped on the board.
    void PutBoardInHistories()
    {
        m_net = Scratch(QStringLiteral("board/board.net"));
        m_qsf = Scratch(QStringLiteral("board/top.qsf"));
        F_Main->CB_PathNetList->addItem(m_net);
        F_Main->CB_PathNetList->addItem(ScratchPath(QStringLiteral("other.net")));
        // The second item is selected on purpose: a command that read the current item instead of
        // the first would look for other.net, which is not created here.
        F_Main->CB_PathNetList->setCurrentIndex(1);
        F_Main->CB_PathQSF->addItem(m_qsf);
        F_Main->CB_PathQSF->addItem(ScratchPath(QStringLiteral("other.qsf")));
        F_Main->CB_PathQSF->setCurrentIndex(1);
    }

    // Filled by PutBoardInHistories and empty in a test that does not call it.
    QString m_net;
    QString m_qsf;
};

TEST_F(QsfCommands, FullAutomationRunsTheChainFromTheFirstHistoryItems)
{
    PutBoardInHistories();
    // Taken before the click, so that both the untouched input and its .bak copy can be compared
    // with what was there at the start.
    const QByteArray input = ReadBytes(m_qsf);

    const auto boxes = CloseMessageBoxes([] { F_Main->Button3->click(); });

    EXPECT_TRUE(boxes.empty());
    // The boxes stood on their second items, so the first paths in them now show that the command
    // itself moved the selection.
    EXPECT_EQ(F_Main->CB_PathNetList->currentText(), m_net);
    EXPECT_EQ(F_Main->CB_PathQSF->currentText(), m_qsf);
    EXPECT_EQ(ReadBytes(ScratchPath(QStringLiteral("top_new.qsf"))),
              ReadBytes(DataPath(QStringLiteral("board/top_new.expected.qsf"))));
    EXPECT_EQ(ReadBytes(m_qsf), input) << "the input QSF is never written";
    EXPECT_EQ(ReadBytes(m_qsf + QStringLiteral(".bak")), input);
    // The whole log is compared, so its order shows the order of the chain: the backup made when
    // the QSF is read, the device lines, the correspondence with its two counts, then the new
    // file.
    EXPECT_EQ(LogLines(),
              (QStringList{QStringLiteral("Записан файл: ") + m_qsf + ".bak", "Cyclone IV E",
                           "EP4CE6E22C8", "Назначений пинов: 4, из них нашли цепь платы: 4",
                           "Количество свопированных пинов = 2",
                           "Записан файл: " + ScratchPath("top_new.qsf"),
                           // The two swapped pins and the location line whose blanks the
                           // rewriting evened out.
                           "Изменено строк: 3"}));
    // Cell takes the column first: column 3 is "New Pin". LED0 in row 2 moves to 86 and LED1 in
    // row 3 to 87, which makes the two swaps counted in the log.
    EXPECT_EQ(F_Main->QsfTable().Cell(3, 2), QStringLiteral("86"));
    EXPECT_EQ(F_Main->QsfTable().Cell(3, 3), QStringLiteral("87"));
}

TEST_F(QsfCommands, FullAutomationStopsAtTheFirstReportedError)
{
    PutBoardInHistories();
    // Only the first item is broken. The selection stays on the second, so the error must name
    // missing.net if the chain really starts from the first.
    F_Main->CB_PathNetList->setItemText(0, ScratchPath(QStringLiteral("missing.net")));

    const auto boxes = CloseMessageBoxes([] { F_Main->Button3->click(); });

    // An assertion that ends the test, because the next check reads boxes[0]. The same guard
    // stands before the other uses of boxes[0] below.
    ASSERT_EQ(boxes.size(), 1u);
    // Only the beginning is compared; the reason that follows the file name is left open and
    // printed on failure.
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Cannot open file \"%1\". ")
                                             .arg(ScratchPath(QStringLiteral("missing.net")))))
        << boxes[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(ScratchPath(QStringLiteral("top_new.qsf"))));
    EXPECT_FALSE(QFile::exists(m_qsf + QStringLiteral(".bak"))) << "the QSF step never ran";
    // The netlist is read before anything is logged, so a failure there leaves no trace of the
    // later steps.
    EXPECT_TRUE(LogLines().isEmpty());
}

TEST_F(QsfCommands, FullAutomationWithEmptyHistories)
{
    // No history and no text: the reason goes to the log and nothing runs.
    auto boxes = CloseMessageBoxes([] { F_Main->Button3->click(); });
    EXPECT_TRUE(boxes.empty());
    // Exactly one line, so the chain gave up at the missing netlist and did not go on to complain
    // about the QSF as well.
    ASSERT_EQ(LogLines().size(), 1);
    EXPECT_TRUE(LogLines().front().contains(QStringLiteral("NetList")));

    // No history but a typed path: the typed path is read.
    const QString net = Scratch(QStringLiteral("board/board.net"));
    const QString qsf = Scratch(QStringLiteral("board/top.qsf"));
    // setEditText changes the text but adds no item, so the histories are still empty and the
    // command has to fall back on what is typed.
    F_Main->CB_PathNetList->setEditText(net);
    F_Main->CB_PathQSF->setEditText(qsf);
    boxes = CloseMessageBoxes([] { F_Main->Button3->click(); });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(ReadBytes(ScratchPath(QStringLiteral("top_new.qsf"))),
              ReadBytes(DataPath(QStringLiteral("board/top_new.expected.qsf"))));
}

TEST_F(QsfCommands, CorrespondenceAndRenamingThroughTheirButtons)
{
    // The tables of the small board.
    Fill(F_Main->QsfTable(), {{"", "R8", "CLK"}, {"", "A15", "LED[0]"}});
    // The rows name DD1 while the designator box says U1, and the correspondence still uses them:
    // it works on the rows as they stand in the table.
    Fill(F_Main->NetTable(),
         {{"", "clk", "DD1", "R8"}, {"", "LED[0]", "DD1", "B5"}, {"", "RESET", "DD1", "C3"}});

    F_Main->Button1->click();
    // LED[0] is assigned to A15 but its net is on B5, so row 2 gets B5. The clock is on R8 on both
    // sides, so row 1 stays empty, and RESET has no assignment. That makes one swap.
    EXPECT_EQ(F_Main->QsfTable().Cell(3, 2), QStringLiteral("B5"));
    EXPECT_TRUE(F_Main->QsfTable().Cell(3, 1).isEmpty());
    EXPECT_EQ(LogLines().last(), QStringLiteral("Количество свопированных пинов = 1"));

    // The swap found above is taken out again, so the renaming starts from a table with an empty
    // "New Pin".
    F_Main->QsfTable().SetCell(3, 2, QString());
    F_Main->Button6->click();
    // Here the pin is the key and the name changes: R8 belongs to net clk, so CLK becomes clk. A15
    // is on no net row and keeps its name, hence a count of one, logged in the same words as a
    // swap count.
    EXPECT_EQ(F_Main->QsfTable().Cell(2, 1), QStringLiteral("clk"));
    EXPECT_EQ(LogLines().last(), QStringLiteral("Количество свопированных пинов = 1"));

    F_Main->CH_AddPinName->setChecked(true);
    F_Main->LE_AddPinName->setText(QStringLiteral("p_"));
    F_Main->Button6->click();
    EXPECT_EQ(F_Main->QsfTable().Cell(2, 1), QStringLiteral("p_clk"));
    // A model index takes the row first, so index(1, 2) is the cell that the table calls Cell(2,
    // 1).
    const QModelIndex shown = F_Main->SG_QSF_Pins->model()->index(1, 2);
    EXPECT_EQ(shown.data().toString(), QStringLiteral("p_clk")) << "the view shows the change";
}

// Reads the netlist and the assignments through their path boxes, as the user does.
void LoadBoth(const QString& net, const QString& qsf)
{
    // The handlers are called directly and nothing here catches a message box. A caller that wants
    // to check for boxes wraps the call in CloseMessageBoxes, as the corpus test does.
    F_Main->CB_PathNetList->setEditText(net);
    F_Main->B_LoadNetListClick();
    F_Main->CB_PathQSF->setEditText(qsf);
    F_Main->L_Load_QSFFilleClick();
}

// A real board whose project assigns its ground and supply nets to every ball they reach: with
// one row per net or every node, no assignment on a ball of its own net is a swap.
TEST_F(QsfCommands, RealBoardNetsOnSeveralBallsAreNoSwaps)
{
    const QString corpusNet = CorpusPath(QStringLiteral("netlists/fpga_board_tango.net"));
    const QString corpusQsf = CorpusPath(QStringLiteral("quartus/fpga_board.qsf"));
    // The corpus is optional, so without it the test is reported as skipped, not failed.
    if (!QFile::exists(corpusNet) || !QFile::exists(corpusQsf))
        GTEST_SKIP() << "the shared corpus is not beside the project";
    // The project is read from a copy, because reading a QSF puts a .bak file beside it.
    // QFile::copy refuses to overwrite, so the target must not exist yet.
    const QString qsf = ScratchPath(QStringLiteral("fpga_board.qsf"));
    ASSERT_TRUE(QFile::copy(corpusQsf, qsf));
    F_Main->LE_DesNameFpga->setText(QStringLiteral("U3"));
    for (const bool oneRowPerNet : {true, false}) {
        SCOPED_TRACE(oneRowPerNet ? "BezPovtoreniy" : "every node");
        // Set before the netlist is read, since the choice between one row per net and every node
        // is made while reading.
        F_Main->CH_BezPovtoreniy->setChecked(oneRowPerNet);
        const auto boxes = CloseMessageBoxes([&] {
            LoadBoth(corpusNet, qsf);
            F_Main->Button1->click();
        });
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(LogLines().last(), QStringLiteral("Количество свопированных пинов = 0"));
        const PinTable& table = F_Main->QsfTable();
        // Guards the loop below, which would pass without checking anything if the files had not
        // been read.
        ASSERT_GT(table.RowCount(), 100);
        // Row 0 is not an assignment, so the check starts at 1.
        for (int row = 1; row < table.RowCount(); ++row)
            EXPECT_TRUE(table.Cell(3, row).isEmpty()) << row;
    }
}

// The table keeps one row per net; the netlist tells a net's other balls. GND on three balls
// stays, LED0 and LED1 are exchanged, VCC on a ball of neither of its two cannot be told.
TEST_F(QsfCommands, TheNetlistTellsTheBallsOfANetTheTableShowsOnce)
{
    const QString net = Scratch(QStringLiteral("cli/multi_ball.net"));
    const QString qsf = Scratch(QStringLiteral("cli/multi_ball.qsf"));
    LoadBoth(net, qsf);
    // GND lies on three balls but has one row here, so its other two balls can come only from the
    // netlist.
    ASSERT_EQ(F_Main->NetTable().RowCount(), 6) << "one row per net";
    // The log keeps growing, so its length is noted and mid() later takes just the lines of the
    // next click.
    const qsizetype before = LogLines().size();
    F_Main->Button1->click();
    // The entries start at the first assignment. The three GND pins are right and stay empty, the
    // two LEDs exchange D4 and A2, and VCC on B4 stays empty because A3 and C1 are equally
    // possible.
    EXPECT_EQ(Column(F_Main->QsfTable(), 3), (QStringList{"", "", "", "D4", "A2", "", ""}));
    EXPECT_EQ(LogLines().mid(before),
              (QStringList{"Назначений пинов: 6, из них нашли цепь платы: 6",
                           "Сигнал VCC на плате подключён к пинам A3, C1; назначенный пин B4 не из "
                           "них, новый пин не выбран",
                           "Количество свопированных пинов = 2"}));

    // A net table that is not the netlist's any more: its own rows decide, and the log says so.
    // VCC's row now names B4, no ball of the netlist's VCC: GND is on A1 alone.
    F_Main->NetTable().SetCell(3, 2, QStringLiteral("B4"));
    const qsizetype edited = LogLines().size();
    F_Main->Button1->click();
    // With the rows alone deciding, GND is known on A1 only, so its two other pins are sent there
    // while the third, already on A1, stays empty. VCC now agrees with B4. Two moves to A1 and the
    // LED exchange make the four swaps in the log.
    EXPECT_EQ(Column(F_Main->QsfTable(), 3), (QStringList{"A1", "A1", "", "D4", "A2", "", ""}));
    EXPECT_EQ(LogLines().mid(edited),
              (QStringList{"Назначений пинов: 6, из них нашли цепь платы: 6",
                           "Пины цепей взяты только из таблицы цепей, не из NetList "
                           "multi_ball.net: в нём нет некоторых строк таблицы цепей (другой файл "
                           "или другие настройки чтения)",
                           "Количество свопированных пинов = 4"}));
}

// Net names with sheet paths match no assignment: the log points at "Без пути листа".
TEST_F(QsfCommands, SheetPathsThatMatchNothingAreNamed)
{
    const QString net = Scratch(QStringLiteral("cli/sheet_paths.net"));
    const QString qsf = Scratch(QStringLiteral("cli/sheet_paths.qsf"));
    LoadBoth(net, qsf);
    qsizetype before = LogLines().size();
    F_Main->Button1->click();
    // None of the five assignments finds its net, so the zero swaps mean no match rather than a
    // board in order. The hint quotes one net name to show why.
    EXPECT_EQ(LogLines().mid(before),
              (QStringList{"Назначений пинов: 5, из них нашли цепь платы: 0",
                           "Имена цепей платы начинаются с пути листа (/FPGA/I2C_SDA): включите "
                           "\"Без пути листа\" и загрузите NetList снова",
                           "Количество свопированных пинов = 0"}));

    // The option does not touch the names already in the table; they lose their sheet paths when
    // the netlist is read again.
    F_Main->CH_StripSheetPath->setChecked(true);
    F_Main->B_LoadNetListClick();
    before = LogLines().size();
    F_Main->Button1->click();
    EXPECT_EQ(LogLines().mid(before),
              (QStringList{"Назначений пинов: 5, из них нашли цепь платы: 5",
                           "Количество свопированных пинов = 2"}));
    // The first two assignments exchange A1 and A2, and the other three are already right.
    EXPECT_EQ(Column(F_Main->QsfTable(), 3), (QStringList{"A1", "A2", "", "", "", ""}));
}

// A QSF-side file that holds no assignment is said, in a box for a button and in the log while
// the path is typed.
TEST_F(QsfCommands, AFileWithoutAssignmentsIsSaid)
{
    // The second argument names the copy, so a netlist lies in the scratch folder under a QSF name
    // and is read as an assignment file.
    const QString netlist = Scratch(QStringLiteral("board/board.net"), "board.qsf");
    const QString text =
        QStringLiteral("В файле %1 нет ни одного назначения пинов: сравнивать не с "
                       "чем.")
            .arg(netlist);
    F_Main->CB_PathQSF->setEditText(netlist);
    auto boxes = CloseMessageBoxes([] { F_Main->L_Load_QSFFille->click(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text);
    // Two rows are what the table keeps when it holds no assignment.
    EXPECT_EQ(F_Main->QsfTable().RowCount(), 2);

    const QString empty = ScratchPath(QStringLiteral("empty.xdc"));
    WriteBytes(empty, QByteArray());
    // keyClicks adds to the text already there, so the old path must go first.
    F_Main->CB_PathQSF->lineEdit()->clear();
    // The path arrives one character at a time, so the unfinished paths on the way must not raise
    // a box either.
    boxes = CloseMessageBoxes([&] { QTest::keyClicks(F_Main->CB_PathQSF->lineEdit(), empty); });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(LogLines().last(),
              QStringLiteral("В файле %1 нет ни одного назначения пинов: сравнивать не с чем.")
                  .arg(empty));
}

TEST_F(QsfCommands, ReplacementWritesTheNewFileBesideTheQsf)
{
    const QString qsf = Scratch(QStringLiteral("board/top.qsf"));
    F_Main->CB_PathQSF->addItem(qsf);
    F_Main->CB_PathQSF->setCurrentIndex(0);
    // Called directly, so the QSF is read whether or not the lines above made the box report a
    // change.
    F_Main->CB_PathQSFChange();
    // No netlist is read here: two rows put in by hand are enough for the correspondence to find
    // the LED swap.
    Fill(F_Main->NetTable(), {{"", "LED0", "U1", "86"}, {"", "LED1", "U1", "87"}});
    // The replacement takes its pins from "New Pin", so the correspondence has to run first.
    F_Main->Button1->click();
    const QByteArray input = ReadBytes(qsf);

    // Clears the lines of loading and matching, so the comparison below sees those of the
    // replacement alone.
    F_Main->Memo1->clear();
    EXPECT_TRUE(CloseMessageBoxes([] { F_Main->Button2->click(); }).empty());
    EXPECT_EQ(ReadBytes(ScratchPath(QStringLiteral("top_new.qsf"))),
              ReadBytes(DataPath(QStringLiteral("board/top_new.expected.qsf"))));
    EXPECT_EQ(ReadBytes(qsf), input);
    EXPECT_EQ(LogLines(),
              (QStringList{"Записан файл: " + ScratchPath("top_new.qsf"), "Изменено строк: 3"}));

    // A QSF path that names no file: the error in a message box, nothing written.
    F_Main->CB_PathQSF->setEditText(ScratchPath(QStringLiteral("gone.qsf")));
    const auto boxes = CloseMessageBoxes([] { F_Main->Button2->click(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Cannot open file \"")))
        << boxes[0].text.toStdString();
    // The output name comes from the input name, gone.qsf giving gone_new.qsf.
    EXPECT_FALSE(QFile::exists(ScratchPath(QStringLiteral("gone_new.qsf"))));
}

TEST_F(QsfCommands, AssignmentFileAndDuplicateCheck)
{
    // The third row has a blank pin. It must give no line, since PIN_ without a pin would be no
    // valid assignment.
    Fill(F_Main->QsfTable(), {{"", "R8", "CLK"}, {"", "A15", "LED[0]"}, {"", " ", "X"}});
    F_Main->Button4->click();
    EXPECT_EQ(ReadBytes(AssignmentsPath()),
              QByteArray("set_location_assignment PIN_R8 -to CLK\r\n"
                         "set_location_assignment PIN_A15 -to LED[0]\r\n"));

    // The rows stop at the device: the check compares net name and device and needs no pin.
    Fill(F_Main->NetTable(), {{"", "CLK", "DD1"},
                              {"", "GND", "DD1"},
                              {"", "GND", "DD1"},
                              {"", "GND", "DD1"},
                              {"", "CLK", "DD1"},
                              {"", "LED", "DD1"}});
    F_Main->B_ChechDuplicateSignalToOneDevice->click();
    // The two CLK rows are counted together although GND rows stand between them. LED occurs once
    // and is not reported.
    EXPECT_EQ(LogLines(), (QStringList{"Записан файл: " + AssignmentsPath(),
                                       "Sig Name = CLK; Device = DD1; Count = 2",
                                       "Sig Name = GND; Device = DD1; Count = 3"}));
}

TEST_F(QsfCommands, AWriterRefusingACellShowsWhyThroughEveryCommand)
{
    // A name the 8-bit code page cannot hold is refused rather than written as '?', and the
    // refusal reaches the user whole, whichever command wrote.
    struct Case {
        const char* name;
        // Run inside the loop, not when the list is built, because the cases use the same window
        // and each needs it emptied first.
        std::function<QString()> prepare; // returns the path that must not be written
        QPushButton* button;
    };
    const std::vector<Case> cases = {
        {"assignment file",
         [] {
             Fill(F_Main->QsfTable(), {{"", "R8", QStringLiteral("CLK_漢")}});
             return AssignmentsPath();
         },
         F_Main->Button4},
        {"replacement after a renamed signal",
         [this] {
             F_Main->CB_PathQSF->setEditText(Scratch(QStringLiteral("board/top.qsf")));
             F_Main->CB_PathQSFChange();
             // Renamed after the QSF is read, since reading fills the table anew. Row 1 is the
             // first assignment.
             F_Main->QsfTable().SetCell(2, 1, QStringLiteral("CLK50_漢"));
             return ScratchPath(QStringLiteral("top_new.qsf"));
         },
         F_Main->Button2},
        {"full automation with a board pin the QSF's code page lacks",
         [this] {
             // The netlist is UTF-8 with a byte-order mark; LED0 lands on a pin named 漢.
             QByteArray net = ReadBytes(DataPath(QStringLiteral("board/board.net")));
             net.replace("U1-86", QStringLiteral("U1-漢").toUtf8());
             const QString netPath = ScratchPath(QStringLiteral("board.net"));
             WriteBytes(netPath, QByteArray("\xEF\xBB\xBF") + net);
             // The histories are empty at this point, so these become the first items, the ones
             // full automation reads.
             F_Main->CB_PathNetList->addItem(netPath);
             F_Main->CB_PathQSF->addItem(Scratch(QStringLiteral("board/top.qsf")));
             return ScratchPath(QStringLiteral("top_new.qsf"));
         },
         F_Main->Button3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString refused = c.prepare();
        const auto boxes = CloseMessageBoxes([&c] { c.button->click(); });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(
            boxes[0].text.startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(refused)))
            << boxes[0].text.toStdString();
        // The refusal must not leave an empty or half-written file behind.
        EXPECT_FALSE(QFile::exists(refused));
        // Rows are appended and full automation reads the first history item, so leftovers of one
        // case would change the next.
        F_Main->NetTable().ClearGrid();
        F_Main->QsfTable().ClearGrid();
        F_Main->CB_PathNetList->clear();
        F_Main->CB_PathQSF->clear();
    }
}

TEST_F(QsfCommands, FullAutomationGoesOnAfterAFailedBackupCopy)
{
    PutBoardInHistories();
    // A folder where the backup would go: the copy fails, the reader reads on.
    ASSERT_TRUE(QDir().mkpath(m_qsf + QStringLiteral(".bak")));

    const auto boxes = CloseMessageBoxes([] { F_Main->Button3->click(); });

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Ошибка копирования файла!"));
    EXPECT_EQ(ReadBytes(ScratchPath(QStringLiteral("top_new.qsf"))),
              ReadBytes(DataPath(QStringLiteral("board/top_new.expected.qsf"))));
    // Only the end of the log is compared, because the failed copy changes how it begins.
    EXPECT_EQ(LogLines().mid(LogLines().size() - 2),
              (QStringList{"Записан файл: " + ScratchPath("top_new.qsf"), "Изменено строк: 3"}));
    EXPECT_TRUE(LogLines().contains(QStringLiteral("Количество свопированных пинов = 2")));
}

TEST_F(QsfCommands, EveryCommandButtonIsWired)
{
    // The tests above depend on this: click() on a disabled button does nothing.
    for (QPushButton* button : {F_Main->Button1, F_Main->Button2, F_Main->Button3, F_Main->Button4,
                                F_Main->Button6, F_Main->B_ChechDuplicateSignalToOneDevice})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
}

} // namespace
} // namespace pinsync::test
