// Quartus pin report reader (<project>.pin).
//
// Grammar as read, line by line:
//   comment     := blanks "--" text         the header's legend; skipped anywhere
//   legend entry:= "--" up to 2 blanks NAME blanks ":" text    (" -- VCCIO   : Dedicated ...")
//   bank line   := "--" blanks "Bank" blanks BANK blanks ":" blanks VOLTAGE
//                  taken only under the VCCIO entry, until the next entry or non-comment line
//   chip line   := "CHIP" blanks '"' design '"' blanks "ASSIGNED TO AN:" blanks device
//   table head  := "Pin Name/Usage" ... one column name per colon-separated field; it must
//                  name "Location"; other lines before it (the tool version) are skipped
//   row         := fields separated by colons, as many as the head has; a name that holds
//                  colons gives more fields, and the surplus belongs to the name column
//   other lines after the head: blank lines and rules of dashes are skipped
// A row's name ending in "(n)" is the negative leg of a differential pair whose positive leg
// is the row named without it. Widths never count: a long name pushes its colon to the right.
#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/pinreport/PinReport.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace pinsync {

namespace {

const QString kNegativeSuffix = QStringLiteral("(n)");

// The table's columns by their head names; a column the head lacks stays -1.
struct Columns {
    int count = 0;
    int usage = -1;
    int location = -1;
    int direction = -1;
    int ioStandard = -1;
    int voltage = -1;
    int bank = -1;
    int userAssignment = -1;
};

bool IsComment(QStringView line)
{
    return line.trimmed().startsWith(QLatin1String("--"));
}

bool IsRule(QStringView line)
{
    for (QChar c : line) {
        if (c != u'-' && c != u' ' && c != u'\t')
            return false;
    }
    return true;
}

bool IsTableHead(QStringView line)
{
    return line.trimmed().startsWith(QLatin1String("Pin Name/Usage"));
}

Columns ReadHead(const QString& line, const QString& source, qsizetype lineNumber)
{
    const QStringList names = line.split(u':');
    Columns columns;
    columns.count = static_cast<int>(names.size());
    for (int i = 0; i < columns.count; ++i) {
        const QString name = names.at(i).trimmed();
        if (name == QLatin1String("Pin Name/Usage"))
            columns.usage = i;
        else if (name == QLatin1String("Location"))
            columns.location = i;
        else if (name == QLatin1String("Dir."))
            columns.direction = i;
        else if (name == QLatin1String("I/O Standard"))
            columns.ioStandard = i;
        else if (name == QLatin1String("Voltage"))
            columns.voltage = i;
        else if (name == QLatin1String("I/O Bank"))
            columns.bank = i;
        else if (name == QLatin1String("User Assignment"))
            columns.userAssignment = i;
    }
    if (columns.location < 0)
        throw UserError::At(source, lineNumber,
                            QCoreApplication::translate(
                                "pinsync::PinReport", "в заголовке таблицы нет столбца Location"));
    return columns;
}

// The fields of a row, the name column holding every colon beyond the head's count.
QStringList RowFields(const QString& line, const Columns& columns, const QString& source,
                      qsizetype lineNumber)
{
    QStringList parts = line.split(u':');
    const qsizetype surplus = parts.size() - columns.count;
    const auto wrongFieldCount = [&] {
        return UserError::At(
            source, lineNumber,
            QCoreApplication::translate("pinsync::PinReport",
                                        "ожидалось %1 полей через двоеточие, найдено %2")
                .arg(columns.count)
                .arg(parts.size()));
    };
    // Fewer fields, or more without a name column to take the colons.
    if (surplus < 0 || (surplus > 0 && columns.usage < 0))
        throw wrongFieldCount();
    if (surplus > 0) {
        const qsizetype first = columns.usage;
        QStringList name = parts.mid(first, surplus + 1);
        parts.remove(first, surplus + 1);
        parts.insert(first, name.join(u':'));
    }
    for (QString& part : parts)
        part = part.trimmed();
    return parts;
}

QString Field(const QStringList& fields, int column)
{
    return column >= 0 && column < fields.size() ? fields.at(column) : QString();
}

// The header's legend: which entry a comment line opens, and the bank lines of VCCIO.
class Legend {
public:
    Legend()
        : m_entry(QStringLiteral("^\\s*--\\s{0,2}(\\S+)\\s*:")),
          m_bankLine(QStringLiteral("^\\s*--\\s*Bank\\s+(\\S+?)\\s*:\\s*(.*?)\\s*$"))
    {
    }

    void Read(const QString& line, PinReport& report, qsizetype lineNumber)
    {
        const QRegularExpressionMatch bank = m_bankLine.match(line);
        if (bank.hasMatch()) {
            if (m_inVccio)
                AddBank(bank.captured(1), bank.captured(2), report, lineNumber);
            return;
        }
        const QRegularExpressionMatch entry = m_entry.match(line);
        if (entry.hasMatch())
            m_inVccio = entry.captured(1) == QLatin1String("VCCIO");
        else if (IsRule(QStringView(line).trimmed().mid(2)))
            m_inVccio = false;
    }

    void EndOfComment() { m_inVccio = false; }

private:
    void AddBank(const QString& bank, const QString& voltage, PinReport& report,
                 qsizetype lineNumber)
    {
        const std::optional<int> millivolts = ParseMillivolts(voltage);
        if (!millivolts)
            throw UserError::At(
                report.source, lineNumber,
                QCoreApplication::translate("pinsync::PinReport",
                                            "напряжение банка %1 не распознано: \"%2\"")
                    .arg(bank, voltage));
        for (const BankVoltage& known : report.banks) {
            if (known.bank.compare(bank, Qt::CaseInsensitive) != 0)
                continue;
            if (known.millivolts != *millivolts)
                throw UserError::At(report.source, lineNumber,
                                    QCoreApplication::translate(
                                        "pinsync::PinReport", "банк %1 уже указан с напряжением %2")
                                        .arg(bank, known.text));
            return;
        }
        report.banks.push_back(BankVoltage{bank, voltage, *millivolts});
    }

    QRegularExpression m_entry;
    QRegularExpression m_bankLine;
    bool m_inVccio = false;
};

void ReadChipLine(const QString& line, PinReport& report, qsizetype lineNumber)
{
    static const QRegularExpression chip(
        QStringLiteral("^CHIP\\s+\"([^\"]*)\"\\s+ASSIGNED TO AN:\\s*(\\S+)"));
    const QRegularExpressionMatch match = chip.match(line);
    if (!match.hasMatch())
        throw UserError::At(
            report.source, lineNumber,
            QCoreApplication::translate("pinsync::PinReport",
                                        "строка CHIP не называет проект и устройство"));
    report.design = match.captured(1);
    report.device = match.captured(2);
}

// Each negative leg learns where its positive leg is.
void PairLegs(PinReport& report)
{
    QHash<QString, int> bySignal;
    for (int i = 0; i < static_cast<int>(report.balls.size()); ++i) {
        if (!report.balls[static_cast<size_t>(i)].negativeLeg)
            bySignal.insert(report.balls[static_cast<size_t>(i)].usage, i);
    }
    for (ReportBall& ball : report.balls) {
        if (!ball.negativeLeg)
            continue;
        const auto positive = bySignal.constFind(ball.SignalName());
        if (positive != bySignal.cend())
            ball.positiveLeg = report.balls[static_cast<size_t>(*positive)].location;
    }
}

} // namespace

PinReport ReadPinReport(const QStringList& lines, const QString& sourceName)
{
    PinReport report;
    report.source = sourceName;
    Legend legend;
    std::optional<Columns> columns;
    QHash<QString, qsizetype> lineOfLocation;

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const qsizetype lineNumber = i + 1;
        if (IsComment(line)) {
            if (!columns)
                legend.Read(line, report, lineNumber);
            continue;
        }
        legend.EndOfComment();
        if (!columns) {
            if (line.startsWith(QLatin1String("CHIP")))
                ReadChipLine(line, report, lineNumber);
            else if (IsTableHead(line))
                columns = ReadHead(line, report.source, lineNumber);
            continue;
        }
        if (IsRule(line))
            continue;

        const QStringList fields = RowFields(line, *columns, report.source, lineNumber);
        ReportBall ball;
        ball.line = static_cast<int>(lineNumber);
        ball.usage = Field(fields, columns->usage);
        ball.location = Field(fields, columns->location);
        ball.direction = Field(fields, columns->direction);
        ball.ioStandard = Field(fields, columns->ioStandard);
        ball.voltage = Field(fields, columns->voltage);
        ball.bank = Field(fields, columns->bank);
        ball.userAssignment = Field(fields, columns->userAssignment);
        ball.negativeLeg = ball.usage.endsWith(kNegativeSuffix);
        if (ball.location.isEmpty())
            throw UserError::At(
                report.source, lineNumber,
                QCoreApplication::translate("pinsync::PinReport", "у пина нет Location"));
        const QString key = ball.location.toUpper();
        const auto earlier = lineOfLocation.constFind(key);
        if (earlier != lineOfLocation.cend())
            throw UserError::At(
                report.source, lineNumber,
                QCoreApplication::translate("pinsync::PinReport", "пин %1 уже описан в строке %2")
                    .arg(ball.location)
                    .arg(*earlier));
        lineOfLocation.insert(key, lineNumber);
        report.balls.push_back(std::move(ball));
    }
    if (!columns)
        throw UserError::At(
            report.source, std::max<qsizetype>(lines.size(), 1),
            QCoreApplication::translate("pinsync::PinReport",
                                        "нет таблицы пинов (строки \"Pin Name/Usage : "
                                        "Location : ...\")"));
    PairLegs(report);
    report.Index();
    return report;
}

PinReport LoadPinReport(const QString& path)
{
    return ReadPinReport(LoadLines(path).lines, path);
}

} // namespace pinsync
