/*
 * Works out the role, bank, pair leg and flags of a ball from the spelling of its AMD pin name.
 * The name is upper-cased and cut at underscores; a first part of "IO" makes it user I/O, whose
 * later parts set the flags, and other names get their role from prefixes. Pairing is a second
 * pass over the finished ball list, as the two legs may stand anywhere in it. That pass reads the
 * name, role, leg and bank the first one left in each ball.
 */
#include "formats/package/AmdPinName.h"

#include "formats/package/PackageReading.h"

#include <QCoreApplication>
#include <QHash>

namespace pinsync {

namespace {

bool IsDigits(QStringView text)
{
    // An empty part is no number, so a name ending in an underscore yields no bank.
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// "D07", "A12": a letter and two digits.
bool IsLetterTwoDigits(QStringView part, QChar letter)
{
    return part.size() == 3 && part.at(0) == letter && IsDigits(part.mid(1));
}

bool IsConfigurationPart(QStringView part)
{
    // Parts are compared whole after the cut at underscores, so "FCS_B" matches through "FCS" and
    // its "B" matches nothing.
    static const QStringList kNames = {
        QStringLiteral("MOSI"),    QStringLiteral("DIN"),      QStringLiteral("DOUT"),
        QStringLiteral("FCS"),     QStringLiteral("CSI"),      QStringLiteral("CSO"),
        QStringLiteral("RDWR"),    QStringLiteral("FOE"),      QStringLiteral("FWE"),
        QStringLiteral("EMCCLK"),  QStringLiteral("PUDC"),     QStringLiteral("ADV"),
        QStringLiteral("RS0"),     QStringLiteral("RS1"),      QStringLiteral("PERSTN0"),
        QStringLiteral("PERSTN1"), QStringLiteral("SMBALERT"), QStringLiteral("I2C"),
    };
    return IsLetterTwoDigits(part, u'D') || IsLetterTwoDigits(part, u'A') || kNames.contains(part);
}

// "L12P" -> 12 and P; nothing for another part.
bool ReadPairPart(QStringView part, int& number, PairLeg& leg)
{
    if (part.size() < 3 || part.at(0) != u'L')
        return false;
    const QChar last = part.back();
    if (last != u'P' && last != u'N')
        return false;
    // For "L12P" the characters between the ends, "12", are the number. The limit of four digits
    // keeps toInt from overflowing, and number and leg are written only on success.
    const QStringView digits = part.mid(1, part.size() - 2);
    if (!IsDigits(digits) || digits.size() > 4)
        return false;
    number = digits.toInt();
    leg = last == u'P' ? PairLeg::P : PairLeg::N;
    return true;
}

bool IsAnalogName(QStringView first)
{
    return first == u"VP" || first == u"VN" || first == u"VREFP" || first == u"VREFN"
           || first == u"DXP" || first == u"DXN";
}

BallRole RoleOfOtherName(const QString& name, QStringView first)
{
    if (name == u"NC")
        return BallRole::NoConnect;
    // "VCCO_14" also starts with "VCC", so the bank supply must be tested before plain power.
    if (name.startsWith(u"VCCO"))
        return BallRole::BankSupply;
    if (name.startsWith(u"RSVD") || name == u"DNU")
        return BallRole::Reserved;
    if (name.startsWith(u"GND"))
        return BallRole::Ground;
    // "MGTAVCC_115" becomes power, "MGTPTXP0_216" a transceiver pin.
    if (name.startsWith(u"MGT"))
        return name.contains(u"VCC") || name.contains(u"VTT") ? BallRole::Power
                                                              : BallRole::Transceiver;
    if (name.startsWith(u"VCC") || name.startsWith(u"VBATT"))
        return BallRole::Power;
    if (IsAnalogName(first))
        return BallRole::Analog;
    return BallRole::Dedicated;
}

bool HasBank(const QString& bankColumn)
{
    return !bankColumn.isEmpty() && bankColumn.compare(u"NA", Qt::CaseInsensitive) != 0;
}

} // namespace

void ApplyAmdPinName(PackageBall& ball, const QString& name, const QString& bankColumn)
{
    ball.function = name;
    const QString upper = name.toUpper();
    const QList<QStringView> parts = QStringView(upper).split(u'_');
    const QStringView first = parts.isEmpty() ? QStringView() : parts.front();
    // A bare "IO" is treated like the other names; the minimum of two parts also makes parts.at(1)
    // below valid.
    const bool io = first == u"IO" && parts.size() >= 2;
    ball.role = io ? BallRole::UserIo : RoleOfOtherName(upper, first);
    // The column wins over the name. Without it "VCCO_MIO0_500" gives bank 500, while "DONE_0"
    // gets none, as the suffix is not read for dedicated pins.
    if (HasBank(bankColumn))
        ball.bank = bankColumn;
    else if ((io || ball.role == BallRole::BankSupply) && parts.size() >= 2
             && IsDigits(parts.back()))
        ball.bank = parts.back().toString();
    if (!io)
        return;
    int number = 0;
    PairLeg leg = PairLeg::None;
    if (ReadPairPart(parts.at(1), number, leg))
        ball.leg = leg;
    // "IO_L1P_T0_D00_MOSI_14" gets the configuration flag from D00 and again from MOSI; L1P, T0
    // and 14 match nothing here.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QStringView part = parts.at(i);
        if (part == u"MRCC" || part == u"SRCC" || part == u"GC" || part == u"HDGC")
            ball.clockCapable = true;
        else if (part == u"VREF")
            ball.vref = true;
        else if (part == u"DQS" || part == u"DBC" || part == u"QBC")
            ball.dqs = true;
        else if (IsConfigurationPart(part))
            ball.configuration = true;
    }
}

void PairAmdLegs(PackageData& data)
{
    // bank and pair number -> the ball of each leg
    struct Legs {
        // An index into data.balls, -1 until that leg is met.
        int p = -1;
        int n = -1;
    };
    QHash<QString, Legs> pairs;
    for (int i = 0; i < static_cast<int>(data.balls.size()); ++i) {
        const PackageBall& ball = data.balls.at(i);
        if (ball.role != BallRole::UserIo || ball.leg == PairLeg::None)
            continue;
        const QString upper = ball.function.toUpper();
        const QList<QStringView> parts = QStringView(upper).split(u'_');
        int number = 0;
        PairLeg leg = PairLeg::None;
        if (parts.size() < 2 || !ReadPairPart(parts.at(1), number, leg))
            continue;
        // Pair numbers repeat from bank to bank, so the bank is part of the key: pair 12 of bank
        // 14 is "14/12".
        Legs& legs = pairs[ball.bank.toUpper() + u'/' + QString::number(number)];
        int& slot = leg == PairLeg::P ? legs.p : legs.n;
        if (slot >= 0)
            throw PackageError(
                data.source, ball.line,
                QCoreApplication::translate("pinsync::PackageData",
                                            "ножка %1 пары %2 банка %3 уже есть в строке %4")
                    .arg(leg == PairLeg::P ? QStringLiteral("P") : QStringLiteral("N"))
                    .arg(number)
                    .arg(ball.bank)
                    .arg(data.balls.at(slot).line));
        slot = i;
    }
    for (const Legs& legs : std::as_const(pairs)) {
        // A pair with one leg in the file is no error; that ball is left without a partner.
        if (legs.p < 0 || legs.n < 0)
            continue;
        // The partner is stored as a ball location, not as a pin name.
        data.balls[legs.p].partner = data.balls.at(legs.n).location;
        data.balls[legs.n].partner = data.balls.at(legs.p).location;
    }
}

} // namespace pinsync
