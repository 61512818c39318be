// The correspondence and the renaming pair every net row with every QSF row. Instead of
// walking all pairs, the net table is indexed once by the compared key, and each QSF row
// looks up its partners: the cells, counts and log line come out as from the full pairing,
// at a cost that grows linearly with the rows.
#include "qsf/PinCorrespondence.h"

#include "core/U_parsstrings.h"
#include "qsf/QsfColumns.h"

#include <QHash>

#include <vector>

namespace pinsync {

namespace {

// The net rows that carry one signal (letter case ignored), summed up in net-table order.
struct SignalGroup {
    qint64 rows = 0;
    QString lastPin;      // the pin of the group's last row
    QString lastOtherPin; // the pin of the last row whose pin differs from lastPin
};

// How many rows of a signal group land on one pin (compared exactly).
struct GroupPin {
    qsizetype group = 0;
    QString pin;
    friend bool operator==(const GroupPin&, const GroupPin&) = default;
};

size_t qHash(const GroupPin& key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.group, key.pin);
}

// The net rows that land on one pin (letter case ignored).
struct PinGroup {
    qint64 rows = 0;
    QString lastSignal;
};

} // namespace

QString SwappedPinsLine(qint64 count)
{
    return QStringLiteral("Количество свопированных пинов = ") + NumberToText(count);
}

qint64 BuildPinCorrespondence(const PinTable& netTable, PinTable& qsfTable, LogSink& log)
{
    QHash<QString, qsizetype> groupOfSignal;
    std::vector<SignalGroup> groups;
    QHash<GroupPin, qint64> rowsOnPin;
    groupOfSignal.reserve(netTable.RowCount());
    rowsOnPin.reserve(netTable.RowCount());
    for (int r = 1; r < netTable.RowCount(); ++r) {
        const QString key = LowerCase(netTable.Cell(kNetSignalColumn, r));
        auto found = groupOfSignal.constFind(key);
        if (found == groupOfSignal.cend()) {
            found = groupOfSignal.insert(key, static_cast<qsizetype>(groups.size()));
            groups.emplace_back();
        }
        SignalGroup& group = groups[static_cast<size_t>(*found)];
        const QString& pin = netTable.Cell(kNetPinColumn, r);
        // The row before this one in the group is then the last row that differs from it.
        if (group.rows > 0 && pin != group.lastPin)
            group.lastOtherPin = group.lastPin;
        group.lastPin = pin;
        ++group.rows;
        ++rowsOnPin[GroupPin{*found, pin}];
    }

    qint64 swappedCount = 0;
    for (int q = 1; q < qsfTable.RowCount(); ++q) {
        const auto found = groupOfSignal.constFind(LowerCase(qsfTable.Cell(kQsfSignalColumn, q)));
        if (found == groupOfSignal.cend())
            continue;
        const SignalGroup& group = groups[static_cast<size_t>(*found)];
        const QString pin = qsfTable.Cell(kQsfPinColumn, q);
        const qint64 differing = group.rows - rowsOnPin.value(GroupPin{*found, pin});
        if (differing == 0)
            continue;
        swappedCount += differing;
        // The last net row of the group whose pin differs from this QSF pin decides.
        qsfTable.SetCell(kQsfNewPinColumn, q,
                         pin != group.lastPin ? group.lastPin : group.lastOtherPin);
    }
    log.AppendLog(SwappedPinsLine(swappedCount));
    return swappedCount;
}

qint64 RenameQsfSignals(const PinTable& netTable, PinTable& qsfTable, const RenameOptions& options,
                        LogSink& log)
{
    QHash<QString, PinGroup> groupOfPin;
    groupOfPin.reserve(netTable.RowCount());
    for (int r = 1; r < netTable.RowCount(); ++r) {
        PinGroup& group = groupOfPin[LowerCase(netTable.Cell(kNetPinColumn, r))];
        ++group.rows;
        group.lastSignal = netTable.Cell(kNetSignalColumn, r);
    }

    // The new name is built from the net signal every time, so a second run does not add
    // the prefix twice.
    const QString prefix = options.addPinName ? options.pinNamePrefix : QString();
    qint64 renamedCount = 0;
    for (int q = 1; q < qsfTable.RowCount(); ++q) {
        const QString& pin = qsfTable.Cell(kQsfPinColumn, q);
        if (PinTable::IsBlank(pin))
            continue;
        const auto found = groupOfPin.constFind(LowerCase(pin));
        if (found == groupOfPin.cend())
            continue;
        renamedCount += found->rows;
        qsfTable.SetCell(kQsfSignalColumn, q, prefix + found->lastSignal);
    }
    log.AppendLog(SwappedPinsLine(renamedCount));
    return renamedCount;
}

} // namespace pinsync
