// The swap plan: which accepted swaps a write carries into the assignment file.
#include "pinmap/SwapPlan.h"

#include "core/TableColumns.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <memory>
#include <utility>

namespace pinsync {

namespace {

QString BallKey(const QString& pin)
{
    return pin.trimmed().toUpper();
}

} // namespace

QString SwapSkipCode(SwapSkip skip)
{
    switch (skip) {
    case SwapSkip::None:
        break;
    case SwapSkip::NotAccepted:
        return QStringLiteral("not-accepted");
    case SwapSkip::SameBall:
        return QStringLiteral("same-ball");
    case SwapSkip::PinHeld:
        return QStringLiteral("pin-held");
    case SwapSkip::Exchange:
        return QStringLiteral("exchange");
    }
    return QString();
}

int SwapPlan::WrittenCount() const
{
    int count = 0;
    for (const PlannedSwap& planned : swaps)
        count += planned.Written() ? 1 : 0;
    return count;
}

RowFilter SwapPlan::WrittenRows() const
{
    auto rows = std::make_shared<QSet<int>>();
    for (const PlannedSwap& planned : swaps) {
        if (planned.Written())
            rows->insert(planned.swap.row);
    }
    return [rows](int row) { return rows->contains(row); };
}

SwapPlan BuildSwapPlan(const PinTable& qsfTable, const std::vector<SwapVerdict>& judged,
                       const std::vector<int>& acceptedRows)
{
    SwapPlan plan;
    plan.swaps.reserve(judged.size());
    const QSet<int> accepted(acceptedRows.begin(), acceptedRows.end());
    for (const SwapVerdict& swap : judged) {
        PlannedSwap planned{swap, SwapSkip::None, QString()};
        if (!accepted.contains(swap.row)) {
            planned.skip = SwapSkip::NotAccepted;
            planned.reason = QCoreApplication::translate("pinsync::SwapPlan", "не принят");
        }
        plan.swaps.push_back(std::move(planned));
    }

    // Two accepted swaps onto one ball: which of them the board means cannot be told.
    QHash<QString, std::vector<size_t>> ontoBall;
    for (size_t i = 0; i < plan.swaps.size(); ++i) {
        if (plan.swaps[i].Written())
            ontoBall[BallKey(plan.swaps[i].swap.newPin)].push_back(i);
    }
    for (const std::vector<size_t>& onto : std::as_const(ontoBall)) {
        if (onto.size() < 2)
            continue;
        for (size_t i : onto) {
            PlannedSwap& planned = plan.swaps[i];
            const size_t other = onto.front() == i ? onto[1] : onto.front();
            planned.skip = SwapSkip::SameBall;
            planned.reason = QCoreApplication::translate(
                                 "pinsync::SwapPlan", "на пин %1 переходит и сигнал %2 (строка %3)")
                                 .arg(planned.swap.newPin, plan.swaps[other].swap.signal)
                                 .arg(plan.swaps[other].swap.row);
        }
    }

    // The balls that rows keep: every row's "Pin" but those of the swaps still written. A
    // swap onto a kept ball is skipped and keeps its own ball in turn.
    QSet<int> moving;
    for (const PlannedSwap& planned : plan.swaps) {
        if (planned.Written())
            moving.insert(planned.swap.row);
    }
    QHash<QString, int> keptRowOnBall;
    for (int row = 1; row < qsfTable.RowCount(); ++row) {
        const QString& pin = qsfTable.Cell(kQsfPinColumn, row);
        if (!PinTable::IsBlank(pin) && !moving.contains(row))
            keptRowOnBall.insert(BallKey(pin), row);
    }
    QHash<size_t, int> heldBy; // planned swap -> the row that keeps its new ball
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < plan.swaps.size(); ++i) {
            const SwapVerdict& swap = plan.swaps[i].swap;
            if (!moving.contains(swap.row))
                continue;
            const int holder = keptRowOnBall.value(BallKey(swap.newPin), swap.row);
            if (holder == swap.row)
                continue;
            moving.remove(swap.row);
            heldBy.insert(i, holder);
            if (!keptRowOnBall.contains(BallKey(swap.oldPin)))
                keptRowOnBall.insert(BallKey(swap.oldPin), swap.row);
            changed = true;
        }
    }

    // A swap held by a member of its own exchange or cycle is skipped because the whole
    // cycle is; any other holder just stays on its ball.
    QHash<QString, size_t> swapFromBall;
    for (size_t i = 0; i < plan.swaps.size(); ++i)
        swapFromBall.insert(BallKey(plan.swaps[i].swap.oldPin), i);
    const auto heldWithinCycle = [&](size_t start, int holder) {
        bool holderMet = false;
        size_t at = start;
        for (size_t step = 0; step < plan.swaps.size(); ++step) {
            const auto next = swapFromBall.constFind(BallKey(plan.swaps[at].swap.newPin));
            if (next == swapFromBall.cend())
                return false;
            at = *next;
            holderMet = holderMet || plan.swaps[at].swap.row == holder;
            if (at == start)
                return holderMet;
        }
        return false;
    };
    for (auto it = heldBy.cbegin(); it != heldBy.cend(); ++it) {
        PlannedSwap& planned = plan.swaps[it.key()];
        const QString& holder = qsfTable.Cell(kQsfSignalColumn, it.value());
        if (heldWithinCycle(it.key(), it.value())) {
            planned.skip = SwapSkip::Exchange;
            planned.reason = QCoreApplication::translate(
                                 "pinsync::SwapPlan",
                                 "обмен пинами пишется только целиком, а сигнал %1 остаётся "
                                 "на пине %2")
                                 .arg(holder, planned.swap.newPin);
        } else {
            planned.skip = SwapSkip::PinHeld;
            planned.reason =
                QCoreApplication::translate("pinsync::SwapPlan", "пин %1 остаётся за сигналом %2")
                    .arg(planned.swap.newPin, holder);
        }
    }
    return plan;
}

QString PlannedSwapLine(const PlannedSwap& planned)
{
    const SwapVerdict& swap = planned.swap;
    if (planned.Written())
        return QCoreApplication::translate("pinsync::SwapPlan", "Записан своп %1: %2 → %3")
            .arg(swap.signal, swap.oldPin, swap.newPin);
    return QCoreApplication::translate("pinsync::SwapPlan", "Пропущен своп %1: %2 → %3 — %4")
        .arg(swap.signal, swap.oldPin, swap.newPin, planned.reason);
}

} // namespace pinsync
