/*
 * Splits CSV lines into trimmed fields and gathers balls and bank voltages into a PackageData,
 * throwing an error with source and line as soon as an entry is malformed or contradicts an
 * earlier one. ColumnOf finds a heading's position and FieldAt reads that position from a row.
 * Nothing here calls Index(), so the lookups need it once the lists are filled.
 */
#include "formats/package/PackageReading.h"

#include "core/U_parsstrings.h"
#include "formats/pinreport/PinReport.h"

#include <QCoreApplication>

namespace pinsync {

UserError PackageError(const QString& source, qsizetype line, const QString& what)
{
    return UserError::At(source, line, what);
}

QStringList CsvFields(const QString& line, const QString& source, qsizetype lineNumber)
{
    QStringList fields;
    const DelimitedScan scan = SplitDelimitedInto(line, u',', u'"', true, fields);
    if (scan.endsInsideQuotes)
        throw PackageError(
            source, lineNumber,
            QCoreApplication::translate("pinsync::PackageData", "кавычка поля не закрыта"));
    if (scan.closedBeforeText)
        throw PackageError(source, lineNumber,
                           QCoreApplication::translate("pinsync::PackageData",
                                                       "после закрывающей кавычки нет запятой"));
    // Trimmed after the split, because ColumnOf compares whole fields and a stray blank would hide
    // a heading.
    for (QString& field : fields)
        field = field.trimmed();
    return fields;
}

// The first match wins; the -1 for a missing heading can go straight to FieldAt, which reads it as
// empty.
int ColumnOf(const QStringList& fields, QStringView name)
{
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        if (fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// A row shorter than the head is no error: column 5 of a four-field row gives an empty string.
QString FieldAt(const QStringList& fields, int column)
{
    return column >= 0 && column < fields.size() ? fields.at(column) : QString();
}

void BallCollector::Add(PackageBall ball)
{
    if (ball.location.isEmpty())
        throw PackageError(
            m_data.source, ball.line,
            QCoreApplication::translate("pinsync::PackageData", "у вывода нет номера (Pin)"));
    // Upper case as in PackageData::Index(), so "a5" after "A5" is refused here instead of
    // replacing it in the lookup.
    const QString key = ball.location.toUpper();
    const auto earlier = m_lineOfLocation.constFind(key);
    if (earlier != m_lineOfLocation.cend())
        throw PackageError(
            m_data.source, ball.line,
            QCoreApplication::translate("pinsync::PackageData", "вывод %1 уже описан в строке %2")
                .arg(ball.location)
                .arg(*earlier));
    // Must come before the move below, which gives up the ball's contents.
    m_lineOfLocation.insert(key, ball.line);
    m_data.balls.append(std::move(ball));
}

void RequireBalls(const PackageData& data, qsizetype lineCount)
{
    if (data.balls.isEmpty())
        throw PackageError(
            data.source, std::max<qsizetype>(lineCount, 1),
            QCoreApplication::translate("pinsync::PackageData", "в таблице нет ни одного вывода"));
}

void StateBankVoltage(PackageData& data, const QString& bank, int millivolts, qsizetype line)
{
    for (PackageBank& known : data.banks) {
        if (known.name.compare(bank, Qt::CaseInsensitive) != 0)
            continue;
        if (known.millivolts && *known.millivolts != millivolts)
            throw PackageError(
                data.source, line,
                QCoreApplication::translate("pinsync::PackageData",
                                            "банк %1 уже указан с напряжением %2 в строке %3")
                    .arg(bank, VoltsText(*known.millivolts))
                    .arg(known.voltageLine));
        // Fills in a bank that was listed earlier without a voltage.
        if (!known.millivolts) {
            known.millivolts = millivolts;
            known.voltageLine = static_cast<int>(line);
        }
        return;
    }
    data.banks.append(PackageBank{bank, millivolts, static_cast<int>(line)});
}

} // namespace pinsync
