// The correspondence and the renaming pair every net row with every QSF row. Instead of
// walking all pairs, the net table is indexed once by the compared key, and each QSF row
// looks up its partners: the cells, counts and log line come out as from the full pairing,
// at a cost that grows linearly with the rows.
#include "pinmap/PinCorrespondence.h"

#include "core/ColumnViews.h"
#include "core/KeyIndex.h"
#include "core/U_parsstrings.h"

#include <QCoreApplication>

#include <vector>

namespace pinsync {

namespace {

// The net rows that carry one signal (letter case ignored), summed up in net-table order.
struct SignalGroup {
    qint64 rows = 0;
    int lastRow = 0;      // the group's last row
    int lastOtherRow = 0; // the last row whose pin differs from lastRow's
};

// A pin within a signal group, compared exactly.
struct GroupPin {
    int group = 0;
    QStringView pin;
    friend bool operator==(const GroupPin&, const GroupPin&) = default;
};

size_t qHash(const GroupPin& key, size_t seed) noexcept
{
    return qHashMulti(seed, key.pin, key.group);
}

// The net rows that land on one pin (letter case ignored).
struct PinGroup {
    qint64 rows = 0;
    int lastRow = 0;
};

} // namespace

QString SwappedPinsLine(qint64 count)
{
    return QCoreApplication::translate("pinsync::PinCorrespondence",
                                       "Количество свопированных пинов = %1")
        .arg(NumberToText(count));
}

qint64 BuildPinCorrespondence(const PinTable& netTable, PinTable& qsfTable, LogSink& log)
{
    // The index keeps views of net cells while QSF cells are written; one table passed as
    // both is read from a copy, so that no viewed cell changes underneath.
    if (&netTable == &qsfTable) {
        const PinTable netCopy = netTable;
        return BuildPinCorrespondence(netCopy, qsfTable, log);
    }
    const LowerCaseColumn netSignals(netTable, kNetSignalColumn);
    TextIndex signalIndex(netTable.RowsBelowHeader());
    std::vector<SignalGroup> groups;
    // How many rows of a group land on each of its pins; kept only for groups of two rows
    // or more, a single row answers for itself.
    KeyIndex<GroupPin> pinInGroupIndex;
    std::vector<qint64> rowsOnPinInGroup;
    const auto countPinInGroup = [&](int groupId, const QString& pin) {
        const auto id = static_cast<size_t>(pinInGroupIndex.Add(GroupPin{groupId, pin}));
        if (id == rowsOnPinInGroup.size())
            rowsOnPinInGroup.push_back(0);
        ++rowsOnPinInGroup[id];
    };
    const std::vector<int> groupOfNetRow = signalIndex.AddAll(netSignals.Views());
    for (int r = 1; r < netTable.RowCount(); ++r) {
        const int groupId = groupOfNetRow[static_cast<size_t>(r - 1)];
        if (static_cast<size_t>(groupId) == groups.size())
            groups.emplace_back();
        SignalGroup& group = groups[static_cast<size_t>(groupId)];
        const QString& pin = netTable.Cell(kNetPinColumn, r);
        if (group.rows > 0) {
            const QString& lastPin = netTable.Cell(kNetPinColumn, group.lastRow);
            if (group.rows == 1)
                countPinInGroup(groupId, lastPin);
            countPinInGroup(groupId, pin);
            // The row before this one in the group is then the last row that differs from it.
            if (pin != lastPin)
                group.lastOtherRow = group.lastRow;
        }
        group.lastRow = r;
        ++group.rows;
    }

    qint64 swappedCount = 0;
    const std::vector<int> groupOfQsfRow =
        signalIndex.FindAll(LowerCaseColumn(qsfTable, kQsfSignalColumn).Views());
    for (int q = 1; q < qsfTable.RowCount(); ++q) {
        const int groupId = groupOfQsfRow[static_cast<size_t>(q - 1)];
        if (groupId < 0)
            continue;
        const SignalGroup& group = groups[static_cast<size_t>(groupId)];
        const QString& pin = qsfTable.Cell(kQsfPinColumn, q);
        const QString& lastPin = netTable.Cell(kNetPinColumn, group.lastRow);
        qint64 equal = 0;
        if (group.rows == 1) {
            equal = pin == lastPin ? 1 : 0;
        } else {
            const int id = pinInGroupIndex.Find(GroupPin{groupId, pin});
            equal = id < 0 ? 0 : rowsOnPinInGroup[static_cast<size_t>(id)];
        }
        const qint64 differing = group.rows - equal;
        if (differing == 0)
            continue;
        swappedCount += differing;
        // The last net row of the group whose pin differs from this QSF pin decides.
        qsfTable.SetCell(kQsfNewPinColumn, q,
                         pin != lastPin ? lastPin
                                        : netTable.Cell(kNetPinColumn, group.lastOtherRow));
    }
    log.AppendLog(SwappedPinsLine(swappedCount));
    return swappedCount;
}

qint64 RenameQsfSignals(const PinTable& netTable, PinTable& qsfTable, const RenameOptions& options,
                        LogSink& log)
{
    const LowerCaseColumn netPins(netTable, kNetPinColumn);
    TextIndex pinIndex(netTable.RowsBelowHeader());
    std::vector<PinGroup> groups;
    const std::vector<int> groupOfNetRow = pinIndex.AddAll(netPins.Views());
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
    const std::vector<int> groupOfQsfRow =
        pinIndex.FindAll(LowerCaseColumn(qsfTable, kQsfPinColumn).Views());
    for (int q = 1; q < qsfTable.RowCount(); ++q) {
        if (PinTable::IsBlank(qsfTable.Cell(kQsfPinColumn, q)))
            continue;
        const int groupId = groupOfQsfRow[static_cast<size_t>(q - 1)];
        if (groupId < 0)
            continue;
        const PinGroup& group = groups[static_cast<size_t>(groupId)];
        renamedCount += group.rows;
        const QString& netSignal = netTable.Cell(kNetSignalColumn, group.lastRow);
        qsfTable.SetCell(kQsfSignalColumn, q, prefix.isEmpty() ? netSignal : prefix + netSignal);
    }
    log.AppendLog(SwappedPinsLine(renamedCount));
    return renamedCount;
}

} // namespace pinsync
