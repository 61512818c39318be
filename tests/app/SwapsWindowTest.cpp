// The pin report's path row, "Проверить свопы" and the window F_Swaps, driven as a user
// drives them, on the swap review board of the fixtures.
#include "SwapsModels.h"
#include "UF_Swaps.h"
#include "WindowTestSupport.h"

#include "workspace/TableUndo.h"

#include "core/TableColumns.h"
#include "core/TextFile.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

namespace pinsync::test {
namespace {

// Gives each test its own copies of the review board, its QSF and its pin report, with the forms
// started. The usual course is LoadBoard, then CheckSwaps to fill F_Swaps, then WriteAcceptedBut
// to write the file.
class SwapsWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Copies, so that a test may change its input, and the new file written beside it lands in
        // the scratch folder.
        m_net = Scratch(QStringLiteral("swapreview/board.net"));
        m_qsf = Scratch(QStringLiteral("swapreview/top.qsf"));
        m_report = Scratch(QStringLiteral("pinreport/qfp_numbered_banks.pin"));
        Start();
    }

    // Both tables read and the report named, as a user leaves them before the check; the
    // assignments from the QSF file unless another is named.
    void LoadBoard(const QString& assignments = QString())
    {
        // The designator and the paths are set before the buttons that use them are clicked. The
        // report is only named here; the check reads it.
        F_Main->LE_DesNameFpga->setText(QStringLiteral("U1"));
        F_Main->CB_PathNetList->setEditText(m_net);
        F_Main->B_LoadNetList->click();
        F_Main->CB_PathQSF->setEditText(assignments.isEmpty() ? m_qsf : assignments);
        F_Main->L_Load_QSFFille->click();
        F_Main->CB_PathPinReport->setEditText(m_report);
    }

    // The check, with no message box.
    static void CheckSwaps()
    {
        // A failed ASSERT leaves this helper, not the test that called it, so the test goes on to
        // its own checks.
        const auto boxes = CloseMessageBoxes([] { F_Main->B_CheckSwaps->click(); });
        ASSERT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    }

    // "Записать принятые" with the accept boxes of the signals named unchecked.
    static void WriteAcceptedBut(const QStringList& rejected)
    {
        // Boxes are only ever unchecked here. A swap the review left unaccepted stays so, and a
        // second call in the same test keeps what the first one unchecked. An empty list therefore
        // writes the review's own choice.
        QAbstractItemModel* swaps = F_Swaps->SG_Swaps->model();
        for (int row = 0; row < swaps->rowCount(); ++row) {
            if (rejected.contains(Cell(swaps, row, SwapsModel::Signal))) {
                // setData must report success, otherwise the swap would stay accepted and the test
                // would check the wrong file.
                ASSERT_TRUE(swaps->setData(swaps->index(row, SwapsModel::Accept), Qt::Unchecked,
                                           Qt::CheckStateRole));
            }
        }
        const auto boxes = CloseMessageBoxes([] { F_Swaps->B_WriteAccepted->click(); });
        ASSERT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    }

    // The row comes first here and the column second, the reverse of the Cell of a pin table.
    static QString Cell(const QAbstractItemModel* model, int row, int column,
                        int role = Qt::DisplayRole)
    {
        return model->data(model->index(row, column), role).toString();
    }

    // Callers that take constLast() count on the log holding at least one line.
    static QStringList LogLines()
    {
        return F_Main->Memo1->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    }

    // Paths of the scratch copies. A test for another device sets m_net and m_report anew before
    // LoadBoard; an empty m_report leaves the report's path box empty.
    QString m_net;
    QString m_qsf;
    QString m_report;
};

TEST_F(SwapsWindow, ControlsAreNamedAndShownAsOneGroup)
{
    // Found by object name rather than through the member, so the name itself is checked too.
    auto* box = F_Main->findChild<QComboBox*>(QStringLiteral("CB_PathPinReport"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isEditable());
    EXPECT_EQ(F_Main->findChild<QLabel*>(QStringLiteral("L_PathPinReport"))->text(),
              QStringLiteral("Путь к выводам ПЛИС (.pin, .txt, .csv):"));
    EXPECT_EQ(F_Main->findChild<QPushButton*>(QStringLiteral("B_PathPinReport"))->text(),
              QStringLiteral("..."));
    EXPECT_EQ(F_Main->findChild<QPushButton*>(QStringLiteral("B_CheckSwaps"))->text(),
              QStringLiteral("Проверить свопы"));
    for (QWidget* control : {static_cast<QWidget*>(F_Main->L_PathPinReport),
                             static_cast<QWidget*>(F_Main->CB_PathPinReport),
                             static_cast<QWidget*>(F_Main->B_PathPinReport),
                             static_cast<QWidget*>(F_Main->B_CheckSwaps)}) {
        // isVisible() is true only while the parents are shown as well, so this also needs the
        // main window to be open.
        EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
        EXPECT_EQ(control->parentWidget(), F_Main->Panel_PinReport);
    }
    EXPECT_TRUE(F_Main->Panel1->isAncestorOf(F_Main->Panel_PinReport));

    ASSERT_NE(F_Swaps, nullptr);
    EXPECT_EQ(F_Swaps->objectName(), QStringLiteral("F_Swaps"));
    EXPECT_EQ(F_Swaps->windowTitle(), QStringLiteral("Проверка свопов"));
    // The window exists from the start but stays hidden until a check succeeds.
    EXPECT_FALSE(F_Swaps->isVisible());
    EXPECT_NE(F_Swaps->findChild<QTableView*>(QStringLiteral("SG_Swaps")), nullptr);
    EXPECT_EQ(F_Swaps->findChild<QPushButton*>(QStringLiteral("B_WriteAccepted"))->text(),
              QStringLiteral("Записать принятые"));
    EXPECT_EQ(F_Swaps->findChild<QPushButton*>(QStringLiteral("B_CheckBoard"))->text(),
              QStringLiteral("Проверить плату"));
}

// Without a "New Pin" the check runs the correspondence first; the window lists the
// swaps with their verdicts, colours and check boxes; the accepted ones are written.
TEST_F(SwapsWindow, CheckSwapsThenWriteTheAcceptedOnes)
{
    LoadBoard();
    const auto boxes = CloseMessageBoxes([] { F_Main->B_CheckSwaps->click(); });
    ASSERT_TRUE(boxes.empty()) << boxes.front().text.toStdString();

    // Nobody ran the correspondence, so a filled cell shows that the check did. Row 2 is led[0],
    // which moves from 5 to 6.
    EXPECT_EQ(F_Main->QsfTable().Cell(kQsfNewPinColumn, 2), QStringLiteral("6"));
    EXPECT_TRUE(F_Swaps->isVisible());
    const QAbstractItemModel* model = F_Swaps->SG_Swaps->model();
    // Watches the model for as long as it lives, through the setData call below as well, and
    // reports broken model rules as warnings.
    QAbstractItemModelTester tester(F_Swaps->SG_Swaps->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_EQ(model->rowCount(), 5);
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        // The Accept column is left out of the loop, since its value is a check state and not
        // text; it is added after the others.
        for (int column = SwapsModel::Signal; column < SwapsModel::Count; ++column)
            cells.append(Cell(model, row, column));
        cells.append(model->data(model->index(row, SwapsModel::Accept), Qt::CheckStateRole).toInt()
                             == Qt::Checked
                         ? QStringLiteral("принят")
                         : QStringLiteral("-"));
        rows.append(cells.join(u'|'));
    }
    // The two LEDs exchange pins 5 and 6 within bank 1 and pass. clk moves to a configuration pin
    // in another bank, which is a warning and stays accepted. spi_cs brings a 2.5 V standard to a
    // 3.3 V bank, which is an error, so it starts unaccepted.
    EXPECT_EQ(rows, QStringList({
                        "led[0]|5|6|1|3.3-V LVTTL|ок||принят",
                        "led[1]|6|5|1|3.3-V LVTTL|ок||принят",
                        "uart_rx|10|9|2|3.3-V LVTTL|ок||принят",
                        "clk|14|23|3 → 4|2.5 V|предупреждение|Пин 23 служит конфигурации "
                        "(~ALTERA_nCEO~ / RESERVED_OUTPUT_OPEN_DRAIN). банк 3 → 4|принят",
                        "spi_cs|18|1|4 → 1|2.5 V|ошибка|Банк 1 питается 3.3 V, а стандарт "
                        "\"2.5 V\" требует 2.5 V. банк 4 → 1|-",
                    }));
    // The colour goes by the verdict of the row and not by the column: one error row and one
    // warning row are looked at in different columns.
    EXPECT_EQ(model->data(model->index(4, SwapsModel::Signal), Qt::BackgroundRole).value<QColor>(),
              SeverityColor(Severity::Error));
    EXPECT_EQ(model->data(model->index(3, SwapsModel::Reasons), Qt::BackgroundRole).value<QColor>(),
              SeverityColor(Severity::Warning));
    EXPECT_EQ(F_Swaps->L_SwapsSummary->text(),
              QStringLiteral("Свопов: 5, ошибок: 1, предупреждений: 1"));
    EXPECT_TRUE(LogLines().contains(
        QStringLiteral("Проверка свопов: Свопов: 5, ошибок: 1, предупреждений: 1")));
    EXPECT_EQ(F_Main->CB_PathPinReport->itemText(0), m_report) << "the report joins the history";

    // The user takes back the swap of clk: its line keeps PIN_14.
    QAbstractItemModel* swaps = F_Swaps->SG_Swaps->model();
    ASSERT_TRUE(
        swaps->setData(swaps->index(3, SwapsModel::Accept), Qt::Unchecked, Qt::CheckStateRole));
    // These are rows of the QSF table, not of the review. Row 1 there is btn, which has no swap,
    // so review rows 0, 1 and 2 are table rows 2, 3 and 4.
    EXPECT_EQ(F_Swaps->AcceptedRows(), std::vector<int>({2, 3, 4}));
    const auto writeBoxes = CloseMessageBoxes([] { F_Swaps->B_WriteAccepted->click(); });
    ASSERT_TRUE(writeBoxes.empty()) << writeBoxes.front().text.toStdString();
    // The golden file holds the four swaps accepted by default. With clk taken back, its line
    // alone has to return to the old pin.
    QByteArray expected = ReadBytes(DataPath(QStringLiteral("swapreview/top_new.golden.qsf")));
    expected.replace("PIN_23 -to clk", "PIN_14 -to clk");
    EXPECT_EQ(ReadBytes(ScratchPath(QStringLiteral("top_new.qsf"))), expected);
    // One line for each of the five swaps, whether written or skipped, and one with the total. The
    // two skipped ones give the same reason, although the user rejected clk and the review
    // rejected spi_cs.
    EXPECT_EQ(LogLines().mid(LogLines().size() - 6),
              QStringList({"Записан своп led[0]: 5 → 6", "Записан своп led[1]: 6 → 5",
                           "Записан своп uart_rx: 10 → 9", "Пропущен своп clk: 14 → 23 — не принят",
                           "Пропущен своп spi_cs: 18 → 1 — не принят",
                           "Записаны принятые свопы (3 из 5): "
                               + ScratchPath(QStringLiteral("top_new.qsf"))}));
}

// The accepted swaps go into a file of every dialect the way they go into a QSF file: only
// their pin tokens change.
TEST_F(SwapsWindow, AcceptedSwapsGoIntoAnXdcAndAnLpfFile)
{
    // Both dialects go through the same window one after the other, so the second round also shows
    // that loading and checking replace the results of the first.
    for (const char* dialect : {"xdc", "lpf"}) {
        SCOPED_TRACE(dialect);
        const QString extension = QLatin1String(dialect);
        LoadBoard(Scratch(QStringLiteral("swapreview/top.") + extension));
        CheckSwaps();
        ASSERT_EQ(F_Swaps->SG_Swaps->model()->rowCount(), 5);
        WriteAcceptedBut({});
        const QString written = ScratchPath(QStringLiteral("top_new.") + extension);
        EXPECT_EQ(ReadBytes(written),
                  ReadBytes(DataPath(QStringLiteral("swapreview/top_new.golden.") + extension)));
        // Four of five: the error on spi_cs is unaccepted without any action of the user.
        EXPECT_EQ(LogLines().constLast(),
                  QStringLiteral("Записаны принятые свопы (4 из 5): ") + written);
    }
}

// Half an exchange would put two signals on one pin: neither half is written, and the log
// says why; with nothing left to write no file is made.
TEST_F(SwapsWindow, AnExchangeIsWrittenWholeOrNotAtAll)
{
    LoadBoard();
    CheckSwaps();
    // Only led[1] is unchecked. led[0] is still accepted, yet pin 6 stays taken by led[1], so
    // led[0] cannot move there.
    WriteAcceptedBut({"led[1]"});
    QByteArray expected = ReadBytes(DataPath(QStringLiteral("swapreview/top_new.golden.qsf")));
    // Both lines get their old pins back, with the spaces and tabs just as in the file, because
    // writing swaps changes nothing but the pin token.
    expected.replace("PIN_6  -to led[0]", "PIN_5  -to led[0]");
    expected.replace("PIN_5\t-to\tled[1]", "PIN_6\t-to\tled[1]");
    EXPECT_EQ(ReadBytes(ScratchPath(QStringLiteral("top_new.qsf"))), expected);
    const QStringList log = LogLines();
    // The two lines differ in their reason: led[1] was not accepted, while led[0] was held back
    // because of its partner.
    EXPECT_TRUE(log.contains(QStringLiteral("Пропущен своп led[0]: 5 → 6 — обмен пинами пишется "
                                            "только целиком, а сигнал led[1] остаётся на пине 6")));
    EXPECT_TRUE(log.contains(QStringLiteral("Пропущен своп led[1]: 6 → 5 — не принят")));
    // uart_rx and clk are the two that remain.
    EXPECT_EQ(log.constLast(), QStringLiteral("Записаны принятые свопы (2 из 5): ")
                                   + ScratchPath(QStringLiteral("top_new.qsf")));

    // Removed so that the file found or not found below can come only from the second write.
    QFile::remove(ScratchPath(QStringLiteral("top_new.qsf")));
    // The remaining swap, led[0], is accepted but is half an exchange, and spi_cs is unaccepted as
    // an error. Nothing is left, so no copy of the input is made either.
    WriteAcceptedBut({"led[1]", "uart_rx", "clk"});
    EXPECT_EQ(LogLines().constLast(), QStringLiteral("Нет свопов для записи: файл не записан."));
    EXPECT_FALSE(QFile::exists(ScratchPath(QStringLiteral("top_new.qsf"))));
}

// Without a pin report nothing is judged: every swap is "не проверен", in a neutral colour,
// and accepted; the window opens with no message box.
TEST_F(SwapsWindow, WithoutAReportTheSwapsAreNotChecked)
{
    LoadBoard();
    // LoadBoard has named the report, so the path is emptied after it.
    F_Main->CB_PathPinReport->setEditText(QString());
    CheckSwaps();
    EXPECT_TRUE(F_Swaps->isVisible());
    const QAbstractItemModel* model = F_Swaps->SG_Swaps->model();
    ASSERT_EQ(model->rowCount(), 5);
    for (int row = 0; row < model->rowCount(); ++row) {
        EXPECT_EQ(Cell(model, row, SwapsModel::Verdict), QStringLiteral("не проверен"));
        EXPECT_EQ(Cell(model, row, SwapsModel::Reasons), QString());
        EXPECT_EQ(
            model->data(model->index(row, SwapsModel::Signal), Qt::BackgroundRole).value<QColor>(),
            SeverityColor(Severity::Unchecked));
    }
    // The two colours must differ, or a swap nobody judged would look like one that passed.
    EXPECT_NE(SeverityColor(Severity::Unchecked), SeverityColor(Severity::Ok));
    // All five are accepted, even spi_cs in table row 6, which is an error when the report is
    // there.
    EXPECT_EQ(F_Swaps->AcceptedRows(), std::vector<int>({2, 3, 4, 5, 6}));
    EXPECT_TRUE(LogLines().contains(QStringLiteral("Выводы ПЛИС не заданы: свопы не проверены.")));
    EXPECT_EQ(F_Swaps->L_SwapsSummary->text(), QStringLiteral("Свопов: 5, не проверено: 5"));
    EXPECT_EQ(F_Main->CB_PathPinReport->count(), 0) << "no empty path joins the history";
}

// "New Pin" cells left from before are cleared and the correspondence runs again; the whole
// check is one undo step.
TEST_F(SwapsWindow, TheCheckNeverJudgesStaleCells)
{
    LoadBoard();
    // Two kinds of stale value: row 1 is btn, which needs no new pin at all, and row 2 is led[0],
    // whose right pin is 6 and not 7.
    F_Main->QsfTable().SetCell(kQsfNewPinColumn, 1, QStringLiteral("24"));
    F_Main->QsfTable().SetCell(kQsfNewPinColumn, 2, QStringLiteral("7"));
    // Counted after the cells are set, so that the difference below belongs to the check alone.
    const int steps = F_Main->History().Stack().count();
    CheckSwaps();
    EXPECT_EQ(F_Main->QsfTable().Cell(kQsfNewPinColumn, 1), QString()) << "btn stays on its pin";
    EXPECT_EQ(F_Main->QsfTable().Cell(kQsfNewPinColumn, 2), QStringLiteral("6"));
    const QAbstractItemModel* model = F_Swaps->SG_Swaps->model();
    ASSERT_EQ(model->rowCount(), 5);
    EXPECT_EQ(Cell(model, 0, SwapsModel::Signal), QStringLiteral("led[0]"));
    // Clearing the column and filling it again must be joined into one step; otherwise a single
    // undo would stop halfway, with the column empty.
    EXPECT_EQ(F_Main->History().Stack().count(), steps + 1);
    // One undo brings back the values from before the check, the stale ones included.
    F_Main->A_Undo->trigger();
    EXPECT_EQ(F_Main->QsfTable().Cell(kQsfNewPinColumn, 1), QStringLiteral("24"));
    EXPECT_EQ(F_Main->QsfTable().Cell(kQsfNewPinColumn, 2), QStringLiteral("7"));
}

// At the window's own width every column is in sight: the check boxes first, the reasons
// taking what is left, a cut reason whole in its tool tip.
TEST_F(SwapsWindow, TheReviewGridFitsItsWindow)
{
    LoadBoard();
    CheckSwaps();
    F_Swaps->resize(900, 520);
    // Lets the pending resize and layout events run; the column widths are measured after that.
    QTest::qWait(0);
    QTableView* grid = F_Swaps->SG_Swaps;
    const QAbstractItemModel* model = grid->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Принять"));
    EXPECT_EQ(model->headerData(SwapsModel::Reasons, Qt::Horizontal).toString(),
              QStringLiteral("Причины"));
    // The column that takes the remaining width has to be the last one for the next checks to
    // hold.
    EXPECT_EQ(SwapsModel::Reasons, model->columnCount() - 1);
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    QHeaderView* header = grid->horizontalHeader();
    // The left edge of the last column plus its width must equal the width of the viewport: less
    // would leave a gap, more would cut the column off.
    EXPECT_EQ(header->sectionViewportPosition(SwapsModel::Reasons)
                  + header->sectionSize(SwapsModel::Reasons),
              grid->viewport()->width());
    // The tool tip puts each reason on a line of its own, where the cell joins them with a space.
    EXPECT_EQ(model->data(model->index(3, SwapsModel::Reasons), Qt::ToolTipRole).toString(),
              QStringLiteral("Пин 23 служит конфигурации (~ALTERA_nCEO~ / "
                             "RESERVED_OUTPUT_OPEN_DRAIN).\nбанк 3 → 4"));
}

// The I/O standard the assignment file gives outweighs the report's: uart_rx at 1.8 V
// cannot move within a 3.3 V bank.
TEST_F(SwapsWindow, TheAssignmentFilesStandardDecidesTheVerdict)
{
    // Added before LoadBoard, which reads the file. The leading line break keeps the new command
    // on its own line even if the file does not end in one.
    QByteArray qsf = ReadBytes(m_qsf);
    qsf.append("\nset_instance_assignment -name IO_STANDARD \"1.8 V\" -to uart_rx\n");
    WriteBytes(m_qsf, qsf);
    LoadBoard();
    const auto boxes = CloseMessageBoxes([] { F_Main->B_CheckSwaps->click(); });
    ASSERT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    const QAbstractItemModel* model = F_Swaps->SG_Swaps->model();
    ASSERT_EQ(model->rowCount(), 5);
    EXPECT_EQ(Cell(model, 2, SwapsModel::Signal), QStringLiteral("uart_rx"));
    EXPECT_EQ(Cell(model, 2, SwapsModel::IoStandard), QStringLiteral("1.8 V"));
    // With the 3.3 V standard of the report the same swap passes, so the verdict changes because
    // of the line added to the file.
    EXPECT_EQ(Cell(model, 2, SwapsModel::Verdict), QStringLiteral("ошибка"));
    EXPECT_EQ(Cell(model, 1, SwapsModel::IoStandard), QStringLiteral("3.3-V LVTTL"))
        << "a signal without a standard in the file keeps the report's";
}

TEST_F(SwapsWindow, ATableChangedSinceTheCheckIsNotWritten)
{
    LoadBoard();
    CloseMessageBoxes([] { F_Main->B_CheckSwaps->click(); });
    // Row 3 is led[1], which the review showed as moving to pin 5. Changing the cell makes the
    // review out of date while its window is still open.
    F_Main->QsfTable().SetCell(kQsfNewPinColumn, 3, QStringLiteral("2"));
    const auto boxes = CloseMessageBoxes([] { F_Swaps->B_WriteAccepted->click(); });
    ASSERT_EQ(boxes.size(), 1u);
    // The message names the table row that differs, and the whole write is refused, including the
    // swaps whose rows did not change.
    EXPECT_EQ(boxes[0].text, QStringLiteral("Таблица QSF изменилась после проверки свопов "
                                            "(строка 3): проверьте свопы снова."));
    EXPECT_FALSE(QFile::exists(ScratchPath(QStringLiteral("top_new.qsf"))));
}

TEST_F(SwapsWindow, CheckBoardListsTheFindings)
{
    LoadBoard();
    CloseMessageBoxes([] { F_Main->B_CheckSwaps->click(); });
    const auto boxes = CloseMessageBoxes([] { F_Swaps->B_CheckBoard->click(); });
    ASSERT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    const QAbstractItemModel* model = F_Swaps->SG_BoardCheck->model();
    QAbstractItemModelTester tester(F_Swaps->SG_BoardCheck->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    // Five warnings and one error, which comes last in row 5.
    ASSERT_EQ(model->rowCount(), 6);
    EXPECT_EQ(Cell(model, 5, FindingsModel::Ball), QStringLiteral("19"));
    EXPECT_EQ(Cell(model, 5, FindingsModel::Net), QStringLiteral("+3V3"));
    EXPECT_EQ(Cell(model, 5, FindingsModel::Verdict), QStringLiteral("ошибка"));
    // Ball 19 supplies bank 4. The board feeds it from +3V3 while the bank is meant for 2.5 V, so
    // this finding concerns the board's wiring and no swap at all.
    EXPECT_EQ(Cell(model, 5, FindingsModel::Text),
              QStringLiteral("Пин 19 (VCCIO4) на цепи +3V3 (3.3 V), а банк 4 питается 2.5 V."));
    EXPECT_EQ(model->data(model->index(5, 0), Qt::BackgroundRole).value<QColor>(),
              SeverityColor(Severity::Error));
    EXPECT_EQ(LogLines().constLast(),
              QStringLiteral("Проверка платы: Замечаний по плате: 6, ошибок: 1, "
                             "предупреждений: 5"));
}

TEST_F(SwapsWindow, FailuresShowTheirText)
{
    LoadBoard();
    // A broken report: the box says what is wrong, the log names the file and the line.
    const QString broken = ScratchPath(QStringLiteral("broken.pin"));
    WriteBytes(broken, "Pin Name/Usage : Location : Dir.\nled : 5\n");
    F_Main->CB_PathPinReport->setEditText(broken);
    auto boxes = CloseMessageBoxes([] { F_Main->B_CheckSwaps->click(); });
    ASSERT_EQ(boxes.size(), 1u);
    // The review opens after a successful check only, so a failed one leaves it hidden.
    EXPECT_FALSE(F_Swaps->isVisible());
    const QString what = QStringLiteral("ожидалось 3 полей через двоеточие, найдено 2");
    // The box carries the bare reason; the log line puts the path and the line number before it.
    EXPECT_EQ(boxes[0].text, what);
    EXPECT_EQ(SplitLines(F_Main->Memo1->toPlainText()).constLast(), broken + ":2: " + what);

    F_Main->LE_DesNameFpga->setText(QString());
    // The window is still hidden, but click() works on its button all the same. Without a
    // designator the command cannot tell which part on the board to check.
    boxes = CloseMessageBoxes([] { F_Swaps->B_CheckBoard->click(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("Проверка платы: укажите в DesNameFpga обозначение ПЛИС на плате."));
}

// Each swap of the review as "signal|verdict|reason codes", in the review's order.
QStringList VerdictLines()
{
    // Uses the reason codes rather than the sentences shown in the grid, so the expected lists
    // stay short and do not depend on the wording.
    QStringList lines;
    for (const SwapVerdict& verdict : F_Swaps->SwapsModel()->Verdicts())
        lines.append(verdict.signal + u'|' + SeverityText(verdict.verdict) + u'|'
                     + verdict.ReasonCodes().join(u','));
    return lines;
}

// An AMD part: its package file states no voltage, so the board's supply nets tell each bank's;
// the review colours the verdicts and "Записать принятые" changes only the accepted pins of
// the XDC file.
TEST_F(SwapsWindow, AnAmdPartIsJudgedByItsPackageFileAndTheBoardsSupplies)
{
    // The copy keeps just the file's own name, so the new file is later found directly in the
    // scratch folder. Both paths are set before LoadBoard, which puts them in the boxes.
    m_net = Scratch(QStringLiteral("../../examples/leds_arty.net"));
    m_report = Scratch(QStringLiteral("../../examples/xc7a35t_excerpt_pkg.txt"));
    const QString xdc = Scratch(QStringLiteral("../../examples/leds_arty.xdc"));
    LoadBoard(xdc);
    CheckSwaps();
    // isVisibleTo asks whether the box would show if the main window did, so the answer does not
    // depend on the window being open.
    EXPECT_FALSE(F_Main->CB_PackageVariant->isVisibleTo(F_Main)) << "one package: no choice";
    // Three signals get new places in a ring, led2 and led3 exchange theirs, and uart_txd fails.
    // Its codes come in the order the review gives them, the voltage first.
    EXPECT_EQ(VerdictLines(), QStringList({
                                  "clk100|предупреждение|clock_capable",
                                  "led0|ок|",
                                  "led1|ок|",
                                  "led2|ок|",
                                  "led3|ок|",
                                  "uart_txd|ошибка|bank_voltage,config_ball,bank_change",
                              }));
    const QAbstractItemModel* model = F_Swaps->SG_Swaps->model();
    EXPECT_EQ(model->data(model->index(5, SwapsModel::Signal), Qt::BackgroundRole).value<QColor>(),
              SeverityColor(Severity::Error));
    EXPECT_EQ(model->data(model->index(0, SwapsModel::Reasons), Qt::BackgroundRole).value<QColor>(),
              SeverityColor(Severity::Warning));
    // The voltage is followed by the net it was taken from: bank 14 counts as 3.3 V because the
    // board feeds it from +3V3, and LVCMOS18 needs 1.8 V.
    EXPECT_TRUE(Cell(model, 5, SwapsModel::Reasons)
                    .startsWith(QStringLiteral("Банк 14 питается 3.3 V (цепь платы +3V3), а "
                                               "стандарт \"LVCMOS18\" требует 1.8 V.")));

    WriteAcceptedBut({});
    QByteArray expected = ReadBytes(xdc);
    // The ring is clk100 from E3 to J5, led1 from J5 to H5 and led0 from H5 to E3. Each search
    // text includes the port name, so a pin that has just moved is not replaced a second time.
    for (const auto& [from, to] : std::vector<std::pair<const char*, const char*>>{
             {"PIN E3 IOSTANDARD LVCMOS33 } [get_ports { clk100",
              "PIN J5 IOSTANDARD LVCMOS33 } [get_ports { clk100"},
             {"PIN H5 IOSTANDARD LVCMOS33 } [get_ports { led0",
              "PIN E3 IOSTANDARD LVCMOS33 } [get_ports { led0"},
             {"PIN J5 IOSTANDARD LVCMOS33 } [get_ports { led1",
              "PIN H5 IOSTANDARD LVCMOS33 } [get_ports { led1"},
             {"PIN T9 IOSTANDARD LVCMOS33 } [get_ports { led2",
              "PIN T10 IOSTANDARD LVCMOS33 } [get_ports { led2"},
             {"PIN T10 IOSTANDARD LVCMOS33 } [get_ports { led3",
              "PIN T9 IOSTANDARD LVCMOS33 } [get_ports { led3"}}) {
        // A replace that finds nothing changes nothing without a word, so a search text that no
        // longer fits the example is caught here.
        ASSERT_TRUE(expected.contains(from)) << from;
        expected.replace(from, to);
    }
    EXPECT_EQ(ReadBytes(ScratchPath(QStringLiteral("leds_arty_new.xdc"))), expected)
        << "the error's line (uart_txd on D10) stays as it was";
}

// A Lattice pinout lists several packages: choosing the file fills "Корпус ПЛИС:", the check
// without a choice names the packages, and with CABGA256 chosen the swaps are judged on its
// balls.
TEST_F(SwapsWindow, ALatticePinoutAsksForItsPackage)
{
    m_net = Scratch(QStringLiteral("../../examples/leds_ecp5.net"));
    const QString pinout = Scratch(QStringLiteral("../../examples/ecp5_excerpt_pinout.csv"));
    // Left empty because the report is to come through the file dialog, which is what fills the
    // package box.
    m_report = QString();
    const QString lpf = Scratch(QStringLiteral("../../examples/leds_ecp5.lpf"));
    LoadBoard(lpf);
    // Stands in for the file dialog and answers with the pinout. It holds a reference, so pinout
    // must live as long as the dialog can be opened.
    SetOpenFileHook([&pinout](QWidget*, const FileDialogRequest&) {
        return std::optional<FileChoice>(FileChoice{pinout, 1});
    });
    QTest::mouseClick(F_Main->B_PathPinReport, Qt::LeftButton);
    QComboBox* packages = F_Main->CB_PackageVariant;
    EXPECT_TRUE(packages->isVisibleTo(F_Main));
    EXPECT_TRUE(F_Main->L_PackageVariant->isVisibleTo(F_Main));
    EXPECT_EQ(F_Main->L_PackageVariant->text(), QStringLiteral("Корпус ПЛИС:"));
    ASSERT_EQ(packages->count(), 2);
    EXPECT_EQ(packages->itemText(0), QStringLiteral("CABGA256"));
    // Nothing is chosen in advance; with two packages in the file a default could judge the swaps
    // on the wrong balls.
    EXPECT_EQ(packages->currentIndex(), -1);
    EXPECT_EQ(LogLines().constLast(),
              QStringLiteral("Выводы ПЛИС ecp5_excerpt_pinout.csv: в файле корпуса CABGA256, "
                             "CABGA381; выберите корпус ПЛИС."));

    // The check refuses rather than guesses, and its box lists the same two packages as the log
    // did.
    const auto refused = CloseMessageBoxes([] { F_Main->B_CheckSwaps->click(); });
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_TRUE(refused[0].text.contains(QStringLiteral("CABGA256, CABGA381")))
        << refused[0].text.toStdString();

    // The first entry is CABGA256. The next check passes with no further reading of the file by
    // the user.
    packages->setCurrentIndex(0);
    CheckSwaps();
    EXPECT_EQ(VerdictLines(), QStringList({
                                  "clk25|предупреждение|clock_capable",
                                  "led0|ок|",
                                  "btn|ошибка|bank_voltage,bank_change",
                                  "adc_clk|предупреждение|pair_polarity",
                              }));
    const QAbstractItemModel* model = F_Swaps->SG_Swaps->model();
    EXPECT_EQ(model->data(model->index(2, SwapsModel::Verdict), Qt::BackgroundRole).value<QColor>(),
              SeverityColor(Severity::Error));

    // adc_clk has only a warning and would be written, so it is rejected by hand. btn is
    // unaccepted as an error. That leaves clk25 and led0, which exchange C8 and B10.
    WriteAcceptedBut({QStringLiteral("adc_clk")});
    QByteArray expected = ReadBytes(lpf);
    // The signal name is part of each search text, so the order of the two replacements does not
    // matter.
    expected.replace("\"clk25\" SITE \"C8\"", "\"clk25\" SITE \"B10\"");
    expected.replace("\"led0\" SITE \"B10\"", "\"led0\" SITE \"C8\"");
    EXPECT_EQ(ReadBytes(ScratchPath(QStringLiteral("leds_ecp5_new.lpf"))), expected);

    // The choice comes back at the next start with the file's path.
    Quit();
    Start();
    // Read through F_Main again and not through the pointer taken before Quit(), because the forms
    // have been started anew.
    EXPECT_EQ(F_Main->CB_PackageVariant->currentText(), QStringLiteral("CABGA256"));
    EXPECT_EQ(F_Main->CB_PathPinReport->currentText(), pinout);
}

TEST_F(SwapsWindow, ChoosingAReportReadsItAndKeepsItInTheHistory)
{
    SetOpenFileHook([this](QWidget*, const FileDialogRequest& request) {
        EXPECT_EQ(request.objectName, QStringLiteral("OD_PathPinReport"));
        // The first entry takes every kind of package data; each kind has its own after it.
        const QStringList filters = QtNameFilters(request.filterText);
        // One combined entry and at least three for the separate kinds.
        EXPECT_GE(filters.size(), 4);
        for (const char* pattern : {"*.pin", "*.txt", "*.csv"})
            EXPECT_TRUE(filters.value(0).contains(QLatin1String(pattern))) << pattern;
        // The index counts from 1, so this is the combined entry checked above.
        EXPECT_EQ(request.filterIndex, 1);
        return std::optional<FileChoice>(FileChoice{m_report, 1});
    });
    QTest::mouseClick(F_Main->B_PathPinReport, Qt::LeftButton);
    // The same file is chosen twice on purpose: the history must keep it once, not add a second
    // copy.
    QTest::mouseClick(F_Main->B_PathPinReport, Qt::LeftButton);
    EXPECT_EQ(F_Main->CB_PathPinReport->count(), 1);
    EXPECT_EQ(F_Main->CB_PathPinReport->currentText(), m_report);
    // Choosing the file is enough to have it read, with no check started: the log already gives
    // the device and its pin and bank counts.
    EXPECT_EQ(LogLines().constLast(),
              QStringLiteral("Выводы ПЛИС qfp_numbered_banks.pin: EP4CE6E22C8, пинов: 25, "
                             "банков: 4"));

    // History and text come back at the next start.
    F_Main->CB_PathPinReport->setEditText(ScratchPath(QStringLiteral("typed.pin")));
    // The typed path was neither chosen nor used by a check. It has to come back as the text of
    // the box, while the history still holds the chosen report alone.
    Quit();
    Start();
    EXPECT_EQ(F_Main->CB_PathPinReport->count(), 1);
    EXPECT_EQ(F_Main->CB_PathPinReport->itemText(0), m_report);
    EXPECT_EQ(F_Main->CB_PathPinReport->currentText(), ScratchPath(QStringLiteral("typed.pin")));
}

} // namespace
} // namespace pinsync::test
