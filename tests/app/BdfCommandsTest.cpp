// The block-diagram commands as the user starts them: the popup item on either table, the
// QSF table's button, the deletion-list window and the preview's "Сохранить как...".
#include "PinTableView.h"
#include "UF_Create_BDF_File.h"
#include "UF_DeleteStringsInBDF.h"
#include "WindowSupport.h"
#include "WindowTestSupport.h"

#include "core/TextFile.h"
#include "formats/blockfile/BlockPinReader.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <array>
#include <optional>

namespace pinsync::test {
namespace {

// The name is appended as it is, with no separator put in between, so the folder text has to end
// with one.
QString BesideProgram(const QString& name)
{
    return TF_Main::ExecutableFolder() + name;
}

const QString kNetFile = QStringLiteral("myy_NET.bdf");
const QString kQsfFile = QStringLiteral("myy_QSF.bdf");

// The pins and connectors of a generated file as the block-file reader finds them, one
// "kind:name:direction" per element, in file order.
QStringList ElementsOf(const QString& path)
{
    // A missing file gives one marker element, so it cannot be mistaken for a generated file
    // without pins, which gives an empty list. A folder under that name counts as missing too.
    if (!QFileInfo(path).isFile())
        return {QStringLiteral("no file")};
    // The reader fills a table laid out like the QSF table: the element's kind lands in column 1,
    // its name in column 2 and its direction in column 4.
    PinTable table(PinTable::kQsfColumns);
    table.SetHeaders(QsfTableHeaders());
    CollectingSink log;
    ReadBlockPinLines(LoadLines(path).lines, table, log);
    QStringList elements;
    // Row 0 holds the headers and the last row is the empty one below the records, so both are
    // skipped. Two elements make four rows, of which rows 1 and 2 are read.
    for (int row = 1; row + 1 < table.RowCount(); ++row)
        elements.append(table.Cell(1, row) + u':' + table.Cell(2, row) + u':' + table.Cell(4, row));
    return elements;
}

// The preview memo's text as "Сохранить как..." would write it.
QByteArray PreviewBytes()
{
    // Encoded as the saved file is, so that a test can compare the result byte for byte with the
    // file on disk.
    return EncodeLines(MemoLines(*F_BDF_File->ME_BDF_text), TextEncoding::CodePage);
}

// Starts the program afresh for each test. The commands write beside the program and not into the
// scratch folder, so the fixture has to clear their files itself, before and after.
class BdfCommands : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The current folder belongs to the whole process. It is noted before the program starts
        // and put back in TearDown, so a change made during one test does not reach the next.
        m_startFolder = QDir::currentPath();
        // Done before the start, so a file left by an interrupted run cannot pass for the output
        // of this one.
        RemoveOutputs();
        Start();
    }

    void TearDown() override
    {
        RemoveOutputs();
        QDir::setCurrent(m_startFolder);
        WindowTest::TearDown();
    }

    // Clears both names whether a file or a folder stands there, because the failure test puts a
    // folder in the QSF file's place. Each call leaves the other kind alone, and finding nothing
    // is normal, so the results are ignored.
    static void RemoveOutputs()
    {
        for (const QString& name : {kNetFile, kQsfFile}) {
            QDir(BesideProgram(name)).removeRecursively();
            QFile::remove(BesideProgram(name));
        }
    }

    // Rows of "Signal " and "Type Pin" into the net table.
    static void FillNetTable(const std::vector<std::pair<const char*, const char*>>& rows)
    {
        // A net record has the signal in column 1 and the type in column 6, and column 0 is left
        // empty. Clearing first makes a second call replace the rows instead of adding to them.
        PinTable& table = F_Main->NetTable();
        table.ClearGrid();
        for (const auto& [signal, type] : rows)
            table.AppendRecord({QString(), QString::fromUtf8(signal), QStringLiteral("U1"),
                                QStringLiteral("A1"), QString(), QString(),
                                QString::fromUtf8(type)});
        F_Main->RefreshTables();
    }

    // Rows of "Pin", "Signal" and "Type Pin" into the QSF table.
    static void FillQsfTable(const std::vector<std::array<const char*, 3>>& rows)
    {
        // Here the pin is in column 1, the signal in column 2 and the type in column 4. Tests give
        // pin and signal different texts, so the output tells which column a command read.
        PinTable& table = F_Main->QsfTable();
        table.ClearGrid();
        for (const auto& [pin, signal, type] : rows)
            table.AppendRecord({QString(), QString::fromUtf8(pin), QString::fromUtf8(signal),
                                QString(), QString::fromUtf8(type)});
        F_Main->RefreshTables();
    }

    // A right click on the table, then a click on the popup item.
    static void ChooseFromPopup(QTableView* table, QAction* item)
    {
        // The position is in viewport coordinates. The event also carries it in screen
        // coordinates, hence the mapping.
        const QPoint at(20, 20);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
        QApplication::sendEvent(table->viewport(), &event);
        // Both tables share this menu and its items, so the table under the right click decides
        // what the item works on. The event is delivered before sendEvent returns, so the menu
        // must already be up. A failed ASSERT leaves only this helper, and the calling test goes
        // on.
        QMenu* menu = F_Main->PM_QSF_File;
        ASSERT_TRUE(menu->isVisible());
        // A real click on the item's rectangle, not a trigger() call, so a disabled item is
        // noticed: QMenu closes when an item is chosen and stays open otherwise.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        EXPECT_FALSE(menu->isVisible()) << "the item was not chosen";
        // Closes the menu after a failed click as well, so it does not cover the window in the
        // next case.
        menu->hide();
    }

    static void GenerateFromNetTable() { ChooseFromPopup(F_Main->SG_Pins, F_Main->BDFFile1); }

    static void ClickButton5() { QTest::mouseClick(F_Main->Button5, Qt::LeftButton); }

    // "Сохранить как..." from the preview memo's own popup menu.
    static void SaveAsFromPreview()
    {
        // The event goes to the memo's viewport, the child widget that receives the mouse in a Qt
        // scroll area.
        QPlainTextEdit* memo = F_BDF_File->ME_BDF_text;
        const QPoint at(10, 10);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, memo->viewport()->mapToGlobal(at));
        QApplication::sendEvent(memo->viewport(), &event);
        QMenu* menu = F_BDF_File->PopupMenu1;
        ASSERT_TRUE(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(F_BDF_File->N1).center());
        menu->hide();
    }

    // The save dialog answers with the path (or cancels for an empty one) and remembers
    // what it was asked.
    void AnswerSaveDialog(const QString& path)
    {
        // The hook runs after this method has returned, so the path is captured by value. It notes
        // the request before answering, so a cancelled dialog is recorded too. A later call
        // replaces the answer but keeps the requests gathered so far.
        SetSaveFileHook([this, path](QWidget*, const FileDialogRequest& request) {
            m_requests.push_back(request);
            return path.isEmpty() ? std::optional<FileChoice>()
                                  : std::optional<FileChoice>(FileChoice{path, 1});
        });
    }

    // The generation options, set as the user sets them before a click.
    struct Checks {
        bool bus = false;
        bool deleteSubStrings = false;
        // Equal to the list a fresh start shows, so a case that does not name this field runs with
        // the program's own default.
        QString deletionList = QStringLiteral("FPGA_");
        bool deleteDifferential = false;
        bool withConnects = false;
        bool anyTypePin = false;
        bool addPinName = false;
    };

    // Sets every control in Checks, including those at their defaults, so nothing carries over
    // from the case before. The prefix text is not among them, and a test that needs it sets it
    // itself.
    static void SetChecks(const Checks& checks)
    {
        F_Main->CH_Bus->setChecked(checks.bus);
        F_Main->CH_DeletesSubStrings->setChecked(checks.deleteSubStrings);
        F_DeltesSubStrings->Memo1->setPlainText(checks.deletionList);
        F_Main->CH_DelDiffinBDF->setChecked(checks.deleteDifferential);
        F_Main->CH_WithConnects->setChecked(checks.withConnects);
        F_Main->CH_AnyTypePin->setChecked(checks.anyTypePin);
        F_Main->CH_AddPinName->setChecked(checks.addPinName);
    }

    // Grows with each dialog during a test, so the latest request is at the back.
    std::vector<FileDialogRequest> m_requests;
    QString m_startFolder;
};

// Each command reads its own table and columns, writes its own file beside the program,
// puts the same text into the preview and brings the preview on screen.
TEST_F(BdfCommands, EachCommandWritesItsTableIntoItsFileAndThePreview)
{
    FillNetTable({{"DATA0", "Input"}, {"DATA1", "Input"}, {"CLK", "Output"}});
    FillQsfTable(
        {{"PIN_A1", "DATA0", "Input"}, {"PIN_B2", "DATA1", "Input"}, {"PIN_C3", "LED", "Output"}});
    // Stays checked for all the cases. The QSF table also holds DATA0 and DATA1, so their staying
    // separate there shows that the button ignores the box.
    F_Main->CH_Bus->setChecked(true);

    struct Case {
        const char* what;
        std::function<void()> start;
        QString file; // empty: nothing is written
        QStringList elements;
    };
    // With the box checked, the inputs DATA0 and DATA1 of the net table become the one pin
    // DATA[0..1], while CLK has no neighbour to join and stays a single pin.
    const std::vector<Case> cases = {
        {"popup on the net table: net-table mode, the bus gathered",
         [] { GenerateFromNetTable(); },
         kNetFile,
         {"pin:DATA[0..1]:input", "pin:CLK:output"}},
        {"popup on the QSF table: its \"Pin\" column, never a bus",
         [] { ChooseFromPopup(F_Main->SG_QSF_Pins, F_Main->BDFFile1); },
         kQsfFile,
         {"pin:PIN_A1:input", "pin:PIN_B2:input", "pin:PIN_C3:output"}},
        {"the button: the QSF table's \"Signal\" column, never a bus",
         [] { ClickButton5(); },
         kQsfFile,
         {"pin:DATA0:input", "pin:DATA1:input", "pin:LED:output"}},
        {"a popup target that names no table",
         [] {
             // No right click can set this value, so the target is set directly and the action
             // triggered without the menu.
             F_Main->SetPopupTable(static_cast<TF_Main::PopupTarget>(2));
             F_Main->BDFFile1->trigger();
         },
         QString(),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no output, a hidden preview and a marker text, so whatever is
        // found afterwards comes from this case alone.
        RemoveOutputs();
        F_BDF_File->hide();
        F_BDF_File->ME_BDF_text->setPlainText(QStringLiteral("earlier document"));

        // Runs the command and returns the message boxes that appeared, closing them so that a
        // modal box does not hold up the test.
        const auto boxes = CloseMessageBoxes(c.start);

        EXPECT_TRUE(boxes.empty());
        // Both names are checked, so writing the other table's file fails as well. For an empty
        // c.file neither file may exist.
        for (const QString& name : {kNetFile, kQsfFile})
            EXPECT_EQ(QFile::exists(BesideProgram(name)), name == c.file) << name.toStdString();
        if (c.file.isEmpty()) {
            EXPECT_EQ(F_BDF_File->ME_BDF_text->toPlainText(), QStringLiteral("earlier document"));
            EXPECT_FALSE(F_BDF_File->isVisible());
            continue;
        }
        EXPECT_EQ(ElementsOf(BesideProgram(c.file)), c.elements);
        EXPECT_EQ(PreviewBytes(), ReadBytes(BesideProgram(c.file)));
        EXPECT_TRUE(F_BDF_File->isVisible());
    }
}

// A preview the user minimised comes back with the new document.
TEST_F(BdfCommands, MinimisedPreviewIsBroughtBackByTheNextGeneration)
{
    FillQsfTable({{"PIN_A1", "CLK", "Input"}});
    F_BDF_File->showMinimized();
    ASSERT_TRUE(F_BDF_File->isMinimized());
    ClickButton5();
    // Qt counts a minimised window as visible, so the next check is the one that shows the window
    // was restored.
    EXPECT_TRUE(F_BDF_File->isVisible());
    EXPECT_FALSE(F_BDF_File->isMinimized());
    EXPECT_EQ(PreviewBytes(), ReadBytes(BesideProgram(kQsfFile)));
}

// The check boxes, the prefix and the deletion list count as they stand at the click.
TEST_F(BdfCommands, OptionsAreTakenFromTheControlsAtTheClick)
{
    // Each row answers to particular options: the FPGA_ and _IO names to the deletion list and the
    // bus, RX_N to the differential box, and SPARE, which has no type, to the any-type box.
    FillNetTable({{"FPGA_D0_IO", "Input"},
                  {"FPGA_D1_IO", "Input"},
                  {"RX_N", "Output"},
                  {"SPARE", ""},
                  {"FPGA_CLK", "Output"}});
    // Set once for all the cases, though only the last one checks its box, so the others also show
    // that the text alone adds nothing.
    F_Main->LE_AddPinName->setText(QStringLiteral("U1_"));

    struct Case {
        const char* what;
        Checks checks;
        QStringList elements;
    };
    // Taking FPGA_ and _IO out of FPGA_D0_IO and FPGA_D1_IO leaves D0 and D1, which the bus joins
    // as D[0..1]. The expected strings for connectors end in a colon because a connector has no
    // direction.
    const std::vector<Case> cases = {
        {"nothing checked: the names as they stand, the untyped row drawn as nothing",
         {},
         {"pin:FPGA_D0_IO:input", "pin:FPGA_D1_IO:input", "pin:RX_N:output",
          "pin:FPGA_CLK:output"}},
        {"the list edited to \"FPGA_\" and \"_IO\", with the bus",
         {.bus = true, .deleteSubStrings = true, .deletionList = QStringLiteral("FPGA_\n_IO")},
         {"pin:D[0..1]:input", "pin:RX_N:output", "pin:CLK:output"}},
        {"the list's single default line",
         {.deleteSubStrings = true},
         {"pin:D0_IO:input", "pin:D1_IO:input", "pin:RX_N:output", "pin:CLK:output"}},
        {"an emptied list removes nothing",
         {.deleteSubStrings = true, .deletionList = QString()},
         {"pin:FPGA_D0_IO:input", "pin:FPGA_D1_IO:input", "pin:RX_N:output",
          "pin:FPGA_CLK:output"}},
        {"the negative half of a differential pair left out",
         {.deleteDifferential = true},
         {"pin:FPGA_D0_IO:input", "pin:FPGA_D1_IO:input", "pin:FPGA_CLK:output"}},
        {"any type: the untyped row becomes an input",
         {.anyTypePin = true},
         {"pin:FPGA_D0_IO:input", "pin:FPGA_D1_IO:input", "pin:RX_N:output", "pin:SPARE:input",
          "pin:FPGA_CLK:output"}},
        {"a connector after every pin",
         {.withConnects = true},
         {"pin:FPGA_D0_IO:input", "connector:FPGA_D0_IO:", "pin:FPGA_D1_IO:input",
          "connector:FPGA_D1_IO:", "pin:RX_N:output", "connector:RX_N:", "pin:FPGA_CLK:output",
          "connector:FPGA_CLK:"}},
        {"the prefix of the edit before every name",
         {.addPinName = true},
         {"pin:U1_FPGA_D0_IO:input", "pin:U1_FPGA_D1_IO:input", "pin:U1_RX_N:output",
          "pin:U1_FPGA_CLK:output"}},
    };
    // The output is not removed between cases. Neighbouring cases expect different elements, so a
    // generation that left the old file in place would still be noticed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetChecks(c.checks);
        const auto boxes = CloseMessageBoxes([] { GenerateFromNetTable(); });
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(ElementsOf(BesideProgram(kNetFile)), c.elements);
        EXPECT_EQ(PreviewBytes(), ReadBytes(BesideProgram(kNetFile)));
    }
}

// The deletion list is edited in its own window, which stays modeless beside the main
// one; the next generation uses the edit, and a new start brings back "FPGA_".
TEST_F(BdfCommands, DeletionListWindowIsModelessAndItsEditCountsAtTheNextGeneration)
{
    FillNetTable({{"FPGA_CLK_IO", "Input"}});
    F_Main->CH_DeletesSubStrings->setChecked(true);
    GenerateFromNetTable();
    EXPECT_EQ(ElementsOf(BesideProgram(kNetFile)), QStringList{"pin:CLK_IO:input"});

    QTest::mouseClick(F_Main->B_DeleteInBDFStrings, Qt::LeftButton);
    EXPECT_TRUE(F_DeltesSubStrings->isVisible());
    EXPECT_FALSE(F_DeltesSubStrings->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    QPlainTextEdit* list = F_DeltesSubStrings->Memo1;
    // Typing goes in at the cursor. From the start of the text the same keys would give an empty
    // line and then "_IOFPGA_".
    list->moveCursor(QTextCursor::End);
    QTest::keyClick(list, Qt::Key_Return);
    QTest::keyClicks(list, QStringLiteral("_IO"));
    ASSERT_EQ(F_DeltesSubStrings->DeletionList(), QStringList({"FPGA_", "_IO"}));
    GenerateFromNetTable();
    EXPECT_EQ(ElementsOf(BesideProgram(kNetFile)), QStringList{"pin:CLK:input"});
    EXPECT_TRUE(F_DeltesSubStrings->isVisible()) << "the generation leaves the list open";

    // The edit is not kept over a restart. The window is reached again through its global, because
    // the list pointer above belongs to the earlier run.
    Quit();
    Start();
    EXPECT_EQ(F_DeltesSubStrings->DeletionList(), QStringList{"FPGA_"});
}

// The pin blocks are stretched by the name's width in the preview window's font, read at
// the click: the input pin's wire point lies at half the width plus 168.
TEST_F(BdfCommands, NamesAreMeasuredInThePreviewWindowsFont)
{
    const QFont font = F_BDF_File->font();
    EXPECT_EQ(font.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(font.pixelSize(), 11);

    const QString name = QStringLiteral("MEASURED_SIGNAL_NAME");
    FillQsfTable({{"PIN_A1", "MEASURED_SIGNAL_NAME", "Input"}});
    // The table has one pin, so the first such line is that pin's wire point. Without one the
    // result is empty and matches no expectation.
    const auto wirePoint = [] {
        for (const QString& line : LoadLines(BesideProgram(kQsfFile)).lines)
            if (line.startsWith(QStringLiteral("\t(pt ")))
                return line;
        return QString();
    };
    // The half is an integer division: a name 125 pixels wide gives 62, and the line starts with a
    // tab and "(pt 230 8) ", trailing space included.
    const auto expected = [&name](const QFont& measured) {
        const int halfWidth = QFontMetrics(measured).horizontalAdvance(name) / 2;
        return QStringLiteral("\t(pt %1 8) ").arg(halfWidth + 168);
    };

    ClickButton5();
    // Kept now, because the next click overwrites the file it was read from.
    const QString atDesignedSize = wirePoint();
    EXPECT_EQ(atDesignedSize, expected(font));

    QFont larger = font;
    larger.setPixelSize(33);
    F_BDF_File->setFont(larger);
    ClickButton5();
    EXPECT_EQ(wirePoint(), expected(larger));
    // Makes sure the two sizes give different numbers; otherwise a width measured once and reused
    // would pass too.
    EXPECT_NE(wirePoint(), atDesignedSize);
}

// A failed generation shows its text, and neither the file nor the preview changes.
TEST_F(BdfCommands, FailedGenerationShowsItsErrorAndChangesNothing)
{
    // This row is valid by itself, so the button can fail only because of the folder standing in
    // its file's place.
    FillQsfTable({{"PIN_A1", "CLK", "Input"}});
    FillNetTable({{"D1", "Input"}, {"D99999999999", "Input"}});
    // The bus makes the digits after the D count as a number, and 99999999999 is beyond the 32-bit
    // limit of 2147483647.
    F_Main->CH_Bus->setChecked(true);
    const QByteArray earlierNetFile = "earlier\r\n";
    WriteBytes(BesideProgram(kNetFile), earlierNetFile);
    ASSERT_TRUE(QDir().mkpath(BesideProgram(kQsfFile))) << "a folder stands in the file's way";

    struct Case {
        const char* what;
        std::function<void()> start;
        QString errorStart;
    };
    const std::vector<Case> cases = {
        {"the file cannot be created", [] { ClickButton5(); },
         QStringLiteral("Cannot create file \"") + BesideProgram(kQsfFile)
             + QStringLiteral("\". ")},
        {"a bus number beyond 32 bits", [] { GenerateFromNetTable(); },
         QStringLiteral("'99999999999' is not a valid integer value")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        F_BDF_File->hide();
        F_BDF_File->ME_BDF_text->setPlainText(QStringLiteral("previous document\n"));

        const auto boxes = CloseMessageBoxes(c.start);

        ASSERT_EQ(boxes.size(), 1u);
        // Only the beginning is compared; the text that follows the file name is left open.
        EXPECT_TRUE(boxes.front().text.startsWith(c.errorStart))
            << boxes.front().text.toStdString();
        EXPECT_EQ(F_BDF_File->ME_BDF_text->toPlainText(), QStringLiteral("previous document\n"));
        EXPECT_FALSE(F_BDF_File->isVisible());
        // Checked in both cases: the button must not touch the other command's file, and the bus
        // error must come before the old net file is overwritten.
        EXPECT_EQ(ReadBytes(BesideProgram(kNetFile)), earlierNetFile);
        EXPECT_TRUE(QFileInfo(BesideProgram(kQsfFile)).isDir());
    }
}

// "Сохранить как..." writes the memo as it stands, in the 8-bit code page with CR LF after
// every line, under the name exactly as chosen, replacing a file already there.
TEST_F(BdfCommands, SaveAsWritesThePreviewsCurrentText)
{
    const QString existing = ScratchPath(QStringLiteral("existing.bdf"));
    // Longer than the 10 bytes that replace it, so a file written over without being cut short
    // would show leftover x's.
    WriteBytes(existing, QByteArray(300, 'x'));
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QString chosen;
        // A function and not a value, because the generated file exists only once arrange has run.
        std::function<QByteArray()> bytes;
    };
    // The order matters: the first case needs a memo that nothing has filled yet. In the edited
    // text the space before the line end and the blank line are kept, the four Cyrillic letters
    // take one byte each, and "last" gains a line end it did not have. A text already ending in a
    // newline gets no second one.
    const std::vector<Case> cases = {
        {"before any generation: an empty file", [] {}, ScratchPath(QStringLiteral("empty.bdf")),
         [] { return QByteArray(); }},
        {"a generated document: the generated file's bytes", [] { ClickButton5(); },
         ScratchPath(QStringLiteral("copy.bdf")),
         [] { return ReadBytes(BesideProgram(kQsfFile)); }},
        {"the user's edits, no extension added",
         [] { F_BDF_File->ME_BDF_text->setPlainText(QStringLiteral("(header)\n\tТест \n\nlast")); },
         ScratchPath(QStringLiteral("edited")),
         [] { return QByteArray("(header)\r\n\t\xD2\xE5\xF1\xF2 \r\n\r\nlast\r\n"); }},
        {"an existing file replaced, another extension kept",
         [] { F_BDF_File->ME_BDF_text->setPlainText(QStringLiteral("one line\n")); }, existing,
         [] { return QByteArray("one line\r\n"); }},
    };
    FillQsfTable({{"PIN_A1", "CLK", "Input"}, {"PIN_B2", "SDA", "Bidir"}});
    // Shown by hand, because the first case generates nothing and the right click needs a visible
    // memo.
    F_BDF_File->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Taken after arrange, so the later comparison shows that saving itself leaves the memo
        // alone.
        const QString before = F_BDF_File->ME_BDF_text->toPlainText();
        AnswerSaveDialog(c.chosen);

        const auto boxes = CloseMessageBoxes([] { SaveAsFromPreview(); });

        EXPECT_TRUE(boxes.empty());
        ASSERT_FALSE(m_requests.empty());
        EXPECT_EQ(m_requests.back().objectName, QStringLiteral("SaveDialog1"));
        EXPECT_EQ(m_requests.back().startFolder, TF_Main::ExecutableFolder());
        EXPECT_EQ(m_requests.back().filterText, QString());
        ASSERT_TRUE(QFile::exists(c.chosen));
        EXPECT_EQ(ReadBytes(c.chosen), c.bytes());
        EXPECT_EQ(F_BDF_File->ME_BDF_text->toPlainText(), before);
        // Only the end is compared, as the log also holds the lines of earlier commands.
        EXPECT_TRUE(F_Main->Memo1->toPlainText().endsWith(QStringLiteral("Записан файл: ")
                                                          + QDir::toNativeSeparators(c.chosen)))
            << "the main window's log names the file in full";
    }
    // The name "edited" was chosen without an extension, so a file with one would mean that the
    // program had added it.
    EXPECT_FALSE(QFile::exists(ScratchPath(QStringLiteral("edited.bdf"))));
}

// A cancelled dialog writes nothing; a file that cannot be created shows the error and
// the memo keeps its text.
TEST_F(BdfCommands, SaveAsCancelledOrFailingWritesNothing)
{
    F_BDF_File->show();
    F_BDF_File->ME_BDF_text->setPlainText(QStringLiteral("kept text"));

    AnswerSaveDialog(QString());
    auto boxes = CloseMessageBoxes([] { SaveAsFromPreview(); });
    EXPECT_TRUE(boxes.empty());
    // Shows that the dialog did open and was cancelled, and that the empty folder below is not due
    // to a click that missed.
    EXPECT_EQ(m_requests.size(), 1u);
    // An empty name stands for the scratch folder itself, which must still contain nothing.
    EXPECT_TRUE(QDir(ScratchPath(QString())).isEmpty());

    // The folder "missing" is never made, so creating a file in it fails.
    const QString unreachable = ScratchPath(QStringLiteral("missing/out.bdf"));
    AnswerSaveDialog(unreachable);
    boxes = CloseMessageBoxes([] { SaveAsFromPreview(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes.front().text.startsWith(QStringLiteral("Cannot create file \"") + unreachable
                                              + QStringLiteral("\". ")))
        << boxes.front().text.toStdString();
    EXPECT_FALSE(QFile::exists(unreachable));
    EXPECT_EQ(F_BDF_File->ME_BDF_text->toPlainText(), QStringLiteral("kept text"));
}

} // namespace
} // namespace pinsync::test
