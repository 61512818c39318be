/*
 * Drives the main window through its options.ini: which entries closing writes and in what order,
 * what the next start restores, and what happens when the file is damaged or cannot be written.
 * Each test starts the window, changes it through its controls or prepares the file's bytes by
 * hand, and then compares either the bytes written on close or the state of the controls after a
 * start. The file on disk is the only link between one start and the next, so it has to be
 * prepared before Start and read after the window has closed.
 */
#include "PinTableView.h"
#include "UF_Main.h"
#include "WindowTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QTest>

#include "core/TextFile.h"

namespace pinsync::test {
namespace {

class Options : public WindowTest {
protected:
    void TearDown() override
    {
        // rmdir removes only an empty directory, so an ordinary options file is left alone here.
        // The directory that the unwritable-file test creates at this path has to go, or later
        // tests would find it in place of their file.
        QDir().rmdir(TF_Main::OptionsPath());
        // Choosing a file moves the process's current directory, so it goes back to where the
        // fixture found it before the base class tears down.
        QDir::setCurrent(m_startFolder);
        WindowTest::TearDown();
    }

    // Answers one file dialog with the given path and filter entry, as if the user had picked them
    // after pressing the button.
    static void Choose(QPushButton* button, const QString& path, int filterEntry)
    {
        // The hook holds path and filterEntry by reference. That works because the click is
        // handled before Choose returns and the hook is cleared right after it; left installed, it
        // would refer to arguments that no longer exist.
        SetOpenFileHook([&](QWidget*, const FileDialogRequest&) {
            return std::optional<FileChoice>(FileChoice{path, filterEntry});
        });
        QTest::mouseClick(button, Qt::LeftButton);
        SetOpenFileHook({});
    }

    static QStringList Items(const QComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        return items;
    }

    // Finds a check box by its object name, so the tests can walk a list of names. The name has to
    // exist in the window, because callers use the result without testing it for null.
    static QCheckBox* Check(const char* name)
    {
        return F_Main->findChild<QCheckBox*>(QString::fromLatin1(name));
    }

    // Taken when the fixture is constructed, before any step of the test can change the directory.
    QString m_startFolder = QDir::currentPath();
};

// The order in which the check box sections are expected in a freshly written file. The restart
// test walks the same list, so a box added to the window belongs here to be covered by both.
const char* const kCheckBoxOrder[] = {
    "CH_BezPovtoreniy",    "CH_Bus",           "CH_DeletesSubStrings", "CH_Equal_DesName",
    "CH_DelDiffinBDF",     "CH_WithConnects",  "CH_AnyTypePin",        "CH_DeleteSubStringWhenLoad",
    "CH_NetFind",          "CH_QSF_Find",      "CH_AddPinName",        "CH_Delete_Skobki",
    "CH_RenameEverywhere", "CH_StripSheetPath"};

// The example of a file written after one netlist and one QSF file were chosen: sections
// in the order their entries were first written, one line per entry, CR LF.
TEST_F(Options, AFreshFileIsWrittenOnCloseInTheDescribedOrder)
{
    const QString net = Scratch(QStringLiteral("netlist/tango_clk_led_prefix.net"), "board.NET");
    const QString qsf = Scratch(QStringLiteral("qsf/two_locations_crlf.qsf"), "top.qsf");
    Start();
    Choose(F_Main->B_PathNetList, net, 1);
    Choose(F_Main->B_PathQSF, qsf, 1);
    F_Main->LE_DesNameFpga->setText(QStringLiteral("U1"));
    // At a first start the two tables share their height.
    const int panel4Height = F_Main->Panel4->height();
    // A start with a file that lacks the splitter entry is expected to give exactly 100 further
    // down. A larger height therefore shows that a first start, without a file, takes another way.
    // The real value depends on the layout, so it is measured and not written as a constant.
    EXPECT_GT(panel4Height, 100);
    Quit();

    // The space before the equals sign in the Panel4 entry is part of what is written. Key -1
    // holds the netlist box's own text, while keys 0 and up hold its list; the QSF box is written
    // without a -1 entry.
    QStringList expected = {"[F_Main]",
                            "F_Main->Top=200",
                            "F_Main->Left=200",
                            "F_Main->Width=800",
                            "F_Main->Height=600",
                            "Panel4->Height =" + QString::number(panel4Height),
                            "[CB_PathQSF]",
                            "CountItems=1",
                            "ItemIndex=0",
                            "0=" + qsf,
                            "[CB_PathNetList]",
                            "CountItems=1",
                            "ItemIndex=0",
                            "-1=" + net,
                            "0=" + net,
                            "[LE_DesNameFpga]",
                            "Text=U1",
                            "[LE_AddPinName]",
                            "Text=",
                            "[CH_BezPovtoreniy]",
                            "Text=1"};
    for (const char* check : kCheckBoxOrder) {
        // This box is the only one checked by default, and its section already stands in the list
        // above with Text=1. The others follow with Text=0.
        if (QByteArray(check) == "CH_BezPovtoreniy")
            continue;
        expected.append(u'[' + QString::fromLatin1(check) + u']');
        expected.append(QStringLiteral("Text=0"));
    }
    // The pin report's box, added after the described entries.
    expected += {"[CB_PathPinReport]", "CountItems=0", "ItemIndex=-1", "-1="};
    // Then the language, Russian unless chosen otherwise.
    expected += {"[CB_Language]", "Text=ru"};
    // Compared as a whole, so a changed order, an extra section or a missing CR LF after the last
    // line fails the test.
    EXPECT_EQ(QString::fromUtf8(ReadBytes(TF_Main::OptionsPath())),
              expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// What the user left is there again at the next start; restoring loads nothing.
TEST_F(Options, ARestartRestoresWhatTheUserLeft)
{
    const QString netChosen =
        Scratch(QStringLiteral("netlist/tango_clk_led_prefix.net"), "chosen.net");
    const QString typed = ScratchPath(QStringLiteral("typed/not there.net"));
    const QString qsfFirst = Scratch(QStringLiteral("qsf/two_locations_crlf.qsf"), "first.qsf");
    // Only a path, with no file behind it: filter entry 4, used for it below, lists a choice
    // without reading it. The Cyrillic name also has to survive being written and read back.
    const QString qsfSecond = ScratchPath(QStringLiteral("второй.qsf"));
    Start();
    Choose(F_Main->B_PathNetList, netChosen, 1);
    F_Main->CB_PathNetList->lineEdit()->clear();
    // Typing leaves a text that matches no list item, so it can come back only through the box's
    // separate text entry and not through an item index.
    QTest::keyClicks(F_Main->CB_PathNetList->lineEdit(), typed);
    Choose(F_Main->B_PathQSF, qsfFirst, 4);
    Choose(F_Main->B_PathQSF, qsfSecond, 4);
    F_Main->CB_PathQSF->setFocus();
    QTest::keyClick(F_Main->CB_PathQSF, Qt::Key_Down); // the first one, chosen from the list
    ASSERT_EQ(F_Main->CB_PathQSF->currentText(), qsfFirst);
    F_Main->LE_DesNameFpga->setText(QStringLiteral("DD1"));
    // The outer spaces and the inner equals sign check that a value is split from its key at the
    // first equals sign and is not trimmed.
    F_Main->LE_AddPinName->setText(QStringLiteral(" pre=fix "));
    F_Main->LE_SignalName->setText(QStringLiteral("not kept"));
    const QStringList toggled = {"CH_BezPovtoreniy", "CH_Bus",           "CH_AnyTypePin",
                                 "CH_QSF_Find",      "CH_Delete_Skobki", "CH_RenameEverywhere",
                                 "CH_StripSheetPath"};
    for (const QString& name : toggled)
        Check(name.toLatin1().constData())->toggle();
    F_Main->move(60, 40);
    F_Main->resize(760, 590);
    // The new window size has to reach the layout before the splitter is divided, or a later
    // layout pass would change the heights again.
    QApplication::processEvents();
    F_Main->Splitter2->setSizes({150, 130});
    QApplication::processEvents();
    const int panel4Height = F_Main->Panel4->height();
    // QSplitter treats the sizes as proportions when their sum does not fit its height. The test
    // stops here if the 130 did not come through exactly, since the later comparison would then
    // say little.
    ASSERT_EQ(panel4Height, 130);
    Quit();

    // The restored netlist path names a file that does not exist. An attempt to load it would show
    // up as a message box here or as rows in the tables checked below.
    const auto boxes = CloseMessageBoxes([this] { Start(); });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(F_Main->pos(), QPoint(60, 40));
    EXPECT_EQ(F_Main->size(), QSize(760, 590));
    EXPECT_EQ(F_Main->Panel4->height(), panel4Height);
    EXPECT_EQ(Items(F_Main->CB_PathNetList), QStringList{netChosen});
    EXPECT_EQ(F_Main->CB_PathNetList->currentText(), typed)
        << "the typed path comes back when no item was selected";
    // The first one, read when chosen from the list, went to the top again.
    EXPECT_EQ(Items(F_Main->CB_PathQSF), QStringList({qsfFirst, qsfSecond}));
    EXPECT_EQ(F_Main->CB_PathQSF->currentIndex(), 0);
    EXPECT_EQ(F_Main->CB_PathQSF->currentText(), qsfFirst);
    EXPECT_EQ(F_Main->LE_DesNameFpga->text(), QStringLiteral("DD1"));
    EXPECT_EQ(F_Main->LE_AddPinName->text(), QStringLiteral(" pre=fix "));
    EXPECT_EQ(F_Main->LE_SignalName->text(), QString());
    for (const char* name : kCheckBoxOrder) {
        const bool byDefault = QByteArray(name) == "CH_BezPovtoreniy";
        // A toggled box must be the opposite of its default. CH_BezPovtoreniy: true != true gives
        // unchecked. CH_Bus: false != true gives checked. CH_NetFind was not toggled: false !=
        // false gives unchecked.
        EXPECT_EQ(Check(name)->isChecked(), byDefault != toggled.contains(QLatin1String(name)))
            << name;
    }
    // Two rows are an empty table: the header row and one blank row.
    EXPECT_EQ(F_Main->SG_Pins->model()->rowCount(), 2) << "restoring a path loads nothing";
    EXPECT_EQ(F_Main->SG_QSF_Pins->model()->rowCount(), 2);
    EXPECT_EQ(F_Main->Memo1->toPlainText(), QString());
}

// A damaged or foreign options.ini gives defaults where it fails, silently.
TEST_F(Options, ADamagedFileGivesTheDefaultsWithoutAMessage)
{
    // Holds the values expected when nothing usable is read. A case changes only the fields its
    // file affects, so every case also checks that the remaining controls keep their defaults.
    struct State {
        QPoint pos = {200, 200};
        QSize size = {800, 600};
        bool bus = false;
        bool withoutRepeats = true;
        QStringList qsfItems;
        QString qsfText;
        QStringList netItems;
        QString netText;
        QString designator;
        int panel4Height = 100;
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        // Called after Start, so it may measure the window that the case has just created.
        std::function<void(State&)> expect; // what differs from the defaults
    };
    QByteArray junk;
    // Gives the same bytes on every run. The factor is odd, so each run of 256 steps passes
    // through every byte value once, zero and line ends included.
    for (int i = 0; i < 4096; ++i)
        junk.append(static_cast<char>((i * 7919 + 13) % 256));
    // Adds fragments that nearly look like an options file: a section header without its bracket,
    // an empty key and an empty section name.
    junk.insert(100, "\n[F_Main\n=\n[]\n==\n");
    // A place the screen cannot hold is moved, then shrunk, until the whole window, frame
    // included, lies on the screen's free area.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Evaluated when a case's expectation runs and not here, because the frame can only be
    // measured once the window exists.
    const auto frame = [] { return F_Main->frameGeometry().size() - F_Main->size(); };
    const auto defaults = [](State&) {};
    // Each file is read by a fresh start, so no case builds on the one before it. The UTF-16 bytes
    // contain zeros, so their length of 50 is given explicitly; without it QByteArray would end at
    // the first zero.
    const std::vector<Case> cases = {
        {"binary junk", junk, defaults},
        {"abc for a number, 2 for a check box",
         "[F_Main]\nF_Main->Width=abc\nF_Main->Height=0x200\n[CH_Bus]\nText=2\n"
         "[CH_BezPovtoreniy]\nText=no\n",
         [](State& s) {
             // The width "abc" is no number and falls back to 800, while 0x200 is read as
             // hexadecimal 512. For a check box, 2 counts as checked, and "no" leaves the default,
             // so CH_BezPovtoreniy stays checked.
             s.size = {800, 512};
             s.bus = true;
         }},
        {"a size of nothing", "[F_Main]\nF_Main->Width=0\nF_Main->Height=-40\n", defaults},
        {"a place on no screen: on the primary's nearest side",
         "[F_Main]\nF_Main->Left=5000\nF_Main->Top=-4000\n",
         [&](State& s) {
             // QRect::right() is the last column inside the rectangle, hence the + 1. On a screen
             // covering 0 to 1919 with a frame 10 wide, the left edge becomes 1920 - 800 - 10 =
             // 1110. The negative top is moved to the upper edge in the same way.
             s.pos = {screen.right() + 1 - 800 - frame().width(), screen.top()};
         }},
        {"numbers at the ends of the integer range",
         "[F_Main]\nF_Main->Left=2147483647\nF_Main->Top=-2147483648\n"
         "F_Main->Width=2147483647\nF_Main->Height=0x7FFFFFFF\n",
         [&](State& s) {
             // Adding a position and a size from the ends of the range would overflow an int. The
             // expected result is still an ordinary one: the window fills the free area, less its
             // frame.
             s.pos = screen.topLeft();
             s.size = screen.size() - frame();
         }},
        {"wider than the desktop", "[F_Main]\nF_Main->Width=40000\nF_Main->Height=600\n",
         [&](State& s) {
             // Only the horizontal direction is corrected; the top keeps its default 200 and the
             // height its 600.
             s.pos = {screen.left(), 200};
             s.size = {screen.width() - frame().width(), 600};
         }},
        {"a huge count reads no more than the section holds",
         "[CB_PathQSF]\nCountItems=2147483647\nItemIndex=1\n0=a.qsf\n1=b.qsf\n",
         [](State& s) {
             // The section has four lines, so four items are read despite the huge count. Keys 2
             // and 3 do not exist and give empty items, and index 1 still selects b.qsf.
             s.qsfItems = QStringList({"a.qsf", "b.qsf", "", ""});
             s.qsfText = QStringLiteral("b.qsf");
         }},
        {"a negative count", "[CB_PathQSF]\nCountItems=-3\n0=a.qsf\n", defaults},
        {"an index past the items leaves the box empty",
         "[CB_PathQSF]\nCountItems=1\nItemIndex=1\n0=a.qsf\n"
         "[CB_PathNetList]\nCountItems=1\nItemIndex=9\n-1=typed.net\n0=a.net\n",
         [](State& s) {
             // The netlist box stays empty too, although its section has a -1 text: that text is
             // used for index -1 and not for an index that is out of range.
             s.qsfItems = QStringList({"a.qsf"});
             s.netItems = QStringList({"a.net"});
         }},
        {"index -1 keeps the netlist box's own text",
         "[CB_PathNetList]\nCountItems=2\nItemIndex=-1\n-1=typed.net\n0=a.net\n1=b.net\n",
         [](State& s) {
             s.netItems = QStringList({"a.net", "b.net"});
             s.netText = QStringLiteral("typed.net");
         }},
        {"a selected item replaces that text",
         "[cb_pathnetlist]\ncountitems=2\nitemindex=1\n-1=typed.net\n0=a.net\n1=b.net\n",
         [](State& s) {
             // Section and key names are in lower case here, so they have to be matched without
             // regard to case.
             s.netItems = QStringList({"a.net", "b.net"});
             s.netText = QStringLiteral("b.net");
         }},
        {"a file of the earlier program, in the 8-bit code page",
         "[LE_DesNameFpga]\r\nText=\xC4\xC4\x31\r\n[F_Main]\r\nPanel4->Height=150\r\n",
         [](State& s) {
             // The two C4 bytes are not valid UTF-8, so the text has to be read in the code page.
             // The Panel4 key has no space before its equals sign here and is still accepted,
             // although saving writes one.
             s.designator = QStringLiteral("ДД1");
             s.panel4Height = 150;
         }},
        {"UTF-16 with its mark",
         QByteArray("\xFF\xFE[\0L\0E\0_\0D\0e\0s\0N\0a\0m\0e\0F\0p\0g\0a\0]"
                    "\0\n\0T\0e\0x\0t\0=\0\x14\x04\x31\0",
                    50),
         [](State& s) { s.designator = QStringLiteral("Д1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(TF_Main::OptionsPath(), c.bytes);
        const auto boxes = CloseMessageBoxes([this] { Start(); });
        EXPECT_TRUE(boxes.empty());
        State e;
        c.expect(e);
        EXPECT_EQ(F_Main->pos(), e.pos);
        EXPECT_EQ(F_Main->size(), e.size);
        EXPECT_EQ(F_Main->CH_Bus->isChecked(), e.bus);
        EXPECT_EQ(F_Main->CH_BezPovtoreniy->isChecked(), e.withoutRepeats);
        EXPECT_EQ(Items(F_Main->CB_PathQSF), e.qsfItems);
        EXPECT_EQ(F_Main->CB_PathQSF->currentText(), e.qsfText);
        EXPECT_EQ(Items(F_Main->CB_PathNetList), e.netItems);
        EXPECT_EQ(F_Main->CB_PathNetList->currentText(), e.netText);
        EXPECT_EQ(F_Main->LE_DesNameFpga->text(), e.designator);
        EXPECT_EQ(F_Main->Panel4->height(), e.panel4Height);
        // The next case needs a window that has not yet read any options, so the forms are
        // destroyed and not merely closed.
        destroyForms();
    }
}

// options.ini that cannot be written: the error is shown, and the window closes anyway.
TEST_F(Options, AnUnwritableFileIsReportedAndTheWindowStillCloses)
{
    // A directory standing where the file belongs makes writing fail whatever rights the user has.
    // TearDown removes it.
    ASSERT_TRUE(QDir().mkdir(TF_Main::OptionsPath()));
    Start();
    // Closes the window directly, inside CloseMessageBoxes, because the box appears while the
    // close is being handled.
    const auto boxes = CloseMessageBoxes([] { F_Main->close(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Unable to write to ") + TF_Main::OptionsPath());
    EXPECT_EQ(boxes[0].title, QStringLiteral("PinSync"));
    EXPECT_FALSE(F_Main->isVisible());
}

// Entries the program does not write stay in the file; its own are replaced in place.
TEST_F(Options, SavingKeepsForeignLinesAndReplacesItsOwn)
{
    WriteBytes(TF_Main::OptionsPath(),
               "; kept\r\n[Other]\r\nkey=value\r\n[F_Main]\r\nF_Main->Top=50\r\nExtra=1\r\n");
    Start();
    Quit();
    const QStringList lines = SplitLines(QString::fromUtf8(ReadBytes(TF_Main::OptionsPath())));
    ASSERT_GE(lines.size(), 10);
    // The existing Top entry keeps its place and its value 50, which the window took over at the
    // start. The entries missing from the section are added at its end, after the foreign Extra
    // line.
    EXPECT_EQ(lines.mid(0, 10),
              QStringList({"; kept", "[Other]", "key=value", "[F_Main]", "F_Main->Top=50",
                           "Extra=1", "F_Main->Left=200", "F_Main->Width=800", "F_Main->Height=600",
                           "Panel4->Height =100"}));
    EXPECT_EQ(lines.count(QStringLiteral("[F_Main]")), 1);
}

} // namespace
} // namespace pinsync::test
