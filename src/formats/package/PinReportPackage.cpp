#include "formats/package/PinReportPackage.h"

namespace pinsync {

namespace {

BallRole RoleOfKind(const ReportBall& ball)
{
    switch (KindOfBall(ball)) {
    case BallKind::Signal:
    case BallKind::Configuration:
    case BallKind::Unused:
        return BallRole::UserIo;
    case BallKind::Dedicated:
        return BallRole::Dedicated;
    case BallKind::Power:
        return ball.usage.startsWith(u"VCCIO", Qt::CaseInsensitive) ? BallRole::BankSupply
                                                                    : BallRole::Power;
    case BallKind::Ground:
        return BallRole::Ground;
    case BallKind::NoConnect:
        return BallRole::NoConnect;
    case BallKind::DoNotUse:
        return BallRole::Reserved;
    }
    return BallRole::Dedicated;
}

} // namespace

PackageData PackageOfPinReport(const PinReport& report)
{
    PackageData data;
    data.kind = PackageFileKind::QuartusPinReport;
    data.source = report.source;
    data.design = report.design;
    data.everyPairNamed = false;
    data.device = report.device;
    for (const BankVoltage& bank : report.banks)
        data.banks.append(PackageBank{bank.bank, bank.millivolts, 0});
    QHash<QString, int> ballOfLocation;
    for (const ReportBall& reportBall : report.balls) {
        const BallKind kind = KindOfBall(reportBall);
        PackageBall ball;
        ball.line = reportBall.line;
        ball.location = reportBall.location;
        ball.function = reportBall.usage;
        ball.role = RoleOfKind(reportBall);
        ball.bank = reportBall.bank;
        if (ball.bank.isEmpty() && ball.role == BallRole::BankSupply)
            ball.bank = reportBall.usage.mid(5);
        // A dual-purpose pin serving the configuration in this compile.
        ball.configuration = kind == BallKind::Configuration;
        ball.unusedIo = kind == BallKind::Unused;
        if (kind == BallKind::Signal) {
            ball.signal = reportBall.SignalName();
            ball.ioStandard = reportBall.ioStandard;
            ball.direction = reportBall.direction.toLower();
        }
        if (ball.role == BallRole::Power || ball.role == BallRole::BankSupply)
            ball.supplyMillivolts = ParseMillivolts(reportBall.voltage);
        if (reportBall.negativeLeg && !reportBall.positiveLeg.isEmpty()) {
            ball.leg = PairLeg::N;
            ball.signalLeg = PairLeg::N;
            ball.partner = reportBall.positiveLeg;
            ball.pairSignal = ball.signal;
        }
        ballOfLocation.insert(ball.location.toUpper(), static_cast<int>(data.balls.size()));
        data.balls.append(std::move(ball));
    }
    // Each negative leg names its positive leg; the positive leg learns its partner back.
    for (qsizetype i = 0; i < data.balls.size(); ++i) {
        if (data.balls.at(i).leg != PairLeg::N)
            continue;
        const auto positive = ballOfLocation.constFind(data.balls.at(i).partner.toUpper());
        if (positive == ballOfLocation.cend())
            continue;
        PackageBall& p = data.balls[*positive];
        if (!p.partner.isEmpty()) {
            // A second "(n)" ball of the same name: the pair is the first one's.
            data.balls[i].leg = PairLeg::None;
            data.balls[i].signalLeg = PairLeg::None;
            data.balls[i].partner.clear();
            data.balls[i].pairSignal.clear();
            continue;
        }
        p.leg = PairLeg::P;
        p.signalLeg = PairLeg::P;
        p.partner = data.balls.at(i).location;
        p.pairSignal = p.signal;
    }
    data.Index();
    // Index() added the banks only balls name; where the header names no voltage, the
    // bank's VCCIO balls may. Voltages are no part of the index.
    for (PackageBank& bank : data.banks) {
        if (!bank.millivolts)
            bank.millivolts = report.BankMillivolts(bank.name);
    }
    return data;
}

} // namespace pinsync
