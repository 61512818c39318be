// Lattice family pinout (CSV, one row per pad).
//
// Grammar, line by line (fields separated by commas, RFC 4180 quoting):
//   comment := a first field beginning with "#", quoted or not ("# Pin Out For ECP5U-85",
//              "\"# Revised Nov. 2, 2015\",,,"); blank lines and lines of commas are skipped
//   head    := "PAD" | "PADN", "Pin/Ball Function", then the columns "Bank", "Dual Function",
//              "Differential", "High Speed", "DQS" (and "CUST_NAME", "I/O Type") in any
//              order; every other column is a package, its name the package's
//   row     := one field per column; a package's field is the pad's ball there, "-" (or
//              empty) when the pad is not bonded in it; "-" in the other fields means none
//   The Differential field "True_OF_<pad>" / "Comp_OF_<pad>" makes the pad the P / N leg of
//   a pair with the pad of that function, which must be in the file.
// Only the chosen package's balls are read; a ball met twice in it is an error.
#include "formats/package/LatticePinout.h"

#include "formats/package/PackageReading.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace pinsync {

namespace {

// Where each column of the head stands. packages and packageColumns run in parallel: the package
// named packages.at(i) has its balls in column packageColumns.at(i), so both must be appended
// together.
struct PinoutColumns {
    int count = 0;
    int function = -1;
    int bank = -1;
    int dual = -1;
    int differential = -1;
    int dqs = -1;
    QStringList packages;
    QList<int> packageColumns;
};

// Tells the fixed columns from the packages. A heading not in this list is offered to the user as
// a package, so a new kind of descriptive column has to be added here even if the reader makes no
// use of it.
bool IsKnownColumn(const QString& name)
{
    static const QStringList kKnown = {
        QStringLiteral("PAD"),
        QStringLiteral("PADN"),
        QStringLiteral("Pin/Ball Function"),
        QStringLiteral("CUST_NAME"),
        QStringLiteral("Bank"),
        QStringLiteral("Dual Function"),
        QStringLiteral("Differential"),
        QStringLiteral("High Speed"),
        QStringLiteral("DQS"),
        QStringLiteral("I/O Type"),
        QStringLiteral("IO_TYPE"),
    };
    return kKnown.contains(name, Qt::CaseInsensitive);
}

PinoutColumns ReadHead(const QStringList& fields)
{
    PinoutColumns columns;
    columns.count = static_cast<int>(fields.size());
    columns.function = ColumnOf(fields, u"Pin/Ball Function");
    columns.bank = ColumnOf(fields, u"Bank");
    columns.dual = ColumnOf(fields, u"Dual Function");
    columns.differential = ColumnOf(fields, u"Differential");
    columns.dqs = ColumnOf(fields, u"DQS");
    for (int i = 0; i < columns.count; ++i) {
        // An empty heading, as a trailing comma leaves, is no package but still counts in
        // columns.count. "PAD,Pin/Ball Function,Bank,CABGA381,CABGA554" gives the two packages the
        // columns 3 and 4.
        if (!fields.at(i).isEmpty() && !IsKnownColumn(fields.at(i))) {
            columns.packages.append(fields.at(i));
            columns.packageColumns.append(i);
        }
    }
    return columns;
}

bool IsSkipped(const QStringList& fields)
{
    if (!fields.isEmpty() && fields.front().startsWith(u'#'))
        return true;
    // all_of is true for an empty list too, so a line without fields is skipped, and callers may
    // take front() of a line that was not.
    return std::all_of(fields.cbegin(), fields.cend(),
                       [](const QString& field) { return field.isEmpty(); });
}

// "-" stands for an empty field.
QString Value(const QStringList& fields, int column)
{
    const QString field = FieldAt(fields, column);
    return field == u"-" ? QString() : field;
}

// The head and where it stands; the comments before it may name the device.
struct Head {
    PinoutColumns columns;
    // FindHead returns only after setting this and throws otherwise, so its callers can use the
    // index unchecked. Messages add 1 to it, as lines are counted from 1.
    qsizetype index = -1; // index into lines
    QString device;
};

Head FindHead(const QStringList& lines, const QString& source)
{
    // Takes the word after "For": "# Pin Out For ECP5U-85" gives "ECP5U-85". The blank inside "Pin
    // Out" is optional.
    static const QRegularExpression kDevice(QStringLiteral("Pin\\s*Out\\s+For\\s+(\\S+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    Head head;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList fields = CsvFields(lines.at(i), source, i + 1);
        if (IsSkipped(fields)) {
            // Blank lines get here as well as comments, and front() of an empty list is not
            // allowed. The first comment that names a device wins.
            const QRegularExpressionMatch device =
                fields.isEmpty() ? QRegularExpressionMatch() : kDevice.match(fields.front());
            if (device.hasMatch() && head.device.isEmpty())
                head.device = device.captured(1);
            continue;
        }
        // The first line that is neither blank nor a comment must be the head; the search does not
        // go on past other text.
        if (!IsLatticePinoutHead(fields))
            throw PackageError(source, i + 1,
                               QCoreApplication::translate(
                                   "pinsync::PackageData",
                                   "ожидался заголовок \"PAD,Pin/Ball Function,Bank,...\""));
        head.columns = ReadHead(fields);
        head.index = i;
        if (head.columns.packages.isEmpty())
            throw PackageError(source, i + 1,
                               QCoreApplication::translate("pinsync::PackageData",
                                                           "в заголовке нет ни одного корпуса"));
        return head;
    }
    throw PackageError(source, std::max<qsizetype>(lines.size(), 1),
                       QCoreApplication::translate(
                           "pinsync::PackageData",
                           "нет таблицы выводов (строки \"PAD,Pin/Ball Function,Bank,...\")"));
}

bool IsUserIoName(const QString& function)
{
    // A side letter, a number and one closing letter, as in "PL11A" or "PT4B". The pattern is
    // anchored at both ends, so a longer name that merely begins this way is not user I/O.
    static const QRegularExpression kPad(QStringLiteral("^P[TBLR]\\d+[A-Z]$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return kPad.match(function).hasMatch();
}

// The role comes from the first test that fits, so the order counts: "VCCIO2" also starts with
// "VCC" and would become plain power if that test came first. A name that fits no test is a
// dedicated pin.
BallRole RoleOfFunction(const QString& function)
{
    if (IsUserIoName(function))
        return BallRole::UserIo;
    const QString name = function.toUpper();
    if (name == u"NC")
        return BallRole::NoConnect;
    if (name.startsWith(u"RESERVED") || name == u"DNU")
        return BallRole::Reserved;
    if (name.startsWith(u"VCCIO"))
        return BallRole::BankSupply;
    if (name.startsWith(u"VSS") || name.startsWith(u"GND"))
        return BallRole::Ground;
    if (name.startsWith(u"VCC") || name.startsWith(u"VDD"))
        return BallRole::Power;
    if (name.startsWith(u"HDRX") || name.startsWith(u"HDTX") || name.startsWith(u"REFCLK")
        || name.startsWith(u"DPHY") || name.startsWith(u"SD_"))
        return BallRole::Transceiver;
    return BallRole::Dedicated;
}

bool IsConfigurationPart(const QString& part)
{
    static const QStringList kNames = {
        QStringLiteral("MCLK"),    QStringLiteral("CCLK"),     QStringLiteral("SCK"),
        QStringLiteral("CSSPIN"),  QStringLiteral("SN"),       QStringLiteral("CSN"),
        QStringLiteral("SI"),      QStringLiteral("SO"),       QStringLiteral("MOSI"),
        QStringLiteral("MISO"),    QStringLiteral("HOLDN"),    QStringLiteral("DI"),
        QStringLiteral("BUSY"),    QStringLiteral("CEN"),      QStringLiteral("DOUT"),
        QStringLiteral("CSON"),    QStringLiteral("WRITEN"),   QStringLiteral("INITN"),
        QStringLiteral("DONE"),    QStringLiteral("PROGRAMN"), QStringLiteral("JTAGEN"),
        QStringLiteral("JTAGENB"), QStringLiteral("TCK"),      QStringLiteral("TDI"),
        QStringLiteral("TDO"),     QStringLiteral("TMS"),      QStringLiteral("SCL"),
        QStringLiteral("SDA"),     QStringLiteral("SISPI"),    QStringLiteral("SOSPI"),
    };
    // Numbered data pins such as "D7" or "IO3". The match is case-sensitive, like the list above,
    // so the caller must pass the part in upper case.
    static const QRegularExpression kNumbered(QStringLiteral("^(D|IO)\\d+$"));
    return kNames.contains(part) || kNumbered.match(part).hasMatch();
}

// Sets flags from the ball's dualFunction, which must be filled before the call. A part between
// slashes sets at most one flag, but several parts can set several: "PCLKT0_0/VREF1_0" makes the
// ball both clock-capable and a reference pin.
void ApplyDualFunction(PackageBall& ball)
{
    const QStringList parts = ball.dualFunction.toUpper().split(u'/', Qt::SkipEmptyParts);
    for (const QString& raw : parts) {
        const QString part = raw.trimmed();
        // A GPLL part counts only with "_IN" at its end, so "ULC_GPLL0T_IN" marks a clock input
        // while other GPLL parts set nothing.
        if (part.startsWith(u"PCLKT") || part.startsWith(u"PCLKC") || part.startsWith(u"GR_PCLK")
            || (part.contains(u"GPLL") && part.endsWith(u"_IN")))
            ball.clockCapable = true;
        else if (part.startsWith(u"VREF"))
            ball.vref = true;
        else if (IsConfigurationPart(part))
            ball.configuration = true;
    }
}

// The leg and the partner's pad from "True_OF_PL11B" / "Comp_OF_PL11A".
bool ReadDifferential(const QString& text, PairLeg& leg, QString& partnerPad)
{
    static const QRegularExpression kPair(QStringLiteral("^(True|Comp)_OF_(\\S+)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    // Text of another form, the empty field included, returns false and leaves leg and partnerPad
    // as they were.
    const QRegularExpressionMatch match = kPair.match(text);
    if (!match.hasMatch())
        return false;
    leg = match.captured(1).compare(u"True", Qt::CaseInsensitive) == 0 ? PairLeg::P : PairLeg::N;
    partnerPad = match.captured(2);
    return true;
}

// Returns the column in the row, not the position in the list of packages. An empty packageName is
// accepted only when the file has a single package; otherwise the error lists the names to choose
// from.
int ChosenColumn(const Head& head, const QString& packageName, const QString& source)
{
    const PinoutColumns& columns = head.columns;
    if (packageName.isEmpty()) {
        if (columns.packages.size() == 1)
            return columns.packageColumns.front();
        throw PackageError(
            source, head.index + 1,
            QCoreApplication::translate("pinsync::PackageData",
                                        "в файле несколько корпусов, выберите один из них: %1")
                .arg(columns.packages.join(QStringLiteral(", "))));
    }
    for (qsizetype i = 0; i < columns.packages.size(); ++i) {
        if (columns.packages.at(i).compare(packageName, Qt::CaseInsensitive) == 0)
            return columns.packageColumns.at(i);
    }
    throw PackageError(source, head.index + 1,
                       QCoreApplication::translate("pinsync::PackageData",
                                                   "корпуса %1 в файле нет; в нём есть: %2")
                           .arg(packageName, columns.packages.join(QStringLiteral(", "))));
}

// The two legs of a bonded pair name each other, one True and one Comp.
void CheckPairsAgree(const PackageData& data)
{
    // Keyed by upper-cased location, as ball.partner holds a location by now and not a pad name.
    QHash<QString, int> ballOfLocation;
    for (int i = 0; i < static_cast<int>(data.balls.size()); ++i)
        ballOfLocation.insert(data.balls.at(i).location.toUpper(), i);
    for (const PackageBall& ball : data.balls) {
        // No partner means the pad has no pair, or its partner is not bonded in this package;
        // neither is an error.
        if (ball.partner.isEmpty())
            continue;
        const auto found = ballOfLocation.constFind(ball.partner.toUpper());
        if (found == ballOfLocation.cend())
            continue;
        const PackageBall& other = data.balls.at(*found);
        // If PL11A says "True_OF_PL11B", PL11B must say "Comp_OF_PL11A". The check fails when
        // PL11B names another pad, names none, or is a True leg as well.
        if (other.partner.compare(ball.location, Qt::CaseInsensitive) != 0 || other.leg == ball.leg)
            throw PackageError(
                data.source, ball.line,
                QCoreApplication::translate("pinsync::PackageData",
                                            "пара площадки %1 не сходится с парой площадки %2")
                    .arg(ball.function, other.function));
    }
}

} // namespace

bool IsLatticePinoutHead(const QStringList& fields)
{
    // The size test comes first because at(0) and at(1) need two fields. These two columns have
    // fixed places; the rest are found by name.
    return fields.size() >= 2
           && (fields.at(0).compare(u"PAD", Qt::CaseInsensitive) == 0
               || fields.at(0).compare(u"PADN", Qt::CaseInsensitive) == 0)
           && fields.at(1).compare(u"Pin/Ball Function", Qt::CaseInsensitive) == 0;
}

QStringList LatticePinoutPackages(const QStringList& lines, const QString& sourceName)
{
    // Reads no further than the head, so broken rows below it do not show up here, while a missing
    // or wrong head throws just as in the full reading.
    return FindHead(lines, sourceName).columns.packages;
}

PackageData ReadLatticePinout(const QStringList& lines, const QString& sourceName,
                              const QString& packageName)
{
    const Head head = FindHead(lines, sourceName);
    const PinoutColumns& columns = head.columns;
    const int ballColumn = ChosenColumn(head, packageName, sourceName);

    PackageData data;
    data.kind = PackageFileKind::LatticePinout;
    data.source = sourceName;
    data.device = head.device;
    // Taken from the head and not from packageName, which may be empty or differ in case.
    data.package = FieldAt(CsvFields(lines.at(head.index), sourceName, head.index + 1), ballColumn);
    BallCollector collector(data);
    // Every pad's function, bonded or not, and the ball of those bonded here.
    QHash<QString, QString> ballOfPad;
    // Runs in parallel with data.balls: entry i belongs to ball i. Each Add below must therefore
    // be followed by one append, even of an empty string.
    QList<QString> partnerPads; // per ball, the partner's pad
    for (qsizetype i = head.index + 1; i < lines.size(); ++i) {
        const qsizetype lineNumber = i + 1;
        const QStringList fields = CsvFields(lines.at(i), sourceName, lineNumber);
        if (IsSkipped(fields))
            continue;
        // A shorter row passes this check; only surplus fields are refused.
        if (fields.size() > columns.count)
            throw PackageError(sourceName, lineNumber,
                               QCoreApplication::translate(
                                   "pinsync::PackageData",
                                   "ожидалось не больше %1 полей через запятую, найдено %2")
                                   .arg(columns.count)
                                   .arg(fields.size()));
        const QString function = Value(fields, columns.function);
        if (function.isEmpty())
            throw PackageError(
                sourceName, lineNumber,
                QCoreApplication::translate("pinsync::PackageData",
                                            "у площадки нет имени (Pin/Ball Function)"));
        const QString location = Value(fields, ballColumn);
        // Must come before the test for an empty location. A pad not bonded here is entered with
        // an empty ball, so that a pair pointing to it is told apart from one pointing to a pad
        // the file lacks. If a pad name repeats, the later row replaces the earlier.
        if (IsUserIoName(function))
            ballOfPad.insert(function.toUpper(), location);
        if (location.isEmpty())
            continue;
        PackageBall ball;
        ball.line = static_cast<int>(lineNumber);
        ball.location = location;
        ball.function = function;
        ball.role = RoleOfFunction(function);
        ball.bank = Value(fields, columns.bank);
        // Cuts off the five letters of "VCCIO": "VCCIO7" gives bank "7", and a bare "VCCIO" leaves
        // the bank empty.
        if (ball.bank.isEmpty() && ball.role == BallRole::BankSupply)
            ball.bank = function.mid(5);
        ball.dualFunction = Value(fields, columns.dual);
        ApplyDualFunction(ball);
        ball.dqs = Value(fields, columns.dqs).contains(u"DQS", Qt::CaseInsensitive);
        QString partnerPad;
        // The result can be ignored, as partnerPad stays empty when the field names no pair.
        ReadDifferential(Value(fields, columns.differential), ball.leg, partnerPad);
        // ball is moved from here and must not be read afterwards; partnerPad is a separate
        // variable for that reason.
        collector.Add(std::move(ball));
        partnerPads.append(partnerPad);
    }
    RequireBalls(data, lines.size());
    // Partners are resolved in a second pass because a pad may point to a row further down. With
    // PL11A at C4 and PL11B at B4, "True_OF_PL11B" gives the ball C4 the partner B4.
    for (qsizetype i = 0; i < data.balls.size(); ++i) {
        const QString& pad = partnerPads.at(i);
        if (pad.isEmpty())
            continue;
        const auto partner = ballOfPad.constFind(pad.toUpper());
        // Only pads with a user I/O name were entered, so a pair that points to a supply or
        // dedicated pin ends here too.
        if (partner == ballOfPad.cend())
            throw PackageError(sourceName, data.balls.at(i).line,
                               QCoreApplication::translate("pinsync::PackageData",
                                                           "пара указывает на площадку %1, "
                                                           "которой в файле нет")
                                   .arg(pad));
        // Empty when the partner pad is not bonded in this package; the ball then keeps its leg
        // but has no partner.
        data.balls[i].partner = *partner;
    }
    // Compares both sides of each pair, so it can run only after the loop above has filled in all
    // partners.
    CheckPairsAgree(data);
    data.Index();
    return data;
}

} // namespace pinsync
