// The banks' I/O supplies: from the package data, else from the names of the board's nets on
// the banks' supply balls.
#include "pinmap/BankSupplies.h"

#include "core/TableColumns.h"
#include "formats/pinreport/PinReport.h"

#include <QSet>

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

QStringList BoardNets::NetsOf(QStringView ball) const
{
    return netsOfBall.value(ball.toString().toUpper());
}

BoardNets CollectBoardNets(const PinTable& boardNodes, const QString& fpgaDesignator)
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

BankSupplies::BankSupplies(const PackageData& package, const BoardNets* board)
{
    for (const PackageBank& bank : package.banks) {
        BankSupply supply;
        supply.bank = bank.name;
        if (board) {
            for (int index : package.SupplyBallsOfBank(bank.name)) {
                if (index < 0 || index >= package.balls.size())
                    continue;
                for (const QString& net : board->NetsOf(package.balls.at(index).location)) {
                    if (!supply.nets.contains(net))
                        supply.nets.append(net);
                    for (int millivolts : VoltagesInNetName(net)) {
                        if (std::find(supply.netMillivolts.begin(), supply.netMillivolts.end(),
                                      millivolts)
                            == supply.netMillivolts.end())
                            supply.netMillivolts.push_back(millivolts);
                    }
                }
            }
        }
        if (bank.millivolts) {
            supply.millivolts = bank.millivolts;
            supply.source = BankVoltageSource::File;
        } else if (supply.netMillivolts.size() == 1) {
            supply.millivolts = supply.netMillivolts.front();
            supply.source = BankVoltageSource::Board;
        }
        m_byName.insert(supply.bank.toUpper(), static_cast<int>(m_banks.size()));
        m_banks.push_back(std::move(supply));
    }
}

std::optional<int> BankSupplies::Millivolts(QStringView bank) const
{
    const BankSupply* supply = Find(bank);
    return supply ? supply->millivolts : std::nullopt;
}

const BankSupply* BankSupplies::Find(QStringView bank) const
{
    const auto found = m_byName.constFind(bank.toString().toUpper());
    if (found == m_byName.cend() || *found < 0 || *found >= static_cast<int>(m_banks.size()))
        return nullptr;
    return &m_banks[static_cast<size_t>(*found)];
}

QString VoltagesText(const std::vector<int>& millivolts)
{
    QStringList texts;
    for (int value : millivolts)
        texts.append(VoltsText(value));
    return texts.join(QStringLiteral(", "));
}

} // namespace pinsync
