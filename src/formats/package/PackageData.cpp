/*
 * Answers lookups by ball location and bank name, ignoring letter case. Index() fills hashes from
 * upper-case text to positions in the public lists, and groups ball positions by bank; the lookups
 * then probe a hash and check the range. Before Index() they find nothing, and after balls or
 * banks change it must run again, since nothing else refreshes the positions.
 */
#include "formats/package/PackageData.h"

#include <QCoreApplication>

namespace pinsync {

namespace {

// A static list outlives the call, so the bank lookups can return a reference even for an unknown
// bank.
const QList<int>& NoBalls()
{
    static const QList<int> none;
    return none;
}

} // namespace

void PackageData::Index()
{
    m_ballByLocation.clear();
    m_bankByName.clear();
    m_ballByLocation.reserve(balls.size());
    for (int i = 0; i < static_cast<int>(banks.size()); ++i)
        m_bankByName.insert(banks.at(i).name.toUpper(), i);
    // Adds the banks that only balls mention. With banks holding "34" and balls in "34", "35",
    // "35", the first "35" gets index 1 and the second finds it already there.
    for (const PackageBall& ball : std::as_const(balls)) {
        if (ball.bank.isEmpty())
            continue;
        const QString key = ball.bank.toUpper();
        if (!m_bankByName.contains(key)) {
            m_bankByName.insert(key, static_cast<int>(banks.size()));
            banks.append(PackageBank{ball.bank, std::nullopt, 0});
        }
    }
    // Sized only now that banks is complete, so every index in m_bankByName fits both lists.
    m_bankBalls = QList<QList<int>>(banks.size());
    m_bankSupplies = QList<QList<int>>(banks.size());
    for (int i = 0; i < static_cast<int>(balls.size()); ++i) {
        const PackageBall& ball = balls.at(i);
        // Should a location occur twice, the later ball wins here, while both stay in the bank's
        // list.
        m_ballByLocation.insert(ball.location.toUpper(), i);
        if (ball.bank.isEmpty())
            continue;
        const int bank = m_bankByName.value(ball.bank.toUpper());
        m_bankBalls[bank].append(i);
        if (ball.role == BallRole::BankSupply)
            m_bankSupplies[bank].append(i);
    }
}

const PackageBall* PackageData::Ball(QStringView location) const
{
    const auto found = m_ballByLocation.constFind(location.toString().toUpper());
    // The range check covers a position left stale by a list that shrank after Index().
    if (found == m_ballByLocation.cend() || *found >= balls.size())
        return nullptr;
    // Points into balls itself, so it holds only until that list is changed.
    return &balls.at(*found);
}

const PackageBank* PackageData::Bank(QStringView bank) const
{
    const auto found = m_bankByName.constFind(bank.toString().toUpper());
    if (found == m_bankByName.cend() || *found >= banks.size())
        return nullptr;
    return &banks.at(*found);
}

const QList<int>& PackageData::BallsOfBank(QStringView bank) const
{
    const auto found = m_bankByName.constFind(bank.toString().toUpper());
    if (found == m_bankByName.cend() || *found >= m_bankBalls.size())
        return NoBalls();
    return m_bankBalls.at(*found);
}

const QList<int>& PackageData::SupplyBallsOfBank(QStringView bank) const
{
    const auto found = m_bankByName.constFind(bank.toString().toUpper());
    if (found == m_bankByName.cend() || *found >= m_bankSupplies.size())
        return NoBalls();
    return m_bankSupplies.at(*found);
}

std::optional<int> PackageData::BankMillivolts(QStringView bank) const
{
    const PackageBank* found = Bank(bank);
    // An unknown bank and a bank without a stated voltage both give nullopt; Bank() tells them
    // apart.
    return found ? found->millivolts : std::nullopt;
}

QString RoleText(BallRole role)
{
    switch (role) {
    case BallRole::UserIo:
        return QCoreApplication::translate("pinsync::PackageData", "пользовательский ввод-вывод");
    case BallRole::BankSupply:
        return QCoreApplication::translate("pinsync::PackageData", "питание банка");
    case BallRole::Power:
        return QCoreApplication::translate("pinsync::PackageData", "питание");
    case BallRole::Ground:
        return QCoreApplication::translate("pinsync::PackageData", "земля");
    case BallRole::NoConnect:
        return QCoreApplication::translate("pinsync::PackageData", "не подключён");
    case BallRole::Dedicated:
        return QCoreApplication::translate("pinsync::PackageData", "конфигурация или JTAG");
    case BallRole::Transceiver:
        return QCoreApplication::translate("pinsync::PackageData", "приёмопередатчик");
    case BallRole::Analog:
        return QCoreApplication::translate("pinsync::PackageData", "аналоговый вход");
    case BallRole::Reserved:
        return QCoreApplication::translate("pinsync::PackageData", "зарезервирован");
    }
    // Reached only by a value outside the enumerators.
    return QString();
}

} // namespace pinsync
