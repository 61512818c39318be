// Vivado I/O port table (write_csv).
//
// Grammar, line by line (fields separated by commas, RFC 4180 quoting):
//   comment := "#" text            skipped anywhere, as are blank lines and lines of commas
//   head    := column names; "Pin Number" and "Site Type" are needed, "IO Bank",
//              "Signal Name", "Direction", "DiffPair Type", "DiffPair Signal", "IO Standard"
//              and "Board Voltage" are read where present, any other column is passed over
//   row     := one field per column (a shorter row leaves the rest empty); Site Type is
//              the pin's AMD name; a row without a Pin Number is a port not placed, and
//              skipped; Board Voltage on a VCCO_<bank> row ("3.3", "1.35V") is the bank's
//              voltage ("NA" or empty: none stated), and two rows of one bank must agree.
#include "formats/package/VivadoPortTable.h"

#include "formats/package/AmdPinName.h"
#include "formats/package/PackageReading.h"
#include "formats/pinreport/PinReport.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace pinsync {

namespace {

struct PortColumns {
    int count = 0;
    int pin = -1;
    int siteType = -1;
    int bank = -1;
    int signal = -1;
    int pairType = -1;
    int pairSignal = -1;
    int ioStandard = -1;
    int boardVoltage = -1;
    int direction = -1;
};

PortColumns ReadHead(const QStringList& fields)
{
    PortColumns columns;
    columns.count = static_cast<int>(fields.size());
    columns.pin = ColumnOf(fields, u"Pin Number");
    columns.siteType = ColumnOf(fields, u"Site Type");
    columns.bank = ColumnOf(fields, u"IO Bank");
    columns.signal = ColumnOf(fields, u"Signal Name");
    columns.pairType = ColumnOf(fields, u"DiffPair Type");
    columns.pairSignal = ColumnOf(fields, u"DiffPair Signal");
    columns.ioStandard = ColumnOf(fields, u"IO Standard");
    columns.direction = ColumnOf(fields, u"Direction");
    columns.boardVoltage = ColumnOf(fields, u"Board Voltage");
    return columns;
}

bool IsSkipped(const QString& line, const QStringList& fields)
{
    if (line.trimmed().startsWith(u'#'))
        return true;
    return std::all_of(fields.cbegin(), fields.cend(),
                       [](const QString& field) { return field.isEmpty(); });
}

// "3.3", "3.3V", "1.35 V" in millivolts.
std::optional<int> BoardMillivolts(const QString& text)
{
    std::optional<int> millivolts = ParseMillivolts(text);
    if (!millivolts)
        millivolts = ParseMillivolts(QString(text + u'V'));
    return millivolts;
}

// The port's direction in the words the swap judge reads: IN, OUT, INOUT.
QString DirectionOfText(const QString& text)
{
    if (text.compare(u"IN", Qt::CaseInsensitive) == 0)
        return QStringLiteral("input");
    if (text.compare(u"OUT", Qt::CaseInsensitive) == 0)
        return QStringLiteral("output");
    if (text.compare(u"INOUT", Qt::CaseInsensitive) == 0)
        return QStringLiteral("bidir");
    return QString();
}

PairLeg LegOfText(const QString& text)
{
    if (text.compare(u"P", Qt::CaseInsensitive) == 0)
        return PairLeg::P;
    if (text.compare(u"N", Qt::CaseInsensitive) == 0)
        return PairLeg::N;
    return PairLeg::None;
}

} // namespace

bool IsVivadoPortTableHead(const QStringList& fields)
{
    return ColumnOf(fields, u"Pin Number") >= 0 && ColumnOf(fields, u"Site Type") >= 0;
}

PackageData ReadVivadoPortTable(const QStringList& lines, const QString& sourceName)
{
    PackageData data;
    data.kind = PackageFileKind::VivadoPortTable;
    data.source = sourceName;
    BallCollector collector(data);
    std::optional<PortColumns> columns;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const qsizetype lineNumber = i + 1;
        if (line.trimmed().startsWith(u'#'))
            continue;
        const QStringList fields = CsvFields(line, sourceName, lineNumber);
        if (IsSkipped(line, fields))
            continue;
        if (!columns) {
            if (!IsVivadoPortTableHead(fields))
                throw PackageError(sourceName, lineNumber,
                                   QCoreApplication::translate(
                                       "pinsync::PackageData",
                                       "в заголовке таблицы нет столбцов Pin Number и Site Type"));
            columns = ReadHead(fields);
            continue;
        }
        if (fields.size() > columns->count)
            throw PackageError(sourceName, lineNumber,
                               QCoreApplication::translate(
                                   "pinsync::PackageData",
                                   "ожидалось не больше %1 полей через запятую, найдено %2")
                                   .arg(columns->count)
                                   .arg(fields.size()));
        PackageBall ball;
        ball.line = static_cast<int>(lineNumber);
        ball.location = FieldAt(fields, columns->pin);
        ball.signal = FieldAt(fields, columns->signal);
        if (ball.location.isEmpty() && !ball.signal.isEmpty())
            continue;
        const QString siteType = FieldAt(fields, columns->siteType);
        if (siteType.isEmpty())
            throw PackageError(sourceName, lineNumber,
                               QCoreApplication::translate("pinsync::PackageData",
                                                           "у вывода нет имени (Site Type)"));
        ApplyAmdPinName(ball, siteType, FieldAt(fields, columns->bank));
        ball.ioStandard = FieldAt(fields, columns->ioStandard);
        ball.signalLeg = LegOfText(FieldAt(fields, columns->pairType));
        ball.pairSignal = FieldAt(fields, columns->pairSignal);
        if (!ball.signal.isEmpty())
            ball.direction = DirectionOfText(FieldAt(fields, columns->direction));
        const QString voltage = FieldAt(fields, columns->boardVoltage);
        if (ball.role == BallRole::BankSupply && !voltage.isEmpty()
            && voltage.compare(u"NA", Qt::CaseInsensitive) != 0 && !ball.bank.isEmpty()) {
            const std::optional<int> millivolts = BoardMillivolts(voltage);
            if (!millivolts)
                throw PackageError(
                    sourceName, lineNumber,
                    QCoreApplication::translate("pinsync::PackageData",
                                                "напряжение банка %1 не распознано: \"%2\"")
                        .arg(ball.bank, voltage));
            StateBankVoltage(data, ball.bank, *millivolts, lineNumber);
        }
        collector.Add(std::move(ball));
    }
    if (!columns)
        throw PackageError(sourceName, std::max<qsizetype>(lines.size(), 1),
                           QCoreApplication::translate(
                               "pinsync::PackageData",
                               "нет таблицы выводов (строки \"IO Bank,Pin Number,Site,Site "
                               "Type,...\")"));
    RequireBalls(data, lines.size());
    PairAmdLegs(data);
    data.Index();
    return data;
}

} // namespace pinsync
