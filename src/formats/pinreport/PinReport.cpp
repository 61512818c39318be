#include "formats/pinreport/PinReport.h"

namespace pinsync {

namespace {

bool StartsWith(const QString& text, const char* prefix)
{
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

} // namespace

QString ReportBall::SignalName() const
{
    return negativeLeg ? usage.chopped(3) : usage;
}

BallKind KindOfBall(const ReportBall& ball)
{
    const QString& usage = ball.usage;
    if (usage == QLatin1String("NC"))
        return BallKind::NoConnect;
    if (usage == QLatin1String("DNU"))
        return BallKind::DoNotUse;
    if (ball.direction == QLatin1String("power"))
        return BallKind::Power;
    if (ball.direction == QLatin1String("gnd"))
        return BallKind::Ground;
    if (usage.startsWith(u'~'))
        return BallKind::Configuration;
    // A signal the project placed keeps its kind whatever its name looks like (VCC_EN).
    if (ball.userAssignment == QLatin1String("Y"))
        return BallKind::Signal;
    if (usage == QLatin1String("GND*") || usage == QLatin1String("GND+")
        || usage.startsWith(QLatin1String("RESERVED")))
        return BallKind::Unused;
    if (StartsWith(usage, "altera_reserved"))
        return BallKind::Dedicated;
    if (usage.startsWith(QLatin1String("VCC")))
        return BallKind::Power;
    if (usage.startsWith(QLatin1String("GND")))
        return BallKind::Ground;
    if (!ball.ioStandard.isEmpty() || !ball.direction.isEmpty())
        return BallKind::Signal;
    // No direction, no standard, not unused: nCONFIG, MSEL0, CONF_DONE, ...
    return BallKind::Dedicated;
}

std::optional<int> ParseMillivolts(QStringView text)
{
    text = text.trimmed();
    if (!text.endsWith(u'V') && !text.endsWith(u'v'))
        return std::nullopt;
    text = text.chopped(1).trimmed();
    int volts = 0;
    int millivolts = 0;
    int fractionDigits = 0;
    bool wholeDigits = false;
    bool separator = false;
    for (QChar c : text) {
        if (c.isDigit() && c.unicode() < 128) {
            const int digit = c.unicode() - u'0';
            if (!separator) {
                if (volts > 100)
                    return std::nullopt;
                volts = volts * 10 + digit;
                wholeDigits = true;
            } else {
                if (fractionDigits == 3)
                    return std::nullopt;
                static constexpr int kPlace[] = {100, 10, 1};
                millivolts += digit * kPlace[fractionDigits++];
            }
        } else if ((c == u'.' || c == u',') && !separator && wholeDigits) {
            separator = true;
        } else {
            return std::nullopt;
        }
    }
    if (!wholeDigits || (separator && fractionDigits == 0))
        return std::nullopt;
    return volts * 1000 + millivolts;
}

QString VoltsText(int millivolts)
{
    QString text = QString::number(millivolts / 1000);
    int fraction = millivolts % 1000;
    if (fraction != 0) {
        QString digits = QStringLiteral("%1").arg(fraction, 3, 10, QLatin1Char('0'));
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return text + QStringLiteral(" V");
}

void PinReport::Index()
{
    m_ballByLocation.clear();
    m_bankMillivolts.clear();
    for (int i = 0; i < static_cast<int>(balls.size()); ++i)
        m_ballByLocation.insert(balls[static_cast<size_t>(i)].location.toUpper(), i);
    for (const BankVoltage& bank : banks)
        m_bankMillivolts.insert(bank.bank.toUpper(), bank.millivolts);
    // Where the header is silent, the VCCIO balls of a bank carry its voltage.
    for (const ReportBall& ball : balls) {
        if (ball.bank.isEmpty() || !ball.usage.startsWith(QLatin1String("VCCIO")))
            continue;
        const std::optional<int> millivolts = ParseMillivolts(ball.voltage);
        const QString bank = ball.bank.toUpper();
        if (millivolts && !m_bankMillivolts.contains(bank))
            m_bankMillivolts.insert(bank, *millivolts);
    }
}

const ReportBall* PinReport::Ball(QStringView location) const
{
    const auto found = m_ballByLocation.constFind(location.toString().toUpper());
    if (found == m_ballByLocation.cend())
        return nullptr;
    return &balls[static_cast<size_t>(*found)];
}

std::optional<int> PinReport::BankMillivolts(QStringView bank) const
{
    const auto found = m_bankMillivolts.constFind(bank.toString().toUpper());
    if (found == m_bankMillivolts.cend())
        return std::nullopt;
    return *found;
}

} // namespace pinsync
