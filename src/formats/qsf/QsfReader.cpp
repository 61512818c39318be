// Quartus Settings File reader.
//
// Grammar as read, line by line (case-sensitive substring tests on the whole line, see
// QsfGrammar.h; a line may be of several kinds):
//   family line   := contains "set_global_assignment", "-name", " FAMILY"  -> last field
//   device line   := contains "set_global_assignment", "-name", " DEVICE"  -> last field
//   location line := contains "set_location_assignment", " PIN_"
//                    -> field 2 (pin token, "PIN_" cut off) and field 4 (signal)
//   I/O standard  := field 1 "set_instance_assignment", "-name IO_STANDARD <value>" and
//                    "-to <signal>" among the fields -> the signal's I/O standard
//   anything else := ignored
// Fields are the items of the line split as comma text: blanks and tabs separate, double
// quotes keep blanks inside a field. set_location_assignment PIN_R8 -to CLK gives R8, CLK.
#include "formats/qsf/QsfReader.h"

#include "core/Backup.h"
#include "core/LineCursor.h"
#include "core/TableColumns.h"
#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "formats/constraints/ConstraintTable.h"
#include "formats/qsf/QsfGrammar.h"

namespace pinsync {

namespace {

// Field 2 without the four characters of "PIN_" (whatever they are), empty when it is shorter.
constexpr qsizetype kPinPrefixLength = 4;
constexpr qsizetype kSignalField = 3; // field 4, counted from 0

// The options of an instance assignment that take a value besides -name and -to.
bool TakesValue(const QString& option)
{
    return option == QLatin1String("-from") || option == QLatin1String("-entity")
           || option == QLatin1String("-section_id") || option == QLatin1String("-comment")
           || option == QLatin1String("-tag");
}

// The I/O-standard setting of an instance assignment line, if it is one. fields are the
// line's, when the caller has split it already.
void CollectIoStandardSetting(const QString& line, IoStandardCollector& standards,
                              const std::vector<QStringView>* fields = nullptr)
{
    if (fields != nullptr
        && (fields->empty() || fields->front() != QLatin1String("set_instance_assignment")))
        return;
    if (!line.contains(QLatin1String("IO_STANDARD"), Qt::CaseInsensitive))
        return;
    const QStringList split = SplitCommaText(line);
    if (split.isEmpty() || split.front() != QLatin1String("set_instance_assignment"))
        return;
    QString name;
    QString value;
    QString target;
    for (qsizetype i = 1; i < split.size(); ++i) {
        const QString& field = split.at(i);
        if (field == QLatin1String("-name") && i + 2 < split.size()) {
            name = split.at(i + 1);
            value = split.at(i + 2);
            i += 2;
        } else if (field == QLatin1String("-to") && i + 1 < split.size()) {
            target = split.at(++i);
        } else if (TakesValue(field)) {
            ++i;
        }
    }
    if (name.compare(QLatin1String("IO_STANDARD"), Qt::CaseInsensitive) == 0 && !target.isEmpty())
        standards.Setting(target, value, target.contains(u'*') || target.contains(u'?'));
}

// The line's comma-text fields as views: of the line itself, or of quoted, which holds the
// items of a line with a quoted one.
void SplitFields(const QString& line, std::vector<QStringView>& fields, QStringList& quoted)
{
    fields.clear();
    if (SplitUnquotedInto(line, u',', u'"', fields))
        return;
    quoted = SplitCommaText(line);
    fields.assign(quoted.cbegin(), quoted.cend());
}

// One pass over the lines: the rows of the location lines and the log of the first family
// and device; with standards, the I/O standards too.
void ReadQsfRows(LineCursor& lines, const QsfReadOptions& options, PinTable& qsfTable, LogSink& log,
                 IoStandardCollector* standards)
{
    // Each flag means the first line of its kind is still awaited.
    bool awaitingFamily = true;
    bool awaitingDevice = true;
    std::vector<QStringView> fields;
    QStringList quoted;
    while (lines.Next()) {
        const QString& line = lines.Line();
        const bool family = awaitingFamily && IsFamilyLine(line);
        const bool device = awaitingDevice && IsDeviceLine(line);
        const bool location = IsLocationLine(line);
        if (!family && !device && !location) {
            if (standards != nullptr)
                CollectIoStandardSetting(line, *standards);
            continue;
        }
        SplitFields(line, fields, quoted);
        // A line holding these substrings always has a field; the check keeps that local.
        const auto lastField = [&fields] {
            return fields.empty() ? QString() : fields.back().toString();
        };
        if (family) {
            log.AppendLog(lastField());
            awaitingFamily = false;
        }
        if (device) {
            log.AppendLog(lastField());
            awaitingDevice = false;
        }
        if (location) {
            // Checked before any cell is written, so a short line leaves the append row blank.
            if (fields.size() <= size_t(kSignalField))
                throw UserError::ListIndexOutOfBounds(kSignalField).AtLine(lines.LinesRead());
            const QStringView signal = fields[kSignalField];
            const QStringView pin = fields[1];
            // "New Pin" and "Type Pin" keep what the append row holds.
            const QString unbracketed = options.deleteBrackets
                                            ? SignalAsRead(signal.toString(), PinNameOptions{true})
                                            : QString();
            const QStringView cells[] = {
                pin.size() > kPinPrefixLength ? pin.sliced(kPinPrefixLength) : QStringView(),
                options.deleteBrackets ? QStringView(unbracketed) : signal};
            static_assert(kQsfPinColumn == 1 && kQsfSignalColumn == 2);
            const int row = qsfTable.AppendNumberedRow(cells);
            if (standards != nullptr)
                standards->AssignedRow(signal, qsfTable, row);
        }
        if (standards != nullptr)
            CollectIoStandardSetting(line, *standards, &fields);
    }
}

} // namespace

void ReadQsfLines(const QStringList& lines, const QsfReadOptions& options, PinTable& qsfTable,
                  LogSink& log)
{
    LineCursor cursor(lines);
    ReadQsfRows(cursor, options, qsfTable, log, nullptr);
}

IoStandards ReadQsfIoStandards(const QStringList& lines, const QsfReadOptions& options)
{
    IoStandardCollector standards(PinNameOptions{options.deleteBrackets});
    for (const QString& line : lines) {
        if (IsLocationLine(line)) {
            const QStringList fields = SplitCommaText(line);
            if (fields.size() > kSignalField)
                standards.Assigned(fields.at(kSignalField));
        }
        CollectIoStandardSetting(line, standards);
    }
    return standards.Take();
}

IoStandards ReadQsf(LineCursor& lines, const QsfReadOptions& options, PinTable& qsfTable,
                    LogSink& log)
{
    IoStandardCollector standards(PinNameOptions{options.deleteBrackets});
    ReadQsfRows(lines, options, qsfTable, log, &standards);
    return standards.Take(&qsfTable);
}

IoStandards LoadQsf(const QString& path, const QsfReadOptions& options, PinTable& qsfTable,
                    LogSink& log, MessageSink& messages)
{
    BackupFile(path, messages);
    qsfTable.ClearGrid();
    return ReadingFile(FileNameOfPath(path), [&] {
        LineCursor lines = LineCursor::OfFile(path);
        return ReadQsf(lines, options, qsfTable, log);
    });
}

} // namespace pinsync
