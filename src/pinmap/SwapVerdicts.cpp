// The swap review: each swap of the QSF table judged against the FPGA's package data, one set
// of rules for every vendor.
#include "pinmap/SwapVerdicts.h"

#include "core/TableColumns.h"
#include "formats/pinreport/PinReport.h"
#include "pinmap/IoStandardNeeds.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace pinsync {

namespace {

// Key folding for the ball hashes: m_rowsOnPin, m_rowsHoldingPin and m_impliedLegs are both filled
// and searched through it, so "a12" and "A12" meet under one key. A lookup that skips it would
// miss entries. Outer blanks are not removed.
QString Upper(const QString& pin)
{
    return pin.toUpper();
}

// Two empty names compare equal, so a caller for whom empty means "unknown" has to test for that
// first, as Judge does before it reports a bank change.
bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The vendor is derived once from the kind of package file and then steers both NeedOfIoStandard
// and RequiredVccio, so the two read a standard's name by the same vendor's rules.
IoVendor VendorOfPackage(PackageFileKind kind)
{
    switch (kind) {
    case PackageFileKind::QuartusPinReport:
        return IoVendor::Intel;
    case PackageFileKind::AmdPackageText:
    case PackageFileKind::AmdPackageCsv:
    case PackageFileKind::VivadoPortTable:
        return IoVendor::Amd;
    case PackageFileKind::LatticePinout:
        return IoVendor::Lattice;
    }
    // Reached for a kind that no case lists. Leaving out a default label lets a compiler warn when
    // the enumeration grows.
    return IoVendor::Any;
}

// The reason a ball cannot take a signal at all, or nothing when it is a user I/O of a bank.
std::optional<QString> NotAnIoBall(const PackageBall& ball)
{
    // UserIo is the one role that goes on to the bank test below; the others return their sentence
    // at once.
    switch (ball.role) {
    case BallRole::UserIo:
        break;
    case BallRole::BankSupply:
    case BallRole::Power:
        return QCoreApplication::translate("pinsync::SwapVerdicts",
                                           "Пин %1 — питание (%2), не ввод-вывод.")
            .arg(ball.location, ball.function);
    case BallRole::Ground:
        return QCoreApplication::translate("pinsync::SwapVerdicts",
                                           "Пин %1 — земля (%2), не ввод-вывод.")
            .arg(ball.location, ball.function);
    case BallRole::NoConnect:
        return QCoreApplication::translate("pinsync::SwapVerdicts",
                                           "Пин %1 — NC, внутри не подключён.")
            .arg(ball.location);
    case BallRole::Reserved:
        return QCoreApplication::translate("pinsync::SwapVerdicts",
                                           "Пин %1 — %2, подключать нельзя.")
            .arg(ball.location, ball.function);
    case BallRole::Dedicated:
        return QCoreApplication::translate("pinsync::SwapVerdicts",
                                           "Пин %1 — выделенный вывод (%2), не ввод-вывод.")
            .arg(ball.location, ball.function);
    case BallRole::Transceiver:
        return QCoreApplication::translate("pinsync::SwapVerdicts",
                                           "Пин %1 — вывод трансивера (%2), не ввод-вывод.")
            .arg(ball.location, ball.function);
    case BallRole::Analog:
        return QCoreApplication::translate("pinsync::SwapVerdicts",
                                           "Пин %1 — аналоговый вывод (%2), не ввод-вывод.")
            .arg(ball.location, ball.function);
    }
    // JudgeBank looks the supply up by bank name, so a ball without one is turned away here and
    // the later checks can rely on a filled bank.
    if (ball.bank.isEmpty())
        return QCoreApplication::translate("pinsync::SwapVerdicts",
                                           "Пин %1 не входит ни в один банк.")
            .arg(ball.location);
    return std::nullopt;
}

// An empty direction gives false, so a signal of unknown direction raises no GND+ warning.
bool IsOutput(const QString& direction)
{
    return direction == QLatin1String("output") || direction == QLatin1String("bidir");
}

// PairLeg::None also reads as "P", so callers should have a real leg in hand; the polarity message
// is built after None has been ruled out for the new ball.
QString LegText(PairLeg leg)
{
    return leg == PairLeg::N ? QStringLiteral("N") : QStringLiteral("P");
}

// The name of the other half of a differential signal by the usual spellings: "clk_p" and
// "clk_n", "CLK_P" and "CLK_N", "tx" and "tx(n)" (a name of no leg is the positive half of
// Quartus's pair).
QString OtherHalfName(const QString& signal)
{
    static const QString kNegative = QStringLiteral("(n)");
    // Without this an empty signal would yield "(n)" and LearnPair would search the table for that
    // name.
    if (signal.isEmpty())
        return QString();
    // "tx(n)" loses its last three characters and gives "tx"; "tx(N)" does the same.
    if (signal.endsWith(kNegative, Qt::CaseInsensitive))
        return signal.chopped(kNegative.size());
    // The size test asks for at least one character before the underscore: "a_p" is a leg name,
    // while a bare "_p" falls through to the last line.
    if (signal.size() > 2 && signal.at(signal.size() - 2) == u'_') {
        const QChar leg = signal.back();
        // The stem keeps the underscore: "clk_p" gives "clk_", to which the opposite letter is
        // added in the same case, making "clk_n".
        const QString stem = signal.chopped(1);
        if (leg == u'p')
            return stem + u'n';
        if (leg == u'n')
            return stem + u'p';
        if (leg == u'P')
            return stem + u'N';
        if (leg == u'N')
            return stem + u'P';
    }
    // This is merely a candidate: any name without a known ending gets one, "led" giving "led(n)".
    // Whether such a signal exists is settled by RowOfSignal.
    return signal + kNegative;
}

// The leg a name spells: "(n)", "_n" and "_N" the negative one, "_p" and "_P" the positive.
PairLeg LegOfName(const QString& signal)
{
    // Tested before the underscore endings, so "clk_p(n)" counts as the negative leg.
    if (signal.endsWith(QLatin1String("(n)"), Qt::CaseInsensitive))
        return PairLeg::N;
    if (signal.size() > 2 && signal.at(signal.size() - 2) == u'_') {
        const QChar leg = signal.back().toUpper();
        if (leg == u'N')
            return PairLeg::N;
        if (leg == u'P')
            return PairLeg::P;
    }
    // A plain "tx" ends here although OtherHalfName treats it as the positive half; LearnPair then
    // takes the leg from the old ball or falls back to P.
    return PairLeg::None;
}

// A plain substring match, so "sysclk_en" counts as a clock too. Both tests are needed because
// "CLOCK" does not contain "CLK".
bool IsClockName(const QString& signal)
{
    return signal.contains(QLatin1String("CLK"), Qt::CaseInsensitive)
           || signal.contains(QLatin1String("CLOCK"), Qt::CaseInsensitive);
}

// What the judge knows of one row before judging any swap.
struct RowFacts {
    QString signal;
    QString finalPin; // "New Pin" when filled, else "Pin"
    // Points into the package data, which must outlive the judge; null when the package has no
    // ball named by "Pin".
    const PackageBall* oldBall = nullptr;
    // Empty when neither the inputs nor the old ball give a standard; Judge turns that into an
    // unknown_standard warning.
    QString ioStandard;
    IoStandardNeed need;
    bool differential = false;   // by its standard, its name or the file
    PairLeg leg = PairLeg::None; // the leg it belongs on, for a differential signal
    int partnerRow = -1;         // the row of the pair's other half, -1 when none
};

// Gathers facts about the whole table in its constructor, then judges single rows from them
// without changing anything. The whole table is needed because a verdict depends on where other
// rows end up, including rows that have no swap.
class SwapJudge {
public:
    // The three passes must keep their order: LearnPair searches m_rowsOfSignal, which has to hold
    // every row first, and the last pass reads the differential and partnerRow values that
    // LearnPair sets.
    SwapJudge(const PinTable& qsfTable, const PackageData& package, const SwapJudgeInputs& inputs)
        : m_table(qsfTable), m_package(package), m_inputs(inputs),
          m_supplies(package, inputs.board), m_vendor(VendorOfPackage(package.kind))
    {
        const int rows = qsfTable.RowCount();
        // Facts are indexed directly by table row, so slot 0 exists but stays unused; the lower
        // bound of 1 keeps that slot for an empty table as well.
        m_rows.resize(static_cast<size_t>(std::max(rows, 1)));
        for (int row = 1; row < rows; ++row) {
            RowFacts& facts = m_rows[static_cast<size_t>(row)];
            facts.signal = qsfTable.Cell(kQsfSignalColumn, row);
            const QString& pin = qsfTable.Cell(kQsfPinColumn, row);
            const QString& newPin = qsfTable.Cell(kQsfNewPinColumn, row);
            // A row with "Pin" 5 and "New Pin" 6 ends on 6; with a blank "New Pin" it ends on 5.
            facts.finalPin = PinTable::IsBlank(newPin) ? pin : newPin;
            // Rows without a pin are left out; otherwise they would gather under a blank key and
            // look like signals sharing one ball.
            if (!PinTable::IsBlank(facts.finalPin))
                m_rowsOnPin[Upper(facts.finalPin)].push_back(row);
            // Keyed by the pin before the swap, even for a row that moves away: a swap 5 → 6 is
            // listed under 5 here and under 6 in m_rowsOnPin.
            if (!PinTable::IsBlank(pin))
                m_rowsHoldingPin[Upper(pin)].push_back(row);
            if (!facts.signal.isEmpty())
                m_rowsOfSignal[facts.signal.toLower()].push_back(row);
            facts.oldBall = package.Ball(pin);
            // An entry in the inputs wins over the package data even when its value is empty,
            // because the test is for presence and not for content.
            facts.ioStandard = inputs.ioStandards.contains(facts.signal)
                                   ? inputs.ioStandards.value(facts.signal)
                                   : (facts.oldBall ? facts.oldBall->ioStandard : QString());
            facts.need = NeedOfIoStandard(facts.ioStandard, m_vendor);
        }
        for (int row = 1; row < rows; ++row)
            LearnPair(row);
        // The other leg of a pair a differential signal holds alone is taken with it.
        for (int row = 1; row < rows; ++row) {
            // A pair whose two halves both have rows needs no implied leg, since each half is
            // already listed on its own ball.
            const RowFacts& facts = m_rows[static_cast<size_t>(row)];
            if (!facts.differential || facts.partnerRow >= 0)
                continue;
            // The final pin is used, so a lone differential signal that is itself being swapped
            // claims the partner of its new ball and gives up that of the old one.
            const PackageBall* ball = package.Ball(facts.finalPin);
            // If two rows imply the same ball, the later row replaces the earlier one.
            if (ball && ball->leg != PairLeg::None && !ball->partner.isEmpty())
                m_impliedLegs.insert(Upper(ball->partner), row);
        }
    }

    // Expects a row from 1 to RowCount - 1 with a filled "New Pin". Each check appends reasons
    // without stopping the others, apart from the ball checks that need a usable I/O ball; the
    // verdict is the worst severity collected.
    SwapVerdict Judge(int row) const
    {
        const RowFacts& facts = m_rows[static_cast<size_t>(row)];
        SwapVerdict verdict;
        verdict.row = row;
        verdict.signal = facts.signal;
        verdict.oldPin = m_table.Cell(kQsfPinColumn, row);
        verdict.newPin = m_table.Cell(kQsfNewPinColumn, row);
        const PackageBall* oldBall = facts.oldBall;
        const PackageBall* newBall = m_package.Ball(verdict.newPin);
        if (oldBall)
            verdict.oldBank = oldBall->bank;
        if (newBall)
            verdict.newBank = newBall->bank;
        verdict.ioStandard = facts.ioStandard;

        // Captures the verdict by reference, so the helpers that receive this lambda append to the
        // same list. They are templates because a lambda's type has no name.
        const auto add = [&verdict](Severity severity, const char* code, const QString& text) {
            verdict.reasons.push_back(SwapReason{severity, QString::fromLatin1(code), text});
        };
        // Judging goes on without the old ball: the direction is then empty, and any VREF or
        // configuration role of the new ball counts as newly gained.
        if (!oldBall)
            add(Severity::Warning, reason::kOldNotInPackage,
                QCoreApplication::translate("pinsync::SwapVerdicts",
                                            "Старого пина %1 нет в данных корпуса.")
                    .arg(verdict.oldPin));
        // A missing standard and an unrecognised one share a code but differ in text, so a script
        // sees one case while the user sees the name that was not understood.
        if (verdict.ioStandard.isEmpty())
            add(Severity::Warning, reason::kUnknownStandard,
                QCoreApplication::translate("pinsync::SwapVerdicts",
                                            "Стандарт ввода-вывода неизвестен."));
        else if (!facts.need.known)
            add(Severity::Warning, reason::kUnknownStandard,
                QCoreApplication::translate("pinsync::SwapVerdicts",
                                            "Стандарт ввода-вывода \"%1\" неизвестен.")
                    .arg(verdict.ioStandard));

        // The checks in the last branch assume a user I/O with a bank, so a ball that is absent or
        // has another role gets its single not_io error and skips them.
        if (!newBall) {
            add(Severity::Error, reason::kNotIo,
                QCoreApplication::translate("pinsync::SwapVerdicts",
                                            "Пина %1 нет в данных корпуса.")
                    .arg(verdict.newPin));
        } else if (const std::optional<QString> notIo = NotAnIoBall(*newBall)) {
            add(Severity::Error, reason::kNotIo, *notIo);
        } else {
            // The direction belongs to the signal, so it is read from the ball the signal sits on
            // now, not from the new one.
            const QString direction = oldBall ? oldBall->direction : QString();
            JudgeBank(verdict, *newBall, direction, add);
            JudgeDoubledFunctions(row, *newBall, direction, add);
            JudgeOccupant(verdict, *newBall, add);
            JudgePair(row, *newBall, add);
            JudgeClock(row, *newBall, add);
        }
        // Compares pins of the table alone, so it also runs for a ball the package lacks; such a
        // ball named by two rows gets both not_io and taken.
        JudgeSharedBall(verdict, add);

        // Both banks must be known, or a missing ball would read as a move from a nameless bank.
        // The note has severity Ok and leaves the verdict as it is.
        if (!verdict.oldBank.isEmpty() && !verdict.newBank.isEmpty()
            && !SameName(verdict.oldBank, verdict.newBank))
            add(Severity::Ok, reason::kBankChange,
                QCoreApplication::translate("pinsync::SwapVerdicts", "банк %1 → %2")
                    .arg(verdict.oldBank, verdict.newBank));

        // The stable sort keeps reasons of equal severity in the order the checks ran, so the
        // output is repeatable. This and the maximum below rely on Severity growing from Ok
        // through Warning to Error.
        std::stable_sort(
            verdict.reasons.begin(), verdict.reasons.end(),
            [](const SwapReason& a, const SwapReason& b) { return a.severity > b.severity; });
        // The verdict starts at Ok, which is what a swap without reasons keeps.
        for (const SwapReason& reason : verdict.reasons)
            verdict.verdict = std::max(verdict.verdict, reason.severity);
        return verdict;
    }

private:
    const RowFacts& Facts(int row) const { return m_rows[static_cast<size_t>(row)]; }

    // The first row of a signal other than row, or -1.
    int RowOfSignal(const QString& signal, int row) const
    {
        // Lower case matches the key used in the constructor, so names that differ just in letter
        // case count as one signal.
        const auto rows = m_rowsOfSignal.constFind(signal.toLower());
        if (rows == m_rowsOfSignal.cend())
            return -1;
        // Rows were added in ascending order, so for a repeated signal the lowest other row is
        // returned.
        for (int other : *rows) {
            if (other != row)
                return other;
        }
        return -1;
    }

    // Whether the row's signal is one half or the whole of a differential pair, which leg it
    // belongs on and which row holds the other half.
    void LearnPair(int row)
    {
        RowFacts& facts = m_rows[static_cast<size_t>(row)];
        const PackageBall* oldBall = facts.oldBall;
        // The file places this very signal on its old ball and names its leg.
        const bool fileNamesLeg = oldBall && oldBall->signalLeg != PairLeg::None
                                  && SameName(oldBall->signal, facts.signal);
        // Either source is enough: a standard that is differential by nature, or a file that names
        // the signal's leg.
        facts.differential = facts.need.differential || fileNamesLeg;
        const QString otherName = OtherHalfName(facts.signal);
        // Found before the signal is known to be differential, but used as a partner only if it
        // turns out to be.
        const int byName = otherName.isEmpty() ? -1 : RowOfSignal(otherName, row);
        // The "(n)" ending alone marks a differential signal, while "_n" does not: "rst_n" stays
        // single-ended unless its standard or the file says otherwise.
        if (facts.signal.endsWith(QLatin1String("(n)"), Qt::CaseInsensitive))
            facts.differential = true;
        // A single-ended signal keeps leg None and partnerRow -1, even when a row with the
        // matching "_p" or "_n" name exists.
        if (!facts.differential)
            return;
        // The pair name given by the file goes before the spelling of the signal. It is ignored
        // when it repeats the signal itself, since that says nothing about the other half.
        if (fileNamesLeg && !oldBall->pairSignal.isEmpty()
            && !SameName(oldBall->pairSignal, facts.signal))
            facts.partnerRow = RowOfSignal(oldBall->pairSignal, row);
        if (facts.partnerRow < 0)
            facts.partnerRow = byName;
        // The leg spelled by a name counts when the table also holds the other half, or when the
        // name ends in "(n)". A differential "rst_n" with no "rst_p" row is therefore not taken
        // for a negative leg.
        const PairLeg named = byName >= 0 || facts.signal.endsWith(QLatin1String("(n)"))
                                  ? LegOfName(facts.signal)
                                  : PairLeg::None;
        // The sources are tried from the most direct to the weakest: the leg the file states, the
        // name, then the leg of the old ball.
        if (fileNamesLeg)
            facts.leg = oldBall->signalLeg;
        else if (named != PairLeg::None)
            facts.leg = named;
        else if (oldBall && oldBall->leg != PairLeg::None)
            facts.leg = oldBall->leg;
        else
            facts.leg = PairLeg::P; // a pair placed by one name is placed by its P leg
    }

    // Compares the voltage the standard needs with that of the new ball's bank. Disagreement is an
    // error; a bank voltage that is unknown or contradictory is just a warning, since nothing is
    // proved wrong.
    template <typename Add>
    void JudgeBank(const SwapVerdict& verdict, const PackageBall& newBall, const QString& direction,
                   const Add& add) const
    {
        // No value means there is no requirement to compare with, so the bank is not examined at
        // all, not even for a missing voltage.
        const std::optional<int> required = RequiredVccio(verdict.ioStandard, direction, m_vendor);
        if (!required)
            return;
        const BankSupply* supply = m_supplies.Find(newBall.bank);
        // Nets that name different voltages give no single value to compare, so the warning lists
        // them all and the comparison is skipped.
        if (supply && supply->Conflict()) {
            add(Severity::Warning, reason::kUnknownVoltage,
                QCoreApplication::translate(
                    "pinsync::SwapVerdicts",
                    "Напряжение банка %1 неизвестно: цепи его питания называют %2.")
                    .arg(newBall.bank, VoltagesText(supply->netMillivolts)));
            return;
        }
        // A bank with no supply entry and an entry without a voltage are treated alike. Beyond the
        // next test supply cannot be null, since a voltage can come from nowhere else.
        const std::optional<int> vccio = supply ? supply->millivolts : std::nullopt;
        // With 2500 mV on the bank and 3300 mV required, one of the two error branches applies;
        // the board branch is tested first because the general one would also match it.
        if (!vccio)
            add(Severity::Warning, reason::kUnknownVoltage,
                QCoreApplication::translate("pinsync::SwapVerdicts",
                                            "Напряжение банка %1 неизвестно.")
                    .arg(newBall.bank));
        else if (*vccio != *required && supply->source == BankVoltageSource::Board)
            // Where the voltage was learnt, so that a wrong net name is found at once.
            add(Severity::Error, reason::kBankVoltage,
                QCoreApplication::translate(
                    "pinsync::SwapVerdicts",
                    "Банк %1 питается %2 (цепь платы %3), а стандарт \"%4\" требует %5.")
                    .arg(newBall.bank, VoltsText(*vccio), supply->nets.join(QStringLiteral(", ")),
                         verdict.ioStandard, VoltsText(*required)));
        else if (*vccio != *required)
            add(Severity::Error, reason::kBankVoltage,
                QCoreApplication::translate("pinsync::SwapVerdicts",
                                            "Банк %1 питается %2, а стандарт \"%3\" требует %4.")
                    .arg(newBall.bank, VoltsText(*vccio), verdict.ioStandard,
                         VoltsText(*required)));
    }

    // What else the new ball is: a configuration pin, the bank's VREF, a tied unused input.
    template <typename Add>
    void JudgeDoubledFunctions(int row, const PackageBall& newBall, const QString& direction,
                               const Add& add) const
    {
        const PackageBall* oldBall = Facts(row).oldBall;
        // A signal already on a configuration ball gains no new risk by moving to another, so the
        // warning is for a newly acquired role; the VREF test below works the same way.
        if (newBall.configuration && !(oldBall && oldBall->configuration))
            add(Severity::Warning, reason::kConfigBall,
                QCoreApplication::translate("pinsync::SwapVerdicts",
                                            "Пин %1 служит конфигурации (%2).")
                    .arg(newBall.location, newBall.function));
        if (newBall.vref && !(oldBall && oldBall->vref))
            add(Severity::Warning, reason::kVrefBall,
                QCoreApplication::translate(
                    "pinsync::SwapVerdicts",
                    "Пин %1 — также VREF банка %2: банк с опорным напряжением его потеряет.")
                    .arg(newBall.location, newBall.bank));
        if (newBall.unusedIo && newBall.function == QLatin1String("GND+") && IsOutput(direction))
            add(Severity::Warning, reason::kUnusedInput,
                QCoreApplication::translate(
                    "pinsync::SwapVerdicts",
                    "Пин %1 отмечен GND+ (неиспользуемый вход): выход на нём может не работать.")
                    .arg(newBall.location));
    }

    // A ball the table does not hold, on which the file places a signal the table lacks.
    // Occupancy is the table's: a ball a row holds is free once that row moves away, whatever
    // name the file gives its signal (the table may have been renamed since); a name the table
    // places elsewhere is a file older than the table.
    template <typename Add>
    void JudgeOccupant(const SwapVerdict& verdict, const PackageBall& newBall, const Add& add) const
    {
        // Looks at "Pin" and not at the final pins: if a row leaves ball 6 in this same table, the
        // signal the file shows on 6 is accounted for. A row that stays there is caught by
        // JudgeSharedBall.
        if (newBall.signal.isEmpty() || m_rowsHoldingPin.contains(Upper(newBall.location)))
            return;
        if (newBall.leg != PairLeg::None && !newBall.partner.isEmpty()
            && HeldByDifferential(newBall.partner))
            return; // the other leg of a pair a differential signal holds: told by JudgePair
        if (SameName(newBall.signal, verdict.signal)
            || m_rowsOfSignal.contains(newBall.signal.toLower()))
            return;
        add(Severity::Warning, reason::kTakenInReport,
            QCoreApplication::translate(
                "pinsync::SwapVerdicts",
                "В данных корпуса пин %1 занят сигналом %2, которого нет в таблице.")
                .arg(newBall.location, newBall.signal));
    }

    // The first check concerns any signal, single-ended ones included, since it protects another
    // signal's pair; the rest applies to differential signals.
    template <typename Add>
    void JudgePair(int row, const PackageBall& newBall, const Add& add) const
    {
        const RowFacts& facts = Facts(row);
        // The ball may be the other leg of a pair a differential signal holds alone.
        const auto implied = m_impliedLegs.constFind(Upper(newBall.location));
        // FormsPair exempts two differential rows on opposite legs, which would otherwise report
        // each other as intruders when their names do not match.
        if (implied != m_impliedLegs.cend() && *implied != row && !FormsPair(row, *implied)) {
            const RowFacts& holder = Facts(*implied);
            add(Severity::Error, reason::kTaken,
                QCoreApplication::translate(
                    "pinsync::SwapVerdicts",
                    "Пин %1 — %2-вывод пары, которую занимает дифференциальный сигнал %3 (пин %4).")
                    .arg(newBall.location, LegText(newBall.leg), holder.signal, holder.finalPin));
        }
        if (!facts.differential)
            return;
        if (newBall.leg == PairLeg::None) {
            // A pin report names only the pairs in use: a ball of no named pair may be a leg.
            if (!m_package.everyPairNamed)
                return;
            add(Severity::Warning, reason::kPairSplit,
                QCoreApplication::translate(
                    "pinsync::SwapVerdicts",
                    "Сигнал %1 дифференциальный, а пин %2 не входит ни в одну пару.")
                    .arg(facts.signal, newBall.location));
            return;
        }
        // Does not return, as polarity and splitting are separate questions. If clk_p and clk_n
        // exchange the two balls of one pair, both get a polarity warning but neither a split,
        // because they still sit on partner balls.
        if (newBall.leg != facts.leg)
            add(Severity::Warning, reason::kPairPolarity,
                QCoreApplication::translate(
                    "pinsync::SwapVerdicts",
                    "Полярность пары перевёрнута: %1-вывод %2 ложится на пин %3, %4-вывод пары.")
                    .arg(LegText(facts.leg), facts.signal, newBall.location, LegText(newBall.leg)));
        // A lone half has nothing to be split from; its unused leg is guarded through
        // m_impliedLegs instead.
        if (facts.partnerRow < 0)
            return;
        const RowFacts& partner = Facts(facts.partnerRow);
        // Uses the partner's final pin, so moving both halves to another pair in one table passes,
        // while moving one half alone is reported.
        if (!SameName(partner.finalPin, newBall.partner))
            add(Severity::Warning, reason::kPairSplit,
                QCoreApplication::translate(
                    "pinsync::SwapVerdicts",
                    "Половины пары %1 и %2 разошлись: пины %3 и %4 — не одна пара.")
                    .arg(facts.signal, partner.signal, newBall.location, partner.finalPin));
    }

    // Whether a row whose "Pin" is the ball places a differential signal there.
    bool HeldByDifferential(const QString& ball) const
    {
        const auto rows = m_rowsHoldingPin.constFind(Upper(ball));
        if (rows == m_rowsHoldingPin.cend())
            return false;
        return std::any_of(rows->cbegin(), rows->cend(),
                           [this](int row) { return Facts(row).differential; });
    }

    // Two rows that place one pair by two names the judge could not pair by name: both
    // differential, on opposite legs, each on the other's partner ball.
    bool FormsPair(int row, int holderRow) const
    {
        // Tests the differential flags and the legs alone. That the balls are partners is already
        // established by the caller's hit in m_impliedLegs, so a call without that lookup would
        // prove too little.
        const RowFacts& facts = Facts(row);
        const RowFacts& holder = Facts(holderRow);
        return facts.differential && holder.differential && facts.leg != holder.leg;
    }

    template <typename Add>
    void JudgeClock(int row, const PackageBall& newBall, const Add& add) const
    {
        const RowFacts& facts = Facts(row);
        // There is something to lose only if the old ball is known to be clock capable and the new
        // one is not; a clock already on an ordinary ball raises nothing.
        if (!facts.oldBall || !facts.oldBall->clockCapable || newBall.clockCapable)
            return;
        // clockPorts holds lower-case names, hence the folding. A declaration or a clock-like name
        // is enough by itself.
        if (!m_inputs.clockPorts.contains(facts.signal.toLower()) && !IsClockName(facts.signal))
            return;
        add(Severity::Warning, reason::kClockCapable,
            QCoreApplication::translate(
                "pinsync::SwapVerdicts",
                "Тактовый сигнал %1 уходит с тактового пина %2 на пин %3, который тактовым "
                "входом не служит.")
                .arg(facts.signal, facts.oldBall->location, newBall.location));
    }

    // Another row of the table that ends on the same ball.
    template <typename Add> void JudgeSharedBall(const SwapVerdict& verdict, const Add& add) const
    {
        // Searches final pins, so an exchange 5 → 6 and 6 → 5 leaves one row on each ball and
        // raises nothing. If the row on 6 stayed, both rows would be listed under 6 and the swap
        // would get the error.
        const auto rows = m_rowsOnPin.constFind(Upper(verdict.newPin));
        if (rows == m_rowsOnPin.cend())
            return;
        for (int other : *rows) {
            if (other == verdict.row)
                continue;
            add(Severity::Error, reason::kTaken,
                QCoreApplication::translate("pinsync::SwapVerdicts",
                                            "На пин %1 попадает и сигнал %2 (строка %3).")
                    .arg(verdict.newPin, m_table.Cell(kQsfSignalColumn, other))
                    .arg(other));
            // One conflicting row is enough for the error; with three rows on a ball the message
            // names the first of the others.
            return;
        }
    }

    // The table, package and inputs are held by reference and must outlive the judge; JudgeSwaps
    // keeps it within a single call.
    const PinTable& m_table;
    const PackageData& m_package;
    const SwapJudgeInputs& m_inputs;
    // Members are initialised in declaration order, so the supplies and the vendor are ready
    // before the constructor body uses them.
    const BankSupplies m_supplies;
    const IoVendor m_vendor;
    std::vector<RowFacts> m_rows;                      // per QSF row; row 0 unused
    QHash<QString, std::vector<int>> m_rowsOnPin;      // upper-case final pin -> rows
    QHash<QString, std::vector<int>> m_rowsHoldingPin; // upper-case "Pin" -> rows
    QHash<QString, std::vector<int>> m_rowsOfSignal;   // lower-case signal -> rows
    QHash<QString, int> m_impliedLegs; // upper-case ball -> the differential row it pairs with
};

} // namespace

// Walks the same list as ReasonCodes, so entry i of one belongs to entry i of the other.
QStringList SwapVerdict::ReasonTexts() const
{
    QStringList texts;
    for (const SwapReason& reason : reasons)
        texts.append(reason.text);
    return texts;
}

QStringList SwapVerdict::ReasonCodes() const
{
    QStringList codes;
    for (const SwapReason& reason : reasons)
        codes.append(reason.code);
    return codes;
}

std::vector<SwapVerdict> JudgeSwaps(const PinTable& qsfTable, const PackageData& package,
                                    const SwapJudgeInputs& inputs)
{
    // Built once for all swaps, before the loop, so each verdict sees the final position of every
    // row and not just of the rows judged so far.
    const SwapJudge judge(qsfTable, package, inputs);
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
        // The same blank test as in JudgeSwaps, so both functions list the same rows in the same
        // order.
        if (PinTable::IsBlank(newPin))
            continue;
        SwapVerdict swap;
        swap.row = row;
        swap.signal = qsfTable.Cell(kQsfSignalColumn, row);
        swap.oldPin = qsfTable.Cell(kQsfPinColumn, row);
        swap.newPin = newPin;
        // A signal without an entry gets an empty standard; there is no package data here to fall
        // back on.
        swap.ioStandard = ioStandards.value(swap.signal);
        // Must be set explicitly: the default is Ok, which would present an unexamined swap as one
        // that passed.
        swap.verdict = Severity::Unchecked;
        swaps.push_back(std::move(swap));
    }
    return swaps;
}

std::vector<int> AcceptedByDefault(const std::vector<SwapVerdict>& verdicts)
{
    std::vector<int> rows;
    for (const SwapVerdict& verdict : verdicts) {
        // Only Error is shut out, so swaps with warnings are accepted as well. The rows keep the
        // order of the verdicts.
        if (verdict.verdict != Severity::Error)
            rows.push_back(verdict.row);
    }
    return rows;
}

} // namespace pinsync
