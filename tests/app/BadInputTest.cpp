// What the window does with input that is not what it expects: paths that are no regular
// files, a command that runs out of memory, texts too long for a message box, a table file
// with a stray quote, and path histories that would grow without end.
#include "PinTableView.h"
#include "UF_Main.h"
#include "WindowSupport.h"
#include "WindowTestSupport.h"

#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "core/UserError.h"
#include "formats/tlb/TableFile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>
#include <new>
#include <stdexcept>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace pinsync::test {
namespace {

class BadInput : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Start();
    }

    // The file dialogs answer with path.
    static void AnswerDialogs(const QString& path)
    {
        SetOpenFileHook([path](QWidget*, const FileDialogRequest&) {
            return std::optional<FileChoice>(FileChoice{path, 1});
        });
    }

    static QStringList Log() { return SplitLines(F_Main->Memo1->toPlainText()); }

    static QStringList Items(const QComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        return items;
    }

    static std::vector<QStringList> Rows(const PinTable& table)
    {
        std::vector<QStringList> rows;
        for (int row = 0; row < table.RowCount(); ++row)
            rows.push_back(TableRow(table, row));
        return rows;
    }
};

#ifdef Q_OS_UNIX
// The resident memory of the process in KiB, from the kernel's account of it.
qint64 ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// A named pipe, /dev/zero (under a name with the QSF extension, so that the Load button's
// choice by extension reads it too) and a folder: in both path boxes, typed or loaded, and
// in the popup menu's Load, each is refused with its reason at once; nothing waits for a
// writer and nothing reads a device without end.
TEST_F(BadInput, PathsThatAreNoRegularFilesAreRefusedAtOnce)
{
    const QString fifo = ScratchPath(QStringLiteral("pipe.qsf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = ScratchPath(QStringLiteral("zero.qsf"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString folder = ScratchPath(QStringLiteral("folder.qsf"));
    ASSERT_TRUE(QDir().mkdir(folder));
    struct Case {
        QString path;
        QString reason;
    };
    const std::vector<Case> cases = {
        {fifo, "It is a named pipe (FIFO), not a regular file."},
        {zero, "It is a character device, not a regular file."},
        {"/dev/zero", "It is a character device, not a regular file."},
        {folder, "It is a folder, not a file."},
    };
    struct Box {
        QComboBox* box;
        QPushButton* load;
    };
    const Box boxes[] = {{F_Main->CB_PathNetList, F_Main->B_LoadNetList},
                         {F_Main->CB_PathQSF, F_Main->L_Load_QSFFille}};
    const qint64 residentBefore = ResidentKiB();
    for (const Case& c : cases) {
        const QString error = QStringLiteral("Cannot open file \"%1\". %2").arg(c.path, c.reason);
        for (const Box& b : boxes) {
            SCOPED_TRACE(b.box->objectName().toStdString() + " " + c.path.toStdString());
            // Typed: the error goes to the log, no box interrupts the typing.
            b.box->lineEdit()->clear();
            const auto typed =
                CloseMessageBoxes([&] { QTest::keyClicks(b.box->lineEdit(), c.path); });
            EXPECT_TRUE(typed.empty());
            EXPECT_EQ(Log().constLast(), error);
            EXPECT_TRUE(Items(b.box).isEmpty()) << "a refused path joins no history";

            // The Load button: the error in a box (after the backup's, for a QSF file).
            if (b.load == F_Main->L_Load_QSFFille && !c.path.endsWith(QStringLiteral(".qsf")))
                continue; // that button reads only what its extension names
            const auto loaded =
                CloseMessageBoxes([&] { QTest::mouseClick(b.load, Qt::LeftButton); });
            ASSERT_FALSE(loaded.empty());
            EXPECT_EQ(loaded.back().text, error);
        }
        SCOPED_TRACE("popup menu Load " + c.path.toStdString());
        AnswerDialogs(c.path);
        const auto loaded = CloseMessageBoxes([] { F_Main->IM_LoadTablesClick(); });
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(loaded[0].text, error);
    }
    const qint64 residentAfter = ResidentKiB();
    if (residentBefore > 0 && residentAfter > 0) {
        EXPECT_LT(residentAfter - residentBefore, 64 * 1024) << "KiB grown";
    }
}
#endif

// Out of memory, a command reports it in words and leaves both tables as they were.
TEST_F(BadInput, ACommandOutOfMemoryLeavesTheTablesAsTheyWere)
{
    AnswerDialogs(Scratch(QStringLiteral("tlb/qsf_table_two_rows.tlb")));
    F_Main->SetPopupTable(TF_Main::PopupTarget::QsfTable);
    F_Main->IM_LoadTablesClick();
    const std::vector<QStringList> netBefore = Rows(F_Main->NetTable());
    const std::vector<QStringList> qsfBefore = Rows(F_Main->QsfTable());
    ASSERT_EQ(qsfBefore.size(), 5u);

    const std::vector<std::function<void()>> failures = {
        [] { throw std::bad_alloc(); },
        [] { throw std::length_error("vector::reserve"); },
    };
    for (const auto& fail : failures) {
        const auto boxes = CloseMessageBoxes([&] {
            F_Main->RunCommand([&] {
                F_Main->QsfTable().ClearGrid();
                F_Main->NetTable().AppendRecord({"x", "y"});
                fail();
            });
        });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, kOutOfMemoryText);
        EXPECT_EQ(Rows(F_Main->NetTable()), netBefore);
        EXPECT_EQ(Rows(F_Main->QsfTable()), qsfBefore);
        EXPECT_EQ(F_Main->SG_QSF_Pins->model()->rowCount(), 5) << "the view shows them again";
    }
}

// An error the program did not foresee: the box names it (never an empty box), and the
// tables are as they were before the command.
TEST_F(BadInput, AnUnexpectedErrorIsNamedAndLeavesTheTablesAsTheyWere)
{
    AnswerDialogs(Scratch(QStringLiteral("tlb/qsf_table_two_rows.tlb")));
    F_Main->SetPopupTable(TF_Main::PopupTarget::QsfTable);
    F_Main->IM_LoadTablesClick();
    const std::vector<QStringList> netBefore = Rows(F_Main->NetTable());
    const std::vector<QStringList> qsfBefore = Rows(F_Main->QsfTable());
    ASSERT_EQ(qsfBefore.size(), 5u);

    // An exception whose what() tells nothing.
    struct Silent : std::exception {
        const char* what() const noexcept override { return " "; }
    };
    const QString unexpected = QStringLiteral("Непредвиденная ошибка прервала команду.");
    const std::vector<std::pair<std::function<void()>, QString>> failures = {
        {[] { throw std::runtime_error("stoi"); },
         QStringLiteral("Непредвиденная ошибка прервала команду: stoi")},
        {[] { throw Silent(); }, unexpected},
        {[] { throw 42; }, unexpected},
    };
    for (const auto& failure : failures) {
        // Named copies: clang 14's lambdas cannot capture a structured binding.
        const std::function<void()>& fail = failure.first;
        const QString& text = failure.second;
        SCOPED_TRACE(text.toStdString());
        F_Main->Memo1->clear();
        const auto boxes = CloseMessageBoxes([&] {
            F_Main->RunCommand([&] {
                F_Main->QsfTable().ClearGrid();
                F_Main->NetTable().AppendRecord({"x", "y"});
                fail();
            });
        });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, text);
        EXPECT_EQ(Rows(F_Main->NetTable()), netBefore);
        EXPECT_EQ(Rows(F_Main->QsfTable()), qsfBefore);
        EXPECT_EQ(F_Main->SG_QSF_Pins->model()->rowCount(), 5) << "the view shows them again";
        // While a path is typed the same text goes to the log.
        F_Main->RunCommand([&] { fail(); }, TF_Main::ErrorReport::Log);
        EXPECT_EQ(F_Main->Memo1->toPlainText(), text);
    }
}

TEST(MessageBoxText, LongTextsAreCutWithAnEllipsis)
{
    const QString limit(kMessageBoxTextLimit, u'a');
    EXPECT_EQ(MessageBoxText(limit), limit);
    const QString cut = MessageBoxText(limit + u'b');
    EXPECT_EQ(cut.size(), kMessageBoxTextLimit);
    EXPECT_EQ(cut, limit.left(kMessageBoxTextLimit - 1) + u'…');
    // A character outside the basic plane at the cut is left out whole.
    const QString astral = QString(kMessageBoxTextLimit - 2, u'a') + QStringLiteral("😀tail");
    EXPECT_EQ(MessageBoxText(astral), QString(kMessageBoxTextLimit - 2, u'a') + u'…');
}

// A table file whose first line is a million characters: the box shows the start of the
// text, the log holds all of it.
TEST_F(BadInput, AMillionCharacterLineMakesAShortBoxAndAWholeLogLine)
{
    const QString path = ScratchPath(QStringLiteral("long.tlb"));
    const QByteArray longLine(1'000'000, 'x');
    WriteBytes(path, longLine + "\r\n1,A1\r\n");
    AnswerDialogs(path);
    const auto boxes = CloseMessageBoxes([] { F_Main->IM_LoadTablesClick(); });
    ASSERT_EQ(boxes.size(), 1u);
    const QString error = UserError::NotValidInteger(QString::fromLatin1(longLine)).text();
    EXPECT_EQ(boxes[0].text, MessageBoxText(error));
    EXPECT_LE(boxes[0].text.size(), kMessageBoxTextLimit);
    // The log shows it in pieces of a thousand characters, every character there.
    const QStringList log = Log();
    EXPECT_EQ(log.join(QString()), QStringLiteral("long.tlb:1: ") + error);
    EXPECT_EQ(log.size(), (error.size() + 12 + 999) / 1000);
}

// A message that knows no line is logged whole only when the box had to cut it.
TEST_F(BadInput, ALongMessageWithoutAPlaceIsLoggedWhole)
{
    const QString shortText = QStringLiteral("short");
    const QString longText = QString(kMessageBoxTextLimit + 1, u'z');
    for (const QString& text : {shortText, longText}) {
        const auto boxes =
            CloseMessageBoxes([&] { F_Main->RunCommand([&] { throw UserError(text); }); });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, MessageBoxText(text));
    }
    EXPECT_EQ(Log(), QStringList{longText});
}

TEST_F(BadInput, AStrayQuoteInATableFileIsReportedAndEveryRowLoads)
{
    AnswerDialogs(Scratch(QStringLiteral("tlb/stray_quote.tlb")));
    F_Main->SetPopupTable(TF_Main::PopupTarget::QsfTable);
    const auto boxes = CloseMessageBoxes([] { F_Main->IM_LoadTablesClick(); });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(F_Main->SG_QSF_Pins->model()->rowCount(), 200 + 3);
    EXPECT_EQ(Log(), QStringList{QStringLiteral("stray_quote.tlb:3: ") + kQuoteCutWarning});
}

// A saving disk that counts the files it is asked to write.
class CountingDisk {
public:
    CountingDisk()
        : m_previous(SetSaveTargetFactory([this](const QString& path) {
              ++saves;
              return MakeAtomicSaveTarget(path);
          }))
    {
    }
    ~CountingDisk() { SetSaveTargetFactory(std::move(m_previous)); }
    CountingDisk(const CountingDisk&) = delete;
    CountingDisk& operator=(const CountingDisk&) = delete;

    int saves = 0;

private:
    SaveTargetFactory m_previous;
};

// Each history keeps the 20 most recent distinct paths, most recent first; the window
// writes options.ini once when it closes, and a longer history of an earlier version
// comes back as its first 20.
TEST_F(BadInput, PathHistoriesKeepTwentyDistinctPathsMostRecentFirst)
{
    QStringList paths;
    for (int i = 0; i < 25; ++i)
        paths.append(Scratch(QStringLiteral("netlist/tango_clk_led_prefix.net"),
                             QStringLiteral("board%1.net").arg(i)));
    for (const QString& path : paths) {
        AnswerDialogs(path);
        QTest::mouseClick(F_Main->B_PathNetList, Qt::LeftButton);
    }
    AnswerDialogs(paths[10]); // chosen again: moves to the top
    QTest::mouseClick(F_Main->B_PathNetList, Qt::LeftButton);
    // Typed again: the reader adds it, at the top.
    F_Main->CB_PathNetList->lineEdit()->clear();
    QTest::keyClicks(F_Main->CB_PathNetList->lineEdit(), paths[20]);

    QStringList expected = {paths[20], paths[10]};
    for (int i = 24; expected.size() < 20; --i) {
        if (i != 20 && i != 10)
            expected.append(paths[i]);
    }
    EXPECT_EQ(Items(F_Main->CB_PathNetList), expected);
    EXPECT_EQ(F_Main->CB_PathNetList->currentIndex(), 0);
    EXPECT_EQ(F_Main->CB_PathNetList->currentText(), paths[20]);

    {
        const CountingDisk disk;
        Quit();
        EXPECT_EQ(disk.saves, 1) << "one write holds every entry";
    }
    Start();
    EXPECT_EQ(Items(F_Main->CB_PathNetList), expected);
    EXPECT_EQ(F_Main->CB_PathNetList->currentText(), paths[20]);
    destroyForms();

    QByteArray longHistory = "[CB_PathQSF]\r\nCountItems=30\r\nItemIndex=25\r\n";
    for (int i = 0; i < 30; ++i)
        longHistory += QByteArray::number(i) + "=/p" + QByteArray::number(i) + ".qsf\r\n";
    WriteBytes(TF_Main::OptionsPath(), longHistory);
    Start();
    ASSERT_EQ(F_Main->CB_PathQSF->count(), 20);
    EXPECT_EQ(F_Main->CB_PathQSF->itemText(19), QStringLiteral("/p19.qsf"));
    EXPECT_EQ(F_Main->CB_PathQSF->currentText(), QString()) << "the selection fell off";
}

} // namespace
} // namespace pinsync::test
