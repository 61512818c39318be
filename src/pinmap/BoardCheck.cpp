// The board check: the FPGA's balls as the board connects them, against the pin report.
#include "pinmap/BoardCheck.h"

#include "core/TableColumns.h"
#include "formats/netlist/TangoNetList.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace pinsync {

namespace {

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsV(QChar c)
{
    return c == u'V' || c == u'v';
}

// Reads the digits of a fraction at position at as millivolts; the count of digits read, -1
// when there are more than a voltage has.
int ReadFraction(QStringView text, qsizetype at, int& millivolts)
{
    static constexpr int kPlace[] = {100, 10, 1};
    int digits = 0;
    millivolts = 0;
    while (at + digits < text.size() && IsAsciiDigit(text[at + digits])) {
        if (digits == 3)
            return -1;
        millivolts += (text[at + digits].unicode() - u'0') * kPlace[digits];
        ++digits;
    }
    return digits;
}

bool NameHasGround(const QString& net)
{
    return net.contains(QLatin1String("GND"), Qt::CaseInsensitive)
           || net.contains(QLatin1String("VSS"), Qt::CaseInsensitive);
}

bool IsNoConnectNet(const QString& net)
{
    return net.startsWith(QLatin1String("NC"), Qt::CaseInsensitive);
}

QString VoltagesText(const std::vector<int>& voltages)
{
    QStringList texts;
    for (int millivolts : voltages)
        texts.append(VoltsText(millivolts));
    return texts.join(QStringLiteral(", "));
}

// The board's nets as the FPGA sees them.
struct BoardNets {
    QHash<QString, int> nodesOfNet;         // net -> distinct nodes
    QHash<QString, QStringList> netsOfBall; // upper-case FPGA ball -> its nets, in order
    std::vector<std::pair<QString, QString>> fpgaNodes; // (ball, net) in netlist order
};

BoardNets CollectNets(const PinTable& boardNodes, const QString& fpgaDesignator)
{
    BoardNets nets;
    QSet<QString> seen; // net + NUL + designator + NUL + pin
    for (int row = 1; row < boardNodes.RowCount(); ++row) {
        const QString& net = boardNodes.Cell(kNetSignalColumn, row);
        const QString& designator = boardNodes.Cell(kNetDesignatorColumn, row);
        const QString& pin = boardNodes.Cell(kNetPinColumn, row);
        if (PinTable::IsBlank(designator) && PinTable::IsBlank(pin))
            continue;
        const QString node = net + QChar(0) + designator + QChar(0) + pin;
        if (seen.contains(node))
            continue;
        seen.insert(node);
        ++nets.nodesOfNet[net];
        if (designator.compare(fpgaDesignator, Qt::CaseInsensitive) != 0)
            continue;
        nets.netsOfBall[pin.toUpper()].append(net);
        nets.fpgaNodes.emplace_back(pin, net);
    }
    return nets;
}

class BoardJudge {
public:
    BoardJudge(const BoardNets& nets, const PinReport& report) : m_nets(nets), m_report(report) {}

    void Check(const ReportBall& ball, std::vector<BoardFinding>& findings) const
    {
        const QStringList nets = m_nets.netsOfBall.value(ball.location.toUpper());
        const auto add = [&](Severity severity, const QString& net, const QString& text) {
            findings.push_back(BoardFinding{severity, ball.location, net, text});
        };
        switch (KindOfBall(ball)) {
        case BallKind::Power:
            for (const QString& net : nets)
                CheckSupply(ball, net, add);
            break;
        case BallKind::Signal:
            if (nets.isEmpty())
                add(Severity::Warning, QString(),
                    QCoreApplication::translate("pinsync::BoardCheck",
                                                "Пин %1 (%2) не подключён ни к одной цепи платы.")
                        .arg(ball.location, ball.usage));
            for (const QString& net : nets) {
                if (m_nets.nodesOfNet.value(net) <= 1)
                    add(Severity::Warning, net,
                        QCoreApplication::translate("pinsync::BoardCheck",
                                                    "Пин %1 (%2) — единственный узел цепи %3.")
                            .arg(ball.location, ball.usage, net));
            }
            break;
        case BallKind::Ground:
            for (const QString& net : nets) {
                if (!NameHasGround(net))
                    add(Severity::Warning, net,
                        QCoreApplication::translate(
                            "pinsync::BoardCheck",
                            "Пин %1 (%2) на цепи %3, в имени которой нет GND или VSS.")
                            .arg(ball.location, ball.usage, net));
            }
            break;
        case BallKind::Unused:
        case BallKind::DoNotUse:
            for (const QString& net : nets) {
                if (m_nets.nodesOfNet.value(net) <= 1 || IsNoConnectNet(net))
                    continue;
                // The legend asks GND* and GND+ balls to go to ground or stay open.
                const bool groundAllowed =
                    ball.usage == QLatin1String("GND*") || ball.usage == QLatin1String("GND+");
                if (groundAllowed && NameHasGround(net))
                    continue;
                if (KindOfBall(ball) == BallKind::DoNotUse)
                    add(Severity::Warning, net,
                        QCoreApplication::translate(
                            "pinsync::BoardCheck",
                            "Пин %1 (DNU) на цепи %2 с другими узлами, а его "
                            "подключать нельзя.")
                            .arg(ball.location, net));
                else
                    add(Severity::Warning, net,
                        QCoreApplication::translate(
                            "pinsync::BoardCheck",
                            "Неиспользуемый пин %1 (%2) на цепи %3 с другими узлами.")
                            .arg(ball.location, ball.usage, net));
            }
            break;
        case BallKind::Configuration:
        case BallKind::Dedicated:
        case BallKind::NoConnect:
            break;
        }
    }

private:
    template <typename Add>
    void CheckSupply(const ReportBall& ball, const QString& net, const Add& add) const
    {
        const std::vector<int> stated = VoltagesInNetName(net);
        if (stated.empty())
            return;
        QString bank = ball.bank;
        const bool vccio = ball.usage.startsWith(QLatin1String("VCCIO"));
        if (vccio && bank.isEmpty())
            bank = ball.usage.mid(5);
        const std::optional<int> own =
            vccio ? m_report.BankMillivolts(bank) : ParseMillivolts(ball.voltage);
        if (!own || std::find(stated.begin(), stated.end(), *own) != stated.end())
            return;
        const QString where =
            QCoreApplication::translate("pinsync::BoardCheck", "Пин %1 (%2) на цепи %3 (%4)")
                .arg(ball.location, ball.usage, net, VoltagesText(stated));
        add(Severity::Error, net,
            vccio ? QCoreApplication::translate("pinsync::BoardCheck", "%1, а банк %2 питается %3.")
                        .arg(where, bank, VoltsText(*own))
                  : QCoreApplication::translate("pinsync::BoardCheck", "%1, а ему нужно %2.")
                        .arg(where, VoltsText(*own)));
    }

    const BoardNets& m_nets;
    const PinReport& m_report;
};

} // namespace

std::vector<int> VoltagesInNetName(QStringView name)
{
    std::vector<int> voltages;
    const qsizetype size = name.size();
    qsizetype i = 0;
    while (i < size) {
        if (!IsAsciiDigit(name[i]) || (i > 0 && IsAsciiDigit(name[i - 1]))) {
            ++i;
            continue;
        }
        qsizetype j = i;
        int volts = 0;
        while (j < size && IsAsciiDigit(name[j]) && j - i < 3)
            volts = volts * 10 + (name[j++].unicode() - u'0');
        if (j < size && IsAsciiDigit(name[j])) { // four digits or more: a number, no voltage
            i = j;
            continue;
        }
        int millivolts = 0;
        if (j < size && IsV(name[j])) {
            // 3V3, 1V35, or a whole 5V not run into a word
            const int digits = ReadFraction(name, j + 1, millivolts);
            if (digits < 0) {
                i = j + 1;
                continue;
            }
            const qsizetype after = j + 1 + digits;
            if (digits > 0 || after >= size || !IsAsciiLetter(name[after]))
                voltages.push_back(volts * 1000 + millivolts);
            i = after;
            continue;
        }
        if (j + 1 < size && (name[j] == u'.' || name[j] == u',')) {
            // 3.3V, 2,5V
            const int digits = ReadFraction(name, j + 1, millivolts);
            const qsizetype after = j + 1 + digits;
            if (digits > 0 && after < size && IsV(name[after])) {
                voltages.push_back(volts * 1000 + millivolts);
                i = after + 1;
                continue;
            }
        }
        i = j;
    }
    return voltages;
}

std::vector<BoardFinding> CheckBoard(const PinTable& boardNodes, const QString& fpgaDesignator,
                                     const PinReport& report)
{
    const BoardNets nets = CollectNets(boardNodes, fpgaDesignator);
    const BoardJudge judge(nets, report);
    std::vector<BoardFinding> findings;
    for (const ReportBall& ball : report.balls)
        judge.Check(ball, findings);
    // A ball of the part that the package data lacks: the report is of another device or
    // cut short, so the board was not checked against its package.
    for (const auto& [ball, net] : nets.fpgaNodes) {
        if (!report.Ball(ball))
            findings.push_back(
                BoardFinding{Severity::Error, ball, net,
                             QCoreApplication::translate("pinsync::BoardCheck",
                                                         "Пина %1 (цепь %2) нет в отчёте о пинах.")
                                 .arg(ball, net)});
    }
    return findings;
}

std::vector<BoardFinding> CheckBoardFiles(const QString& netListPath, const QString& fpgaDesignator,
                                          const QString& reportPath)
{
    // Every node, so that a net's other nodes are known: no designator filter, repeats kept.
    NetListOptions everyNode;
    everyNode.designatorFilter = QStringLiteral("*");
    everyNode.withoutRepeats = false;
    PinTable boardNodes(PinTable::kNetColumns);
    LoadNetListFile(netListPath, everyNode, boardNodes);
    return CheckBoard(boardNodes, fpgaDesignator, LoadPinReport(reportPath));
}

} // namespace pinsync
