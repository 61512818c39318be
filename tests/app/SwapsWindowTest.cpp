// The pin report's path row, "Проверить свопы" and the window F_Swaps, driven as a user
// drives them, on the swap review board of the fixtures.
#include "SwapsModels.h"
#include "UF_Swaps.h"
#include "WindowTestSupport.h"
#include "core/TextFile.h"

#include "core/TableColumns.h"
#include "core/TextFile.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace pinsync::test {
namespace {

class SwapsWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_net = Scratch(QStringLiteral("swapreview/board.net"));
        m_qsf = Scratch(QStringLiteral("swapreview/top.qsf"));
        m_report = Scratch(QStringLiteral("pinreport/qfp_numbered_banks.pin"));
        Start();
    }

    // Both tables read and the report named, as a user leaves them before the check.
    void LoadBoard()
    {
        F_Main->LE_DesNameFpga->setText(QStringLiteral("U1"));
        F_Main->CB_PathNetList->setEditText(m_net);
        F_Main->B_LoadNetList->click();
        F_Main->CB_PathQSF->setEditText(m_qsf);
        F_Main->L_Load_QSFFille->click();
        F_Main->CB_PathPinReport->setEditText(m_report);
    }

    static QString Cell(const QAbstractItemModel* model, int row, int column,
                        int role = Qt::DisplayRole)
    {
        return model->data(model->index(row, column), role).toString();
    }

    static QStringList LogLines()
    {
        return F_Main->Memo1->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    }

    QString m_net;
    QString m_qsf;
    QString m_report;
};

TEST_F(SwapsWindow, ControlsAreNamedAndShownAsOneGroup)
{
    auto* box = F_Main->findChild<QComboBox*>(QStringLiteral("CB_PathPinReport"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isEditable());
    EXPECT_EQ(F_Main->findChild<QLabel*>(QStringLiteral("L_PathPinReport"))->text(),
              QStringLiteral("Путь к отчёту о пинах (.pin):"));
    EXPECT_EQ(F_Main->findChild<QPushButton*>(QStringLiteral("B_PathPinReport"))->text(),
              QStringLiteral("..."));
    EXPECT_EQ(F_Main->findChild<QPushButton*>(QStringLiteral("B_CheckSwaps"))->text(),
              QStringLiteral("Проверить свопы"));
    for (QWidget* control : {static_cast<QWidget*>(F_Main->L_PathPinReport),
                             static_cast<QWidget*>(F_Main->CB_PathPinReport),
                             static_cast<QWidget*>(F_Main->B_PathPinReport),
                             static_cast<QWidget*>(F_Main->B_CheckSwaps)}) {
        EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
        EXPECT_EQ(control->parentWidget(), F_Main->Panel_PinReport);
    }
    EXPECT_TRUE(F_Main->Panel1->isAncestorOf(F_Main->Panel_PinReport));

    ASSERT_NE(F_Swaps, nullptr);
    EXPECT_EQ(F_Swaps->objectName(), QStringLiteral("F_Swaps"));
    EXPECT_EQ(F_Swaps->windowTitle(), QStringLiteral("Проверка свопов"));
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

    EXPECT_EQ(F_Main->QsfTable().Cell(kQsfNewPinColumn, 2), QStringLiteral("6"));
    EXPECT_TRUE(F_Swaps->isVisible());
    const QAbstractItemModel* model = F_Swaps->SG_Swaps->model();
    QAbstractItemModelTester tester(F_Swaps->SG_Swaps->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_EQ(model->rowCount(), 5);
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < SwapsModel::Accept; ++column)
            cells.append(Cell(model, row, column));
        cells.append(model->data(model->index(row, SwapsModel::Accept), Qt::CheckStateRole).toInt()
                             == Qt::Checked
                         ? QStringLiteral("принят")
                         : QStringLiteral("-"));
        rows.append(cells.join(u'|'));
    }
    EXPECT_EQ(rows, QStringList({
                        "led[0]|5|6|1|3.3-V LVTTL|ок||принят",
                        "led[1]|6|5|1|3.3-V LVTTL|ок||принят",
                        "uart_rx|10|9|2|3.3-V LVTTL|ок||принят",
                        "clk|14|23|3 → 4|2.5 V|предупреждение|Пин 23 служит конфигурации "
                        "(~ALTERA_nCEO~ / RESERVED_OUTPUT_OPEN_DRAIN). банк 3 → 4|принят",
                        "spi_cs|18|1|4 → 1|2.5 V|ошибка|Банк 1 питается 3.3 V, а стандарт "
                        "\"2.5 V\" требует 2.5 V. банк 4 → 1|-",
                    }));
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
    EXPECT_EQ(F_Swaps->AcceptedRows(), std::vector<int>({2, 3, 4}));
    const auto writeBoxes = CloseMessageBoxes([] { F_Swaps->B_WriteAccepted->click(); });
    ASSERT_TRUE(writeBoxes.empty()) << writeBoxes.front().text.toStdString();
    QByteArray expected = ReadBytes(DataPath(QStringLiteral("swapreview/top_new.golden.qsf")));
    expected.replace("PIN_23 -to clk", "PIN_14 -to clk");
    EXPECT_EQ(ReadBytes(ScratchPath(QStringLiteral("top_new.qsf"))), expected);
    EXPECT_EQ(LogLines().constLast(), QStringLiteral("Записаны принятые свопы (3 из 5): ")
                                          + ScratchPath(QStringLiteral("top_new.qsf")));
}

// The I/O standard the assignment file gives outweighs the report's: uart_rx at 1.8 V
// cannot move within a 3.3 V bank.
TEST_F(SwapsWindow, TheAssignmentFilesStandardDecidesTheVerdict)
{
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
    EXPECT_EQ(Cell(model, 2, SwapsModel::Verdict), QStringLiteral("ошибка"));
    EXPECT_EQ(Cell(model, 1, SwapsModel::IoStandard), QStringLiteral("3.3-V LVTTL"))
        << "a signal without a standard in the file keeps the report's";
}

TEST_F(SwapsWindow, ATableChangedSinceTheCheckIsNotWritten)
{
    LoadBoard();
    CloseMessageBoxes([] { F_Main->B_CheckSwaps->click(); });
    F_Main->QsfTable().SetCell(kQsfNewPinColumn, 3, QStringLiteral("2"));
    const auto boxes = CloseMessageBoxes([] { F_Swaps->B_WriteAccepted->click(); });
    ASSERT_EQ(boxes.size(), 1u);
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
    ASSERT_EQ(model->rowCount(), 6);
    EXPECT_EQ(Cell(model, 5, FindingsModel::Ball), QStringLiteral("19"));
    EXPECT_EQ(Cell(model, 5, FindingsModel::Net), QStringLiteral("+3V3"));
    EXPECT_EQ(Cell(model, 5, FindingsModel::Verdict), QStringLiteral("ошибка"));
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
    F_Main->CB_PathPinReport->setEditText(QString());
    auto boxes = CloseMessageBoxes([] { F_Main->B_CheckSwaps->click(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Cannot open file \"\". No file name specified"));
    EXPECT_FALSE(F_Swaps->isVisible());

    // A broken report: the box says what is wrong, the log names the file and the line.
    const QString broken = ScratchPath(QStringLiteral("broken.pin"));
    WriteBytes(broken, "Pin Name/Usage : Location : Dir.\nled : 5\n");
    F_Main->CB_PathPinReport->setEditText(broken);
    boxes = CloseMessageBoxes([] { F_Main->B_CheckSwaps->click(); });
    ASSERT_EQ(boxes.size(), 1u);
    const QString what = QStringLiteral("ожидалось 3 полей через двоеточие, найдено 2");
    EXPECT_EQ(boxes[0].text, what);
    EXPECT_EQ(SplitLines(F_Main->Memo1->toPlainText()).constLast(), broken + ":2: " + what);

    F_Main->LE_DesNameFpga->setText(QString());
    boxes = CloseMessageBoxes([] { F_Swaps->B_CheckBoard->click(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("Проверка платы: укажите в DesNameFpga обозначение ПЛИС на плате."));
}

TEST_F(SwapsWindow, ChoosingAReportReadsItAndKeepsItInTheHistory)
{
    SetOpenFileHook([this](QWidget*, const FileDialogRequest& request) {
        EXPECT_EQ(request.objectName, QStringLiteral("OD_PathPinReport"));
        EXPECT_EQ(request.filterText, QStringLiteral("Pin report (*.pin)|*.pin|All(*.*)|*.*"));
        return std::optional<FileChoice>(FileChoice{m_report, 1});
    });
    QTest::mouseClick(F_Main->B_PathPinReport, Qt::LeftButton);
    QTest::mouseClick(F_Main->B_PathPinReport, Qt::LeftButton);
    EXPECT_EQ(F_Main->CB_PathPinReport->count(), 1);
    EXPECT_EQ(F_Main->CB_PathPinReport->currentText(), m_report);
    EXPECT_EQ(LogLines().constLast(),
              QStringLiteral("Отчёт о пинах qfp_numbered_banks.pin: EP4CE6E22C8, пинов: 25, "
                             "банков: 4"));

    // History and text come back at the next start.
    F_Main->CB_PathPinReport->setEditText(ScratchPath(QStringLiteral("typed.pin")));
    Quit();
    Start();
    EXPECT_EQ(F_Main->CB_PathPinReport->count(), 1);
    EXPECT_EQ(F_Main->CB_PathPinReport->itemText(0), m_report);
    EXPECT_EQ(F_Main->CB_PathPinReport->currentText(), ScratchPath(QStringLiteral("typed.pin")));
}

} // namespace
} // namespace pinsync::test
