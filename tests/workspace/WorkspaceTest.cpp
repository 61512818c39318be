// The workspace driven alone, as the window drives it but without a widget: the command
// chain from a board to the written assignment file, its undo steps, its signals, and what
// a failing command leaves.
#include "workspace/Workspace.h"

#include "TableBuilders.h"
#include "TestSupport.h"

#include "core/TableColumns.h"
#include "core/UserError.h"
#include "formats/package/PackageFile.h"

#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <stdexcept>

namespace pinsync::test {
namespace {

QString ChainPath(const char* name)
{
    return DataPath(QStringLiteral("vendorchain/") + QLatin1String(name));
}

// How often each signal was raised.
struct SignalCounts {
    int net = 0;
    int qsf = 0;
    int captions = 0;
    int replayed = 0;

    explicit SignalCounts(Workspace& workspace)
    {
        QObject::connect(&workspace, &Workspace::NetTableChanged, [this] { ++net; });
        QObject::connect(&workspace, &Workspace::QsfTableChanged, [this] { ++qsf; });
        QObject::connect(&workspace, &Workspace::CaptionsChanged, [this] { ++captions; });
        QObject::connect(&workspace, &Workspace::StepReplayed, [this] { ++replayed; });
    }
};

class WorkspaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_netList = m_dir.filePath(QStringLiteral("amd7.net"));
        m_assignments = m_dir.filePath(QStringLiteral("amd7.xdc"));
        WriteBytes(m_netList, ReadBytes(ChainPath("amd7.net")));
        WriteBytes(m_assignments, ReadBytes(ChainPath("amd7.xdc")));
        m_options.designatorFilter = QStringLiteral("U1");
    }

    void LoadBoth()
    {
        m_workspace.Run([&] { m_workspace.LoadNetList(m_netList, m_options); });
        m_workspace.Run([&] {
            m_workspace.LoadAssignments(m_assignments, QsfPathReader::Xdc, QsfReadOptions{});
        });
    }

    std::vector<SwapVerdict> Review()
    {
        std::vector<SwapVerdict> verdicts;
        SwapSources sources;
        sources.assignmentsPath = m_assignments;
        sources.netListPath = m_netList;
        m_workspace.Run([&] {
            verdicts = m_workspace.ReviewSwaps(m_netList, m_options, sources, [] {
                return LoadPackageData(
                    DataPath(QStringLiteral("package/vendor/xc7s15_hr_banks_pkg.txt")));
            });
        });
        return verdicts;
    }

    QTemporaryDir m_dir;
    QString m_netList;
    QString m_assignments;
    NetListOptions m_options;
    CollectingSink m_log;
    Workspace m_workspace{m_log, m_log};
};

// Netlist, assignments, the swap review and the write of the accepted swaps, each one
// command: the file written is the one the library chain writes, byte for byte, and every
// step undoes and redoes whole.
TEST_F(WorkspaceTest, TheChainWritesTheAcceptedSwapsAndEveryStepUndoesAndRedoes)
{
    SignalCounts raised(m_workspace);
    const QStringList startNet = AllCells(m_workspace.NetTable());
    const QStringList startQsf = AllCells(m_workspace.QsfTable());
    LoadBoth();
    EXPECT_EQ(m_workspace.Captions().netFileName, QStringLiteral("amd7.net"));
    EXPECT_FALSE(m_workspace.Captions().netCount.isEmpty());
    EXPECT_EQ(raised.net, 1);
    EXPECT_EQ(raised.qsf, 1);
    const PinTable loadedQsf = m_workspace.QsfTable();

    EXPECT_EQ(m_workspace.Captions().netListPath, m_netList);
    EXPECT_EQ(m_workspace.Captions().assignmentsPath, m_assignments);
    EXPECT_FALSE(m_workspace.Package().has_value());

    const std::vector<SwapVerdict> verdicts = Review();
    ASSERT_EQ(verdicts.size(), 7u);
    EXPECT_EQ(m_workspace.Verdicts().size(), verdicts.size());
    ASSERT_TRUE(m_workspace.Package().has_value());
    EXPECT_FALSE(m_workspace.Package()->balls.empty());
    EXPECT_EQ(raised.net, 1) << "the review changes the QSF table only";
    EXPECT_EQ(raised.qsf, 2);
    const PinTable reviewedQsf = m_workspace.QsfTable();

    AcceptedSwapsWrite write;
    m_workspace.Run([&] {
        write =
            m_workspace.WriteAcceptedSwaps(DialectOfAssignmentsPath(m_assignments), m_assignments,
                                           verdicts, AcceptedByDefault(verdicts));
    });
    EXPECT_EQ(write.plan.WrittenCount(), 6);
    EXPECT_EQ(write.written, m_dir.filePath(QStringLiteral("amd7_new.xdc")));
    EXPECT_EQ(ReadBytes(write.written), ReadBytes(ChainPath("amd7_new.golden.xdc")));
    EXPECT_EQ(ReadBytes(m_assignments), ReadBytes(ChainPath("amd7.xdc")))
        << "the file read is never written";
    // Writing changed no table: no step, no signal.
    EXPECT_EQ(m_workspace.History().Stack().count(), 3);
    EXPECT_EQ(raised.qsf, 2);

    // Undo the review: the new pins go; redo: they come back.
    m_workspace.Undo();
    EXPECT_TRUE(AllCells(m_workspace.QsfTable()) == AllCells(loadedQsf));
    EXPECT_EQ(Column(m_workspace.QsfTable(), kQsfNewPinColumn).join(QString()), QString());
    m_workspace.Redo();
    EXPECT_TRUE(AllCells(m_workspace.QsfTable()) == AllCells(reviewedQsf));
    EXPECT_EQ(raised.replayed, 2);

    // Undo everything: both tables and the captions are as at the start.
    for (int step = 0; step < 3; ++step)
        m_workspace.Undo();
    EXPECT_EQ(AllCells(m_workspace.NetTable()), startNet);
    EXPECT_EQ(AllCells(m_workspace.QsfTable()), startQsf);
    EXPECT_EQ(m_workspace.Captions(), TableCaptions{});
    EXPECT_FALSE(m_workspace.History().Stack().canUndo());
    // And again forward: the net table and its name return.
    m_workspace.Redo();
    EXPECT_EQ(m_workspace.Captions().netFileName, QStringLiteral("amd7.net"));
    EXPECT_GT(m_workspace.NetTable().RowCount(), 2);
}

// The verdicts stand for the table as judged: after a change the write refuses and writes
// nothing.
TEST_F(WorkspaceTest, AcceptedSwapsAreNotWrittenOverATableChangedSinceTheReview)
{
    LoadBoth();
    const std::vector<SwapVerdict> verdicts = Review();
    ASSERT_FALSE(verdicts.empty());
    m_workspace.Run([&] {
        m_workspace.QsfTable().SetCell(kQsfPinColumn, verdicts.front().row, QStringLiteral("Z9"));
    });
    const UserError error = ErrorOf([&] {
        m_workspace.Run([&] {
            m_workspace.WriteAcceptedSwaps(DialectOfAssignmentsPath(m_assignments), m_assignments,
                                           verdicts, AcceptedByDefault(verdicts));
        });
    });
    EXPECT_EQ(error.text(),
              QStringLiteral("Таблица QSF изменилась после проверки свопов (строка %1): "
                             "проверьте свопы снова.")
                  .arg(verdicts.front().row));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("amd7_new.xdc"))));
}

// Without package data the swaps are listed, unchecked, and the log says why.
TEST_F(WorkspaceTest, ASwapReviewWithoutPackageDataJudgesNothing)
{
    LoadBoth();
    std::vector<SwapVerdict> verdicts;
    m_workspace.Run([&] { verdicts = m_workspace.ReviewSwaps(m_netList, m_options, {}, {}); });
    ASSERT_EQ(verdicts.size(), 7u);
    EXPECT_EQ(m_workspace.Verdicts().size(), verdicts.size());
    EXPECT_FALSE(m_workspace.Package().has_value());
    for (const SwapVerdict& verdict : verdicts)
        EXPECT_EQ(verdict.verdict, Severity::Unchecked) << verdict.signal.toStdString();
    EXPECT_TRUE(
        m_log.logLines.contains(QStringLiteral("Выводы ПЛИС не заданы: свопы не проверены.")));
}

// A UserError keeps what the command did so far and becomes a step; any other exception
// puts the tables back as they were. Either is passed on.
TEST_F(WorkspaceTest, AFailingCommandKeepsItsWorkOnlyForAUserError)
{
    LoadBoth();
    const PinTable before = m_workspace.QsfTable();
    struct Case {
        const char* what;
        std::function<void()> fail;
        bool kept;
    };
    const Case cases[] = {
        {"user error", [] { throw UserError(QStringLiteral("stop")); }, true},
        {"unexpected", [] { throw std::runtime_error("broken"); }, false},
        {"no memory", [] { throw std::bad_alloc(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_workspace.Run([&] { m_workspace.AdoptTable(TableSide::Qsf, before); });
        const int steps = m_workspace.History().Stack().count();
        bool thrown = false;
        try {
            m_workspace.Run([&] {
                m_workspace.BlankRows(TableSide::Qsf, {{1, 2}});
                c.fail();
            });
        } catch (...) {
            thrown = true;
        }
        EXPECT_TRUE(thrown);
        EXPECT_FALSE(m_workspace.CommandRunning());
        EXPECT_EQ(AllCells(m_workspace.QsfTable()) == AllCells(before), !c.kept);
        EXPECT_EQ(m_workspace.History().Stack().count(), steps + (c.kept ? 1 : 0));
    }
}

// A file that gives the QSF table no row is nothing to compare: an error that names it.
TEST_F(WorkspaceTest, AnAssignmentFileWithoutAssignmentsIsAnError)
{
    const QString empty = m_dir.filePath(QStringLiteral("empty.xdc"));
    WriteBytes(empty, "# nothing placed\n");
    const UserError error = ErrorOf([&] {
        m_workspace.Run(
            [&] { m_workspace.LoadAssignments(empty, QsfPathReader::Xdc, QsfReadOptions{}); });
    });
    EXPECT_EQ(error.text(),
              QStringLiteral("В файле %1 нет ни одного назначения пинов: сравнивать не с чем.")
                  .arg(empty));
}

// The find position is shared by both tables: the QSF search goes on from where the net
// search stopped.
TEST_F(WorkspaceTest, FindMovesOnePositionOverBothTables)
{
    m_workspace.AdoptTable(TableSide::Net,
                           MakeNetTable({{"LED0", "U1", "A1"}, {"LED1", "U1", "B2"}}));
    m_workspace.AdoptTable(TableSide::Qsf, MakeQsfTable({{"A1", "LED0"}}));
    using Direction = Workspace::FindDirection;
    const FindResult first =
        m_workspace.Find(TableSide::Net, QStringLiteral("LED"), Direction::Next);
    ASSERT_TRUE(first.found);
    EXPECT_EQ(first.position, (FindPosition{1, 1}));
    const FindResult second =
        m_workspace.Find(TableSide::Net, QStringLiteral("LED"), Direction::Next);
    EXPECT_EQ(second.position, (FindPosition{2, 1}));
    EXPECT_EQ(m_workspace.FindAt(), second.position);
    const FindResult inQsf =
        m_workspace.Find(TableSide::Qsf, QStringLiteral("LED"), Direction::Previous);
    EXPECT_TRUE(inQsf.found);
    EXPECT_EQ(m_workspace.FindAt(), inQsf.position);
}

} // namespace
} // namespace pinsync::test
