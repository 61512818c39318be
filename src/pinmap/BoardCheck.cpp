// The board check: the FPGA's balls as the board connects them, against its package data.
#include "pinmap/BoardCheck.h"

#include "formats/netlist/TangoNetList.h"
#include "formats/pinreport/PinReport.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace pinsync {

namespace {

bool NameHasGround(const QString& net)
{
    return net.contains(QLatin1String("GND"), Qt::CaseInsensitive)
           || net.contains(QLatin1String("VSS"), Qt::CaseInsensitive);
}

bool IsNoConnectNet(const QString& net)
{
    return net.startsWith(QLatin1String("NC"), Qt::CaseInsensitive);
}

class BoardJudge {
public:
    BoardJudge(const BoardNets& nets, const PackageData& package)
        : m_nets(nets), m_package(package), m_supplies(package, &nets)
    {
    }

    void Check(const PackageBall& ball, std::vector<BoardFinding>& findings) const
    {
        const QStringList nets = m_nets.NetsOf(ball.location);
        const auto add = [&](Severity severity, const QString& net, const QString& text) {
            findings.push_back(BoardFinding{severity, ball.location, net, text});
        };
        switch (ball.role) {
        case BallRole::BankSupply:
            CheckBankConflict(ball, add);
            [[fallthrough]];
        case BallRole::Power:
            for (const QString& net : nets)
                CheckSupply(ball, net, add);
            break;
        case BallRole::UserIo:
            if (!ball.signal.isEmpty())
                CheckSignal(ball, nets, add);
            else if (ball.unusedIo)
                CheckParked(ball, nets, add);
            break;
        case BallRole::Ground:
            for (const QString& net : nets) {
                if (!NameHasGround(net))
                    add(Severity::Warning, net,
                        QCoreApplication::translate(
                            "pinsync::BoardCheck",
                            "Пин %1 (%2) на цепи %3, в имени которой нет GND или VSS.")
                            .arg(ball.location, ball.function, net));
            }
            break;
        case BallRole::Reserved:
            CheckParked(ball, nets, add);
            break;
        case BallRole::NoConnect:
        case BallRole::Dedicated:
        case BallRole::Transceiver:
        case BallRole::Analog:
            break;
        }
    }

private:
    template <typename Add>
    void CheckSignal(const PackageBall& ball, const QStringList& nets, const Add& add) const
    {
        if (nets.isEmpty())
            add(Severity::Warning, QString(),
                QCoreApplication::translate("pinsync::BoardCheck",
                                            "Пин %1 (%2) не подключён ни к одной цепи платы.")
                    .arg(ball.location, ball.signal));
        for (const QString& net : nets) {
            if (m_nets.nodesOfNet.value(net) <= 1)
                add(Severity::Warning, net,
                    QCoreApplication::translate("pinsync::BoardCheck",
                                                "Пин %1 (%2) — единственный узел цепи %3.")
                        .arg(ball.location, ball.signal, net));
        }
    }

    // An unused I/O the compile parked, or a reserved ball: to stay open or go where its name
    // asks.
    template <typename Add>
    void CheckParked(const PackageBall& ball, const QStringList& nets, const Add& add) const
    {
        if (ball.role == BallRole::Reserved && ball.function.contains(QLatin1String("VCC")))
            return; // tied to a supply, as the vendor asks
        const bool groundAllowed = ball.function.contains(QLatin1String("GND"));
        for (const QString& net : nets) {
            if (m_nets.nodesOfNet.value(net) <= 1 || IsNoConnectNet(net))
                continue;
            if (groundAllowed && NameHasGround(net))
                continue;
            if (ball.role == BallRole::Reserved)
                add(Severity::Warning, net,
                    QCoreApplication::translate(
                        "pinsync::BoardCheck",
                        "Пин %1 (%2) на цепи %3 с другими узлами, а его подключать нельзя.")
                        .arg(ball.location, ball.function, net));
            else
                add(Severity::Warning, net,
                    QCoreApplication::translate(
                        "pinsync::BoardCheck",
                        "Неиспользуемый пин %1 (%2) на цепи %3 с другими узлами.")
                        .arg(ball.location, ball.function, net));
        }
    }

    template <typename Add>
    void CheckSupply(const PackageBall& ball, const QString& net, const Add& add) const
    {
        const std::vector<int> stated = VoltagesInNetName(net);
        if (stated.empty())
            return;
        const bool bankSupply = ball.role == BallRole::BankSupply;
        const std::optional<int> own =
            bankSupply ? m_package.BankMillivolts(ball.bank) : ball.supplyMillivolts;
        if (!own || std::find(stated.begin(), stated.end(), *own) != stated.end())
            return;
        const QString where =
            QCoreApplication::translate("pinsync::BoardCheck", "Пин %1 (%2) на цепи %3 (%4)")
                .arg(ball.location, ball.function, net, VoltagesText(stated));
        add(Severity::Error, net,
            bankSupply
                ? QCoreApplication::translate("pinsync::BoardCheck", "%1, а банк %2 питается %3.")
                      .arg(where, ball.bank, VoltsText(*own))
                : QCoreApplication::translate("pinsync::BoardCheck", "%1, а ему нужно %2.")
                      .arg(where, VoltsText(*own)));
    }

    // Told once per bank, at its first supply ball.
    template <typename Add> void CheckBankConflict(const PackageBall& ball, const Add& add) const
    {
        const BankSupply* supply = m_supplies.Find(ball.bank);
        if (!supply || !supply->Conflict())
            return;
        const QList<int>& supplyBalls = m_package.SupplyBallsOfBank(ball.bank);
        if (supplyBalls.isEmpty() || supplyBalls.constFirst() < 0
            || supplyBalls.constFirst() >= m_package.balls.size()
            || &m_package.balls.at(supplyBalls.constFirst()) != &ball)
            return;
        add(Severity::Error, supply->nets.join(QStringLiteral(", ")),
            QCoreApplication::translate("pinsync::BoardCheck",
                                        "Банк %1 питают цепи разных напряжений: %2 (%3).")
                .arg(ball.bank, supply->nets.join(QStringLiteral(", ")),
                     VoltagesText(supply->netMillivolts)));
    }

    const BoardNets& m_nets;
    const PackageData& m_package;
    const BankSupplies m_supplies;
};

} // namespace

std::vector<BoardFinding> CheckBoard(const PinTable& boardNodes, const QString& fpgaDesignator,
                                     const PackageData& package)
{
    const BoardNets nets = CollectBoardNets(boardNodes, fpgaDesignator);
    const BoardJudge judge(nets, package);
    std::vector<BoardFinding> findings;
    for (const PackageBall& ball : package.balls)
        judge.Check(ball, findings);
    // A ball of the part that the package data lacks: the data is of another device or cut
    // short, so the board was not checked against its package.
    for (const auto& [ball, net] : nets.fpgaNodes) {
        if (!package.Ball(ball))
            findings.push_back(
                BoardFinding{Severity::Error, ball, net,
                             QCoreApplication::translate("pinsync::BoardCheck",
                                                         "Пина %1 (цепь %2) нет в данных корпуса.")
                                 .arg(ball, net)});
    }
    return findings;
}

PinTable LoadBoardNodes(const QString& netListPath)
{
    // Every node, so that a net's other nodes are known: no designator filter, repeats kept.
    NetListOptions everyNode;
    everyNode.designatorFilter = QStringLiteral("*");
    everyNode.withoutRepeats = false;
    PinTable boardNodes(PinTable::kNetColumns);
    LoadNetListFile(netListPath, everyNode, boardNodes);
    return boardNodes;
}

std::vector<BoardFinding> CheckBoardFiles(const QString& netListPath, const QString& fpgaDesignator,
                                          const PackageData& package)
{
    return CheckBoard(LoadBoardNodes(netListPath), fpgaDesignator, package);
}

} // namespace pinsync
