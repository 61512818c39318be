// Quartus Settings File reader.
//
// Grammar as read, line by line (case-sensitive substring tests on the whole line, see
// QsfGrammar.h; a line may be of several kinds):
//   family line   := contains "set_global_assignment", "-name", " FAMILY"  -> last field
//   device line   := contains "set_global_assignment", "-name", " DEVICE"  -> last field
//   location line := contains "set_location_assignment", " PIN_"
//                    -> field 2 (pin token, "PIN_" cut off) and field 4 (signal)
//   anything else := ignored
// Fields are the items of the line split as comma text: blanks and tabs separate, double
// quotes keep blanks inside a field. set_location_assignment PIN_R8 -to CLK gives R8, CLK.
#include "formats/qsf/QsfReader.h"

#include "core/Backup.h"
#include "core/TableColumns.h"
#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "formats/qsf/QsfGrammar.h"

namespace pinsync {

namespace {

// Field 2 without the four characters of "PIN_" (whatever they are), empty when it is shorter.
constexpr qsizetype kPinPrefixLength = 4;
constexpr qsizetype kSignalField = 3; // field 4, counted from 0

void DeleteFirstBrackets(QString& signal)
{
    const qsizetype open = signal.indexOf(u'[');
    if (open >= 0)
        signal.remove(open, 1);
    const qsizetype close = signal.indexOf(u']');
    if (close >= 0)
        signal.remove(close, 1);
}

} // namespace

void ReadQsfLines(const QStringList& lines, const QsfReadOptions& options, PinTable& qsfTable,
                  LogSink& log)
{
    // Each flag means the first line of its kind is still awaited.
    bool awaitingFamily = true;
    bool awaitingDevice = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const bool family = awaitingFamily && IsFamilyLine(line);
        const bool device = awaitingDevice && IsDeviceLine(line);
        const bool location = IsLocationLine(line);
        if (!family && !device && !location)
            continue;

        const QStringList fields = SplitCommaText(line);
        // A line holding these substrings always has a field; the check keeps that local.
        const QString lastField = fields.isEmpty() ? QString() : fields.constLast();
        if (family) {
            log.AppendLog(lastField);
            awaitingFamily = false;
        }
        if (device) {
            log.AppendLog(lastField);
            awaitingDevice = false;
        }
        if (!location)
            continue;

        // Checked before any cell is written, so a short line leaves the append row blank.
        if (fields.size() <= kSignalField)
            throw UserError::ListIndexOutOfBounds(kSignalField).AtLine(i + 1);
        QString signal = fields.at(kSignalField);
        if (options.deleteBrackets)
            DeleteFirstBrackets(signal);
        const int row = qsfTable.TakeAppendRow();
        qsfTable.SetCell(kNumberColumn, row, NumberToText(row));
        qsfTable.SetCell(kQsfPinColumn, row, fields.at(1).mid(kPinPrefixLength));
        qsfTable.SetCell(kQsfSignalColumn, row, signal);
    }
}

void LoadQsf(const QString& path, const QsfReadOptions& options, PinTable& qsfTable, LogSink& log,
             MessageSink& messages)
{
    BackupFile(path, messages);
    qsfTable.ClearGrid();
    ReadingFile(FileNameOfPath(path),
                [&] { ReadQsfLines(LoadLines(path).lines, options, qsfTable, log); });
}

} // namespace pinsync
