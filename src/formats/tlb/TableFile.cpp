#include "formats/tlb/TableFile.h"

#include "core/CodePage1251.h"
#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "core/UserError.h"

namespace pinsync {

namespace {

constexpr QChar kComma = u',';
constexpr QChar kQuote = u'"';

const QString kLineBreak = QStringLiteral("\r\n");

DelimitedScan SplitTableLine(QStringView line, QStringList& items, bool continuesQuotedItem)
{
    return SplitDelimitedInto(line, kComma, kQuote, false, items, -1, continuesQuotedItem);
}

// The items of the record that starts at lines[first], and the index of its last line.
// A record runs over further lines only the way the writer puts a cell's line break: the
// open quoted item closes on a later line right before a comma or the line's end, every
// quote on the way is doubled, and the record then has as many items as the header
// (itemCount, when known). Otherwise the line is read alone (its open item running to the
// end of the line), so one stray quote cannot swallow the lines after it.
struct TableRecord {
    QStringList items;
    qsizetype lastLine = 0;
    bool quoteCut = false;
};

TableRecord ReadTableRecord(const QStringList& lines, qsizetype first, qsizetype itemCount)
{
    TableRecord record;
    record.lastLine = first;
    if (!SplitTableLine(lines.at(first), record.items, false).endsInsideQuotes)
        return record;

    QStringList joined = record.items;
    for (qsizetype i = first + 1; i < lines.size(); ++i) {
        joined.last() += kLineBreak;
        const DelimitedScan scan = SplitTableLine(lines.at(i), joined, true);
        if (scan.closedBeforeText)
            break;
        if (!scan.endsInsideQuotes) {
            if (itemCount >= 0 && joined.size() != itemCount)
                break;
            record.items = std::move(joined);
            record.lastLine = i;
            return record;
        }
    }
    record.quoteCut = true;
    return record;
}

// The 8-bit code page as long as every character fits it; UTF-8 with its mark otherwise.
QByteArray EncodeTableFile(const QStringList& lines)
{
    QByteArray bytes;
    qsizetype total = 0;
    for (const QString& line : lines)
        total += line.size() + 2;
    bytes.reserve(total);
    if (AppendCodePageLines(lines, bytes, true) >= 0)
        return EncodeLines(lines, TextEncoding::Utf8);
    return bytes;
}

} // namespace

QString TlbSaveName(const QString& nameLabel)
{
    const QString extension = ExtensionOfPath(nameLabel);
    if (extension.isEmpty() || LowerCase(extension) != QStringLiteral(".tlb"))
        return nameLabel + QStringLiteral(".tlb");
    return nameLabel;
}

QStringList TableFileLines(const PinTable& table, int currentRow)
{
    QStringList lines;
    lines.reserve(qsizetype(table.RowCount()) + 1);
    lines.append(NumberToText(currentRow));
    QStringList cells;
    for (int row = 0; row < table.RowCount(); ++row) {
        cells.clear();
        for (int col = 0; col < table.ColCount(); ++col)
            cells.append(table.Cell(col, row));
        lines.append(JoinCommaText(cells));
    }
    return lines;
}

void SaveTableFile(const PinTable& table, int currentRow, const QString& path)
{
    SaveBytes(path, EncodeTableFile(TableFileLines(table, currentRow)));
}

int ReadTableFileLines(const QStringList& lines, PinTable& table, LogSink& log,
                       const QString& source)
{
    table.ClearGrid();
    if (lines.isEmpty())
        throw UserError::ListIndexOutOfBounds(0);
    const int currentRow = [&] {
        try {
            return TextToNumber(lines.front());
        } catch (UserError& error) {
            throw error.AtLine(1);
        }
    }();

    int row = 0;
    qsizetype itemCount = -1;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        TableRecord record = ReadTableRecord(lines, i, itemCount);
        if (record.quoteCut)
            log.AppendLog(PlacedText(source, i + 1, kQuoteCutWarning));
        if (itemCount < 0 && !record.quoteCut)
            itemCount = record.items.size();
        i = record.lastLine;
        table.FillRow(row++, record.items);
        table.SetRowCount(table.RowCount() + 1);
    }

    if (currentRow < 0 || currentRow >= table.RowCount())
        throw UserError::GridIndexOutOfRange().AtLine(1);
    return currentRow;
}

int LoadTableFile(PinTable& table, const QString& path, LogSink& log)
{
    table.ClearGrid();
    const QString source = FileNameOfPath(path);
    return ReadingFile(
        source, [&] { return ReadTableFileLines(LoadLines(path).lines, table, log, source); });
}

} // namespace pinsync
