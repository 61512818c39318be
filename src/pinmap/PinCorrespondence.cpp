// The correspondence and the renaming pair net rows with QSF rows. Instead of walking all
// pairs, the net table is indexed once by the compared key, and each QSF row looks up its
// partners: the renaming's cells, counts and log line come out as from the full pairing, and
// the correspondence finds the balls of a signal at once, at a cost that grows linearly with
// the rows.
#include "pinmap/PinCorrespondence.h"

#include "core/CaseFolded.h"
#include "core/ColumnViews.h"
#include "core/KeyIndex.h"
#include "core/TableColumns.h"
#include "core/U_parsstrings.h"
#include "formats/netlist/NetTableWriter.h"
#include "formats/netlist/TangoNetList.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>
#include <vector>

namespace pinsync {

namespace {

// A ball within a signal group, compared exactly.
struct GroupPin {
    int group = 0;
    QStringView pin;
    friend bool operator==(const GroupPin&, const GroupPin&) = default;
};

size_t qHash(const GroupPin& key, size_t seed) noexcept
{
    return qHashMulti(seed, key.pin, key.group);
}

// The balls of the net rows that carry one signal (letter case ignored), and the board's.
struct SignalGroup {
    int firstRow = 0; // the group's first net row, whose pin is the group's first ball
    int ballCount = 0;
};

// The net rows that land on one pin (letter case ignored).
struct PinGroup {
    qint64 rows = 0;
    int lastRow = 0;
};

// The board's balls of the table's signals join the groups, in the order the nodes give
// them. The nodes of a netlist file stand for the board only when they hold every row of the
// table, that is every ball of every group; otherwise they are logged and left out.
template <typename IsBallOf, typename AddBall>
void AddBoardBalls(const BoardBalls& board, const PinTable& netTable,
                   const KeyIndex<CaseFolded>& signalIndex, const std::vector<int>& groupOfNetRow,
                   const std::vector<SignalGroup>& groups, const KeyIndex<GroupPin>& ballIndex,
                   size_t indexedBalls, LogSink& log, IsBallOf isBallOf, AddBall addBall)
{
    const PinTable& nodes = board.Nodes();
    const int nodeCount = std::max(nodes.RowCount() - 2, 0);
    const std::vector<int> groupOfNode = signalIndex.FindEach(
        static_cast<size_t>(nodeCount), CaseFoldedCells(nodes, kNetSignalColumn));
    std::vector<GroupPin> extra;
    // The table's balls met among the nodes: a group's only ball, or an indexed ball.
    std::vector<bool> onlyBallMet(groups.size());
    std::vector<bool> indexedBallMet(indexedBalls);
    const auto metFlag = [&](int groupId, QStringView ball) {
        return groups[static_cast<size_t>(groupId)].ballCount == 1
                   ? onlyBallMet[static_cast<size_t>(groupId)]
                   : indexedBallMet[static_cast<size_t>(ballIndex.Find(GroupPin{groupId, ball}))];
    };
    for (int row = 1; row <= nodeCount; ++row) {
        const int groupId = groupOfNode[static_cast<size_t>(row - 1)];
        if (groupId < 0)
            continue;
        const QStringView ball = nodes.CellView(kNetPinColumn, row);
        if (isBallOf(groupId, ball))
            metFlag(groupId, ball) = true;
        else
            extra.push_back(GroupPin{groupId, ball});
    }
    if (!board.NetListPath().isEmpty()) {
        for (int row = 1; row + 1 < netTable.RowCount(); ++row) {
            if (!metFlag(groupOfNetRow[static_cast<size_t>(row - 1)],
                         netTable.CellView(kNetPinColumn, row))) {
                log.AppendLog(TableBallsOnlyLine(
                    board.NetListPath(),
                    QCoreApplication::translate(
                        "pinsync::PinCorrespondence",
                        "в нём нет некоторых строк таблицы цепей (другой файл или другие "
                        "настройки чтения)")));
                return;
            }
        }
    }
    for (const GroupPin& ball : extra)
        addBall(ball.group, ball.pin);
}

} // namespace

BoardBalls BoardBalls::FromNetTable(const PinTable& netTable)
{
    return BoardBalls(netTable);
}

BoardBalls BoardBalls::FromNetListFile(PinTable nodes, const QString& path)
{
    BoardBalls board(std::move(nodes));
    board.m_netListPath = path;
    return board;
}

QStringList BoardBalls::BallsOf(const QString& signal) const
{
    QStringList balls;
    for (int row = 1; row + 1 < m_nodes.RowCount(); ++row) {
        if (CaseFolded{m_nodes.CellView(kNetSignalColumn, row)} == CaseFolded{signal}) {
            const QString ball = m_nodes.Cell(kNetPinColumn, row);
            if (!balls.contains(ball))
                balls.append(ball);
        }
    }
    return balls;
}

QString TableBallsOnlyLine(const QString& netListPath, const QString& why)
{
    return QCoreApplication::translate(
               "pinsync::PinCorrespondence",
               "Пины цепей взяты только из таблицы цепей, не из NetList %1: %2")
        .arg(FileNameOfPath(netListPath), why);
}

BoardBalls BoardBallsOfNetList(const PinTable& netTable, const QString& netListPath,
                               const NetListOptions& options, LogSink& log)
{
    if (netListPath.isEmpty())
        return BoardBalls::FromNetTable(netTable);
    NetListOptions everyNode = options;
    everyNode.withoutRepeats = false;
    try {
        PinTable nodes(PinTable::kNetColumns);
        LoadNetListFile(netListPath, everyNode, nodes);
        return BoardBalls::FromNetListFile(std::move(nodes), netListPath);
    } catch (const UserError& error) {
        log.AppendLog(TableBallsOnlyLine(netListPath, error.PlacedText()));
    }
    return BoardBalls::FromNetTable(netTable);
}

QString SwappedPinsLine(qint64 count)
{
    return QCoreApplication::translate("pinsync::PinCorrespondence",
                                       "Количество свопированных пинов = %1")
        .arg(NumberToText(count));
}

QString UnresolvedSwapLine(const UnresolvedSwap& swap)
{
    return QCoreApplication::translate(
               "pinsync::PinCorrespondence",
               "Сигнал %1 на плате подключён к пинам %2; назначенный пин %3 не из них, "
               "новый пин не выбран")
        .arg(swap.signal, swap.balls.join(QStringLiteral(", ")), swap.pin);
}

CorrespondenceResult CorrespondPins(const PinTable& netTable, PinTable& qsfTable, LogSink& log,
                                    const BoardBalls* boardBalls)
{
    // The index keeps views of net cells while QSF cells are written; one table passed as
    // both is read from a copy, so that no viewed cell changes underneath.
    if (&netTable == &qsfTable) {
        const PinTable netCopy = netTable;
        return CorrespondPins(netCopy, qsfTable, log, boardBalls);
    }
    const auto rows = static_cast<size_t>(netTable.RowsBelowHeader());
    KeyIndex<CaseFolded> signalIndex(netTable.RowsBelowHeader());
    std::vector<SignalGroup> groups;
    groups.reserve(rows);
    // A group's first ball is its first row's pin. Only groups that come to have a second
    // distinct ball index their balls, each numbered in the order first met: most signals
    // land on one ball, and they then cost no index entry at all.
    KeyIndex<GroupPin> ballIndex;
    std::vector<GroupPin> balls;
    const auto firstBall = [&netTable](const SignalGroup& group) {
        return netTable.CellView(kNetPinColumn, group.firstRow);
    };
    // The first ball of a group comes from its first row, before any other.
    const auto addBall = [&](int groupId, QStringView ball) {
        SignalGroup& group = groups[static_cast<size_t>(groupId)];
        if (group.ballCount == 0) {
            group.ballCount = 1;
            return;
        }
        if (group.ballCount == 1) {
            if (ball == firstBall(group))
                return;
            ballIndex.Add(GroupPin{groupId, firstBall(group)});
            balls.push_back(GroupPin{groupId, firstBall(group)});
        }
        if (static_cast<size_t>(ballIndex.Add(GroupPin{groupId, ball})) < balls.size())
            return;
        balls.push_back(GroupPin{groupId, ball});
        ++group.ballCount;
    };
    const std::vector<int> groupOfNetRow =
        signalIndex.AddEach(rows, CaseFoldedCells(netTable, kNetSignalColumn));
    for (int r = 1; r < netTable.RowCount(); ++r) {
        const int groupId = groupOfNetRow[static_cast<size_t>(r - 1)];
        if (static_cast<size_t>(groupId) == groups.size())
            groups.push_back(SignalGroup{r, 0});
        addBall(groupId, netTable.CellView(kNetPinColumn, r));
    }
    // Whether pin is one of the group's balls, compared exactly.
    const auto isBallOf = [&](int groupId, QStringView pin) {
        const SignalGroup& group = groups[static_cast<size_t>(groupId)];
        if (group.ballCount == 1)
            return pin == firstBall(group);
        return ballIndex.Find(GroupPin{groupId, pin}) >= 0;
    };
    if (boardBalls != nullptr)
        AddBoardBalls(*boardBalls, netTable, signalIndex, groupOfNetRow, groups, ballIndex,
                      balls.size(), log, isBallOf, addBall);

    CorrespondenceResult result;
    std::vector<int> groupOfUnresolved;
    const std::vector<int> groupOfQsfRow =
        signalIndex.FindEach(static_cast<size_t>(qsfTable.RowsBelowHeader()),
                             CaseFoldedCells(qsfTable, kQsfSignalColumn));
    for (int q = 1; q + 1 < qsfTable.RowCount(); ++q) {
        ++result.counts.assignments;
        if (!PinTable::IsBlank(qsfTable.CellView(kQsfSignalColumn, q))
            && groupOfQsfRow[static_cast<size_t>(q - 1)] >= 0)
            ++result.counts.matched;
    }
    for (int q = 1; q < qsfTable.RowCount(); ++q) {
        const int groupId = groupOfQsfRow[static_cast<size_t>(q - 1)];
        if (groupId < 0)
            continue;
        const QStringView pin = qsfTable.CellView(kQsfPinColumn, q);
        if (isBallOf(groupId, pin))
            continue;
        const SignalGroup& group = groups[static_cast<size_t>(groupId)];
        if (group.ballCount == 1) {
            qsfTable.SetCell(kQsfNewPinColumn, q, firstBall(group));
            ++result.swapped;
            continue;
        }
        result.unresolved.push_back(
            UnresolvedSwap{q, qsfTable.Cell(kQsfSignalColumn, q), pin.toString(), {}});
        groupOfUnresolved.push_back(groupId);
    }

    // The balls of the groups an unresolved row names, gathered in one pass.
    if (!result.unresolved.empty()) {
        QHash<int, QStringList> ballsOfGroup;
        for (int groupId : groupOfUnresolved)
            ballsOfGroup.insert(groupId, {});
        for (const GroupPin& ball : balls) {
            const auto found = ballsOfGroup.find(ball.group);
            if (found != ballsOfGroup.end())
                found->append(ball.pin.toString());
        }
        for (size_t i = 0; i < result.unresolved.size(); ++i) {
            UnresolvedSwap& swap = result.unresolved[i];
            swap.balls = ballsOfGroup.value(groupOfUnresolved[i]);
            log.AppendLog(UnresolvedSwapLine(swap));
        }
    }
    log.AppendLog(SwappedPinsLine(result.swapped));
    return result;
}

qint64 BuildPinCorrespondence(const PinTable& netTable, PinTable& qsfTable, LogSink& log,
                              const BoardBalls* boardBalls)
{
    return CorrespondPins(netTable, qsfTable, log, boardBalls).swapped;
}

AssignmentCounts CountMatchedAssignments(const PinTable& netTable, const PinTable& qsfTable,
                                         AssignmentKey key)
{
    const bool bySignal = key == AssignmentKey::Signal;
    KeyIndex<CaseFolded> index(netTable.RowsBelowHeader());
    index.AddEach(static_cast<size_t>(netTable.RowsBelowHeader()),
                  CaseFoldedCells(netTable, bySignal ? kNetSignalColumn : kNetPinColumn));
    const int qsfColumn = bySignal ? kQsfSignalColumn : kQsfPinColumn;
    const std::vector<int> found = index.FindEach(static_cast<size_t>(qsfTable.RowsBelowHeader()),
                                                  CaseFoldedCells(qsfTable, qsfColumn));
    AssignmentCounts counts;
    for (int q = 1; q + 1 < qsfTable.RowCount(); ++q) {
        ++counts.assignments;
        if (!PinTable::IsBlank(qsfTable.CellView(qsfColumn, q))
            && found[static_cast<size_t>(q - 1)] >= 0)
            ++counts.matched;
    }
    return counts;
}

QString MatchedAssignmentsLine(const AssignmentCounts& counts)
{
    return QCoreApplication::translate("pinsync::PinCorrespondence",
                                       "Назначений пинов: %1, из них нашли цепь платы: %2")
        .arg(NumberToText(counts.assignments), NumberToText(counts.matched));
}

QString SheetPathNetName(const PinTable& netTable)
{
    NetListOptions stripped;
    stripped.stripSheetPath = true;
    QString changed;
    for (int row = 1; row + 1 < netTable.RowCount(); ++row) {
        const QStringView name = netTable.CellView(kNetSignalColumn, row);
        if (NetTableWriter::ShownNameIn(name, stripped, changed) != name)
            return name.toString();
    }
    return QString();
}

qint64 RenameQsfSignals(const PinTable& netTable, PinTable& qsfTable, const RenameOptions& options,
                        LogSink& log)
{
    KeyIndex<CaseFolded> pinIndex(netTable.RowsBelowHeader());
    std::vector<PinGroup> groups;
    const std::vector<int> groupOfNetRow = pinIndex.AddEach(
        static_cast<size_t>(netTable.RowsBelowHeader()), CaseFoldedCells(netTable, kNetPinColumn));
    for (int r = 1; r < netTable.RowCount(); ++r) {
        const int groupId = groupOfNetRow[static_cast<size_t>(r - 1)];
        if (static_cast<size_t>(groupId) == groups.size())
            groups.emplace_back();
        PinGroup& group = groups[static_cast<size_t>(groupId)];
        ++group.rows;
        group.lastRow = r;
    }

    // The new name is built from the net signal every time, so a second run does not add
    // the prefix twice.
    const QString prefix = options.addPinName ? options.pinNamePrefix : QString();
    qint64 renamedCount = 0;
    const std::vector<int> groupOfQsfRow = pinIndex.FindEach(
        static_cast<size_t>(qsfTable.RowsBelowHeader()), CaseFoldedCells(qsfTable, kQsfPinColumn));
    for (int q = 1; q < qsfTable.RowCount(); ++q) {
        if (PinTable::IsBlank(qsfTable.CellView(kQsfPinColumn, q)))
            continue;
        const int groupId = groupOfQsfRow[static_cast<size_t>(q - 1)];
        if (groupId < 0)
            continue;
        const PinGroup& group = groups[static_cast<size_t>(groupId)];
        renamedCount += group.rows;
        const QStringView netSignal = netTable.CellView(kNetSignalColumn, group.lastRow);
        if (prefix.isEmpty())
            qsfTable.SetCell(kQsfSignalColumn, q, netSignal);
        else
            qsfTable.SetCell(kQsfSignalColumn, q, prefix + netSignal.toString());
    }
    log.AppendLog(SwappedPinsLine(renamedCount));
    return renamedCount;
}

} // namespace pinsync
