// The swap review: each swap of the QSF table judged against the FPGA compiler's pin report.
#include "pinmap/SwapVerdicts.h"

#include "core/TableColumns.h"
#include "pinmap/IoStandards.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace pinsync {

namespace {

struct Reason {
    Severity severity;
    QString text;
};

const QString kNegativeSuffix = QStringLiteral("(n)");

QString Upper(const QString& pin)
{
    return pin.toUpper();
}

// The reason a ball cannot take a signal at all, or nothing when it is an I/O ball.
std::optional<QString> NotAnIoBall(const ReportBall& ball)
{
    switch (KindOfBall(ball)) {
    case BallKind::Power:
        return QCoreApplication::translate("pinsync::SwapVerdicts",
                                           "Пин %1 — питание (%2), не ввод-вывод.")
            .arg(ball.location, ball.usage);
    case BallKind::Ground:
        return QCoreApplication::translate("pinsync::SwapVerdicts",
                                           "Пин %1 — земля (%2), не ввод-вывод.")
            .arg(ball.location, ball.usage);
    case BallKind::NoConnect:
        return QCoreApplication::translate("pinsync::SwapVerdicts",
                                           "Пин %1 — NC, внутри не подключён.")
            .arg(ball.location);
    case BallKind::DoNotUse:
        return QCoreApplication::translate("pinsync::SwapVerdicts",
                                           "Пин %1 — DNU, подключать нельзя.")
            .arg(ball.location);
    case BallKind::Dedicated:
        return QCoreApplication::translate("pinsync::SwapVerdicts",
                                           "Пин %1 — выделенный вывод (%2), не ввод-вывод.")
            .arg(ball.location, ball.usage);
    case BallKind::Signal:
    case BallKind::Configuration:
    case BallKind::Unused:
        break;
    }
    if (ball.bank.isEmpty())
        return QCoreApplication::translate("pinsync::SwapVerdicts",
                                           "Пин %1 не входит ни в один банк.")
            .arg(ball.location);
    return std::nullopt;
}

bool IsOutput(const QString& direction)
{
    return direction == QLatin1String("output") || direction == QLatin1String("bidir");
}

class SwapJudge {
public:
    SwapJudge(const PinTable& qsfTable, const PinReport& report, const IoStandards& ioStandards)
        : m_table(qsfTable), m_report(report), m_ioStandards(ioStandards)
    {
        for (int row = 1; row < qsfTable.RowCount(); ++row) {
            const QString finalPin = FinalPin(row);
            if (!PinTable::IsBlank(finalPin))
                m_rowsOnPin[Upper(finalPin)].push_back(row);
            const QString& pin = qsfTable.Cell(kQsfPinColumn, row);
            if (!PinTable::IsBlank(pin))
                m_rowsHoldingPin[Upper(pin)].push_back(row);
            m_rowsOfSignal[qsfTable.Cell(kQsfSignalColumn, row).toLower()].push_back(row);
        }
        for (const ReportBall& ball : report.balls) {
            if (ball.negativeLeg && !ball.positiveLeg.isEmpty())
                m_positiveLegs.insert(Upper(ball.positiveLeg));
        }
    }

    SwapVerdict Judge(int row) const
    {
        SwapVerdict verdict;
        verdict.row = row;
        verdict.signal = m_table.Cell(kQsfSignalColumn, row);
        verdict.oldPin = m_table.Cell(kQsfPinColumn, row);
        verdict.newPin = m_table.Cell(kQsfNewPinColumn, row);
        const ReportBall* oldBall = m_report.Ball(verdict.oldPin);
        const ReportBall* newBall = m_report.Ball(verdict.newPin);
        if (oldBall)
            verdict.oldBank = oldBall->bank;
        if (newBall)
            verdict.newBank = newBall->bank;
        verdict.ioStandard = m_ioStandards.contains(verdict.signal)
                                 ? m_ioStandards.value(verdict.signal)
                                 : (oldBall ? oldBall->ioStandard : QString());

        std::vector<Reason> reasons;
        const auto add = [&](Severity severity, const QString& text) {
            reasons.push_back(Reason{severity, text});
        };
        if (!oldBall)
            add(Severity::Warning,
                QCoreApplication::translate("pinsync::SwapVerdicts",
                                            "Старого пина %1 нет в отчёте о пинах.")
                    .arg(verdict.oldPin));
        const QString direction = oldBall ? oldBall->direction : QString();

        const IoStandardNeed need = NeedOfIoStandard(verdict.ioStandard);
        if (verdict.ioStandard.isEmpty())
            add(Severity::Warning,
                QCoreApplication::translate("pinsync::SwapVerdicts",
                                            "Стандарт ввода-вывода неизвестен."));
        else if (!need.known)
            add(Severity::Warning,
                QCoreApplication::translate("pinsync::SwapVerdicts",
                                            "Стандарт ввода-вывода \"%1\" неизвестен.")
                    .arg(verdict.ioStandard));

        if (!newBall) {
            add(Severity::Error, QCoreApplication::translate("pinsync::SwapVerdicts",
                                                             "Пина %1 нет в отчёте о пинах.")
                                     .arg(verdict.newPin));
        } else if (const std::optional<QString> notIo = NotAnIoBall(*newBall)) {
            add(Severity::Error, *notIo);
        } else {
            JudgeBank(verdict, *newBall, direction, add);
            JudgeBallUse(verdict, *newBall, direction, add);
            JudgePolarity(verdict, oldBall, *newBall, need, add);
        }
        JudgeSharedBall(verdict, add);

        if (!verdict.oldBank.isEmpty() && !verdict.newBank.isEmpty()
            && verdict.oldBank.compare(verdict.newBank, Qt::CaseInsensitive) != 0)
            add(Severity::Ok, QCoreApplication::translate("pinsync::SwapVerdicts", "банк %1 → %2")
                                  .arg(verdict.oldBank, verdict.newBank));

        std::stable_sort(reasons.begin(), reasons.end(),
                         [](const Reason& a, const Reason& b) { return a.severity > b.severity; });
        for (const Reason& reason : reasons) {
            verdict.verdict = std::max(verdict.verdict, reason.severity);
            verdict.reasons.append(reason.text);
        }
        return verdict;
    }

private:
    QString FinalPin(int row) const
    {
        const QString& newPin = m_table.Cell(kQsfNewPinColumn, row);
        return PinTable::IsBlank(newPin) ? m_table.Cell(kQsfPinColumn, row) : newPin;
    }

    template <typename Add>
    void JudgeBank(const SwapVerdict& verdict, const ReportBall& newBall, const QString& direction,
                   const Add& add) const
    {
        const std::optional<int> required = RequiredVccio(verdict.ioStandard, direction);
        if (!required)
            return;
        const std::optional<int> vccio = m_report.BankMillivolts(newBall.bank);
        if (!vccio)
            add(Severity::Warning, QCoreApplication::translate("pinsync::SwapVerdicts",
                                                               "Напряжение банка %1 неизвестно.")
                                       .arg(newBall.bank));
        else if (*vccio != *required)
            add(Severity::Error,
                QCoreApplication::translate("pinsync::SwapVerdicts",
                                            "Банк %1 питается %2, а стандарт \"%3\" требует %4.")
                    .arg(newBall.bank, VoltsText(*vccio), verdict.ioStandard,
                         VoltsText(*required)));
    }

    // What the report says the new ball does now.
    template <typename Add>
    void JudgeBallUse(const SwapVerdict& verdict, const ReportBall& newBall,
                      const QString& direction, const Add& add) const
    {
        const BallKind kind = KindOfBall(newBall);
        if (kind == BallKind::Configuration)
            add(Severity::Warning, QCoreApplication::translate("pinsync::SwapVerdicts",
                                                               "Пин %1 служит конфигурации (%2).")
                                       .arg(newBall.location, newBall.usage));
        if (kind == BallKind::Unused && newBall.usage == QLatin1String("GND+")
            && IsOutput(direction))
            add(Severity::Warning,
                QCoreApplication::translate(
                    "pinsync::SwapVerdicts",
                    "Пин %1 отмечен GND+ (неиспользуемый вход): выход на нём может "
                    "не работать.")
                    .arg(newBall.location));
        if (kind != BallKind::Signal)
            return;
        // Occupancy is the table's: a ball a row holds is free once that row moves away,
        // whatever name the report gives its signal (the table may have been renamed since
        // the compile). A row that stays on it is told by JudgeSharedBall.
        if (m_rowsHoldingPin.contains(Upper(newBall.location)))
            return;
        // A negative leg belongs to the row on its positive leg: taken while that row stays,
        // free when the pair moves away.
        if (newBall.negativeLeg && !newBall.positiveLeg.isEmpty()) {
            const auto pairRows = m_rowsHoldingPin.constFind(Upper(newBall.positiveLeg));
            if (pairRows != m_rowsHoldingPin.cend()) {
                for (int pairRow : *pairRows) {
                    if (Upper(FinalPin(pairRow)) != Upper(newBall.positiveLeg))
                        continue;
                    add(Severity::Error,
                        QCoreApplication::translate("pinsync::SwapVerdicts",
                                                    "Пин %1 — (n)-вывод пары %2, которая "
                                                    "остаётся на месте.")
                            .arg(newBall.location, m_table.Cell(kQsfSignalColumn, pairRow)));
                    return;
                }
                return;
            }
        }
        // A ball the table does not hold: the report's signal on it is one the table does not
        // place there. Only a name the table lacks altogether is told; a name the table places
        // elsewhere is a report older than the table.
        const QString holder = newBall.SignalName();
        if (holder.compare(verdict.signal, Qt::CaseInsensitive) == 0
            || m_rowsOfSignal.contains(holder.toLower()))
            return;
        add(Severity::Warning, QCoreApplication::translate("pinsync::SwapVerdicts",
                                                           "В отчёте пин %1 занят сигналом %2, "
                                                           "которого нет в таблице.")
                                   .arg(newBall.location, newBall.usage));
    }

    template <typename Add>
    void JudgePolarity(const SwapVerdict& verdict, const ReportBall* oldBall,
                       const ReportBall& newBall, const IoStandardNeed& need, const Add& add) const
    {
        const bool negative =
            verdict.signal.endsWith(kNegativeSuffix) || (oldBall && oldBall->negativeLeg);
        const bool positive = !negative
                              && ((oldBall && m_positiveLegs.contains(Upper(oldBall->location)))
                                  || need.differential);
        if (positive && newBall.negativeLeg)
            add(Severity::Warning,
                QCoreApplication::translate("pinsync::SwapVerdicts",
                                            "Полярность пары перевёрнута: P-вывод ложится "
                                            "на пин %1, (n)-вывод пары %2.")
                    .arg(newBall.location, newBall.SignalName()));
        if (negative && m_positiveLegs.contains(Upper(newBall.location)))
            add(Severity::Warning,
                QCoreApplication::translate("pinsync::SwapVerdicts",
                                            "Полярность пары перевёрнута: (n)-вывод "
                                            "ложится на пин %1, P-вывод пары %2.")
                    .arg(newBall.location, newBall.usage));
    }

    // Another row of the table that ends on the same ball.
    template <typename Add> void JudgeSharedBall(const SwapVerdict& verdict, const Add& add) const
    {
        const auto rows = m_rowsOnPin.constFind(Upper(verdict.newPin));
        if (rows == m_rowsOnPin.cend())
            return;
        for (int other : *rows) {
            if (other == verdict.row)
                continue;
            add(Severity::Error,
                QCoreApplication::translate("pinsync::SwapVerdicts",
                                            "На пин %1 попадает и сигнал %2 (строка %3).")
                    .arg(verdict.newPin, m_table.Cell(kQsfSignalColumn, other))
                    .arg(other));
            return;
        }
    }

    const PinTable& m_table;
    const PinReport& m_report;
    const IoStandards& m_ioStandards;
    QHash<QString, std::vector<int>> m_rowsOnPin;      // upper-case final pin -> rows
    QHash<QString, std::vector<int>> m_rowsHoldingPin; // upper-case "Pin" -> rows
    QHash<QString, std::vector<int>> m_rowsOfSignal;   // lower-case signal -> rows
    QSet<QString> m_positiveLegs;                      // upper-case locations
};

} // namespace

std::vector<SwapVerdict> JudgeSwaps(const PinTable& qsfTable, const PinReport& report,
                                    const IoStandards& ioStandards)
{
    const SwapJudge judge(qsfTable, report, ioStandards);
    std::vector<SwapVerdict> verdicts;
    for (int row = 1; row < qsfTable.RowCount(); ++row) {
        if (!PinTable::IsBlank(qsfTable.Cell(kQsfNewPinColumn, row)))
            verdicts.push_back(judge.Judge(row));
    }
    return verdicts;
}

std::vector<SwapVerdict> UncheckedSwaps(const PinTable& qsfTable, const IoStandards& ioStandards)
{
    std::vector<SwapVerdict> swaps;
    for (int row = 1; row < qsfTable.RowCount(); ++row) {
        const QString& newPin = qsfTable.Cell(kQsfNewPinColumn, row);
        if (PinTable::IsBlank(newPin))
            continue;
        SwapVerdict swap;
        swap.row = row;
        swap.signal = qsfTable.Cell(kQsfSignalColumn, row);
        swap.oldPin = qsfTable.Cell(kQsfPinColumn, row);
        swap.newPin = newPin;
        swap.ioStandard = ioStandards.value(swap.signal);
        swap.verdict = Severity::Unchecked;
        swaps.push_back(std::move(swap));
    }
    return swaps;
}

std::vector<int> AcceptedByDefault(const std::vector<SwapVerdict>& verdicts)
{
    std::vector<int> rows;
    for (const SwapVerdict& verdict : verdicts) {
        if (verdict.verdict != Severity::Error)
            rows.push_back(verdict.row);
    }
    return rows;
}

} // namespace pinsync
