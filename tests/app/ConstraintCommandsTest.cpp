// The other vendors' pin-assignment files through the main window: loading each dialect by
// "Load", by the dialog's filter entries and from the history, the replacement with and
// without CH_RenameEverywhere, and the full automation.
#include "FileDialogs.h"
#include "PinTableView.h"
#include "WindowTestSupport.h"
#include "core/TextFile.h"

#include "core/Backup.h"
#include "core/TableColumns.h"
#include "core/TextFile.h"
#include "formats/ReaderChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace pinsync::test {
namespace {

class ConstraintCommands : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Start();
    }

    static QStringList Signals()
    {
        QStringList signalNames;
        const PinTable& table = F_Main->QsfTable();
        for (int row = 1; row < table.RowCount() - 1; ++row)
            signalNames.append(table.Cell(kQsfSignalColumn, row));
        return signalNames;
    }

    // Sets the path box's text as the program does, without a reader running.
    static void SetPath(const QString& path)
    {
        const QSignalBlocker blocker(F_Main->CB_PathQSF);
        F_Main->CB_PathQSF->setEditText(path);
    }
};

const QStringList kBoardSignals = {"clk", "led[0]", "led[1]", "btn", "uart_tx"};

TEST_F(ConstraintCommands, LoadReadsEveryDialectByItsExtension)
{
    for (const char* dialect : {"xdc", "lpf", "pcf", "cst", "pdc"}) {
        SCOPED_TRACE(dialect);
        const QString name = QString::fromLatin1(dialect);
        const QString path = Scratch(name + "/board." + name);
        SetPath(path);
        EXPECT_TRUE(CloseMessageBoxes([] { F_Main->L_Load_QSFFille->click(); }).empty());
        EXPECT_EQ(Signals(), kBoardSignals);
        EXPECT_EQ(F_Main->SG_QSF_Pins->model()->rowCount(), 7);
        EXPECT_TRUE(QFile::exists(BackupPath(path)));
        EXPECT_FALSE(F_Main->QsfIoStandards().isEmpty());
    }
    // An upper-case extension loads nothing, as TOP.QSF does.
    F_Main->QsfTable().ClearGrid();
    SetPath(Scratch("xdc/board.xdc", "BOARD.XDC"));
    F_Main->L_Load_QSFFille->click();
    EXPECT_EQ(F_Main->QsfTable().RowCount(), 2);
}

TEST_F(ConstraintCommands, DialogFilterEntriesChooseTheReader)
{
    // The file's extension does not matter: entry 6 reads it as a preference file.
    const QString path = Scratch("lpf/board.lpf", "board.txt");
    SetOpenFileHook([&path](QWidget*, const FileDialogRequest& request) {
        EXPECT_EQ(request.filterText, QsfDialogFilter());
        return std::optional<FileChoice>(FileChoice{path, 6});
    });
    EXPECT_TRUE(CloseMessageBoxes([] { F_Main->B_PathQSF->click(); }).empty());
    EXPECT_EQ(Signals(), kBoardSignals);
    EXPECT_EQ(F_Main->QsfIoStandards().value("btn"), "LVCMOS18");
    EXPECT_EQ(F_Main->CB_PathQSF->currentText(), path);
}

TEST_F(ConstraintCommands, ChoosingFromTheHistoryReadsTheDialect)
{
    const QString path = Scratch("pdc/board.pdc");
    F_Main->CB_PathQSF->addItem(Scratch("qsf/two_locations_crlf.qsf"));
    F_Main->CB_PathQSF->addItem(path);
    F_Main->CB_PathQSF->setFocus();
    QTest::keyClick(F_Main->CB_PathQSF, Qt::Key_Down); // a change the user makes
    ASSERT_EQ(F_Main->CB_PathQSF->currentText(), path);
    EXPECT_EQ(Signals(), kBoardSignals);
}

// After the correspondence swapped the LEDs and the renaming renamed btn and uart_tx, the
// button writes the golden files of the format tests, with the check box off and on.
TEST_F(ConstraintCommands, ReplacementThroughTheWindow)
{
    const QString path = Scratch("xdc/board.xdc");
    SetPath(path);
    F_Main->L_Load_QSFFille->click();
    PinTable& table = F_Main->QsfTable();
    table.SetCell(kQsfNewPinColumn, 2, table.Cell(kQsfPinColumn, 3));
    table.SetCell(kQsfNewPinColumn, 3, table.Cell(kQsfPinColumn, 2));
    table.SetCell(kQsfSignalColumn, 4, "key_n");
    table.SetCell(kQsfSignalColumn, 5, "uart_tx[0]");
    F_Main->RefreshTables();

    EXPECT_FALSE(F_Main->CH_RenameEverywhere->isChecked()) << "off by default";
    EXPECT_TRUE(CloseMessageBoxes([] { F_Main->Button2->click(); }).empty());
    EXPECT_EQ(ReadBytes(ScratchPath("board_new.xdc")), ReadBytes(DataPath("xdc/board_new.xdc")));
    F_Main->CH_RenameEverywhere->click();
    EXPECT_TRUE(CloseMessageBoxes([] { F_Main->Button2->click(); }).empty());
    EXPECT_EQ(ReadBytes(ScratchPath("board_new.xdc")),
              ReadBytes(DataPath("xdc/board_renamed_new.xdc")));
    EXPECT_EQ(ReadBytes(path), ReadBytes(DataPath("xdc/board.xdc")));
}

TEST_F(ConstraintCommands, BrokenFileShowsFileAndLineAndKeepsTheTable)
{
    SetPath(Scratch("xdc/board.xdc"));
    F_Main->L_Load_QSFFille->click();
    const QString broken = ScratchPath("broken.cst");
    WriteBytes(broken, "IO_LOC \"a\" 1;\nIO_LOC \"b\";\n");
    SetPath(broken);
    const auto boxes = CloseMessageBoxes([] { F_Main->L_Load_QSFFille->click(); });
    ASSERT_EQ(boxes.size(), 1u);
    // The box says what is wrong, the log where.
    EXPECT_EQ(boxes[0].text, QStringLiteral("IO_LOC needs a port and a location"));
    EXPECT_EQ(SplitLines(F_Main->Memo1->toPlainText()).constLast(),
              QStringLiteral("%1:2: IO_LOC needs a port and a location").arg(broken));
    EXPECT_EQ(Signals(), kBoardSignals);
}

TEST_F(ConstraintCommands, FullAutomationReadsAndWritesTheDialectTheHistoryNames)
{
    F_Main->CB_PathNetList->addItem(Scratch("netlist/tango_clk_led_prefix.net"));
    const QString lpf = Scratch("lpf/board.lpf");
    F_Main->CB_PathQSF->addItem(lpf);
    F_Main->CB_PathQSF->addItem(Scratch("qsf/two_locations_crlf.qsf"));
    F_Main->CB_PathQSF->setCurrentIndex(1);
    EXPECT_TRUE(CloseMessageBoxes([] { F_Main->Button3->click(); }).empty());
    EXPECT_EQ(F_Main->CB_PathQSF->currentText(), lpf);
    EXPECT_EQ(Signals(), kBoardSignals);
    // The board swaps none of these pins: the new file is the file itself.
    EXPECT_EQ(ReadBytes(ScratchPath("board_new.lpf")), ReadBytes(lpf));
}

} // namespace
} // namespace pinsync::test
