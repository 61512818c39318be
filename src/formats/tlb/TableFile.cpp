#include "formats/tlb/TableFile.h"

#include "core/CodePage1251.h"
#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "core/UserError.h"

#include <QCoreApplication>

#include <utility>
#include <vector>

namespace pinsync {

namespace {

constexpr QChar kComma = u',';
constexpr QChar kQuote = u'"';

const QString kLineBreak = QStringLiteral("\r\n");

DelimitedScan SplitTableLine(QStringView line, QStringList& items, bool continuesQuotedItem)
{
    return SplitDelimitedInto(line, kComma, kQuote, false, items, -1, continuesQuotedItem);
}

// Where a quoted item that is open when line k begins leads, the same from whichever line
// it was opened: it closes on line closeLine, lines k to closeLine adding addedItems
// items, or it never closes the writer's way (the end of the file, or text right after its
// closing quote). Kept per line, so that no line is followed twice: a file of many stray
// quotes is read in time proportional to its size.
struct OpenQuoteOutcome {
    enum class Kind { Unknown, Fails, Closes };
    Kind kind = Kind::Unknown;
    qsizetype closeLine = 0;
    qsizetype addedItems = 0;
};

class TableRecordReader {
public:
    explicit TableRecordReader(const QStringList& lines)
        : m_lines(lines), m_outcomes(static_cast<size_t>(lines.size()))
    {
    }

    // The items of the record that starts at line first, and the index of its last line.
    // A record runs over further lines only the way the writer puts a cell's line break:
    // the open quoted item closes on a later line right before a comma or the line's end,
    // every quote on the way is doubled, and the record then has as many items as the
    // header (itemCount, when known). Otherwise the line is read alone (its open item
    // running to the end of the line), so one stray quote cannot swallow the lines after it.
    struct Record {
        QStringList items;
        qsizetype lastLine = 0;
        bool quoteCut = false;
    };
    Record Read(qsizetype first, qsizetype itemCount)
    {
        Record record;
        record.lastLine = first;
        if (!SplitTableLine(m_lines.at(first), record.items, false).endsInsideQuotes)
            return record;
        const OpenQuoteOutcome outcome = Follow(first + 1);
        if (outcome.kind != OpenQuoteOutcome::Kind::Closes
            || (itemCount >= 0 && record.items.size() + outcome.addedItems != itemCount)) {
            record.quoteCut = true;
            return record;
        }
        for (qsizetype i = first + 1; i <= outcome.closeLine; ++i) {
            record.items.last() += kLineBreak;
            SplitTableLine(m_lines.at(i), record.items, true);
        }
        record.lastLine = outcome.closeLine;
        return record;
    }

private:
    // The outcome of an item open when line k begins; learns it for every line on the way.
    OpenQuoteOutcome Follow(qsizetype k)
    {
        std::vector<std::pair<qsizetype, qsizetype>> entered; // line, items added before it
        qsizetype added = 0;
        OpenQuoteOutcome outcome;
        outcome.kind = OpenQuoteOutcome::Kind::Fails;
        QStringList scratch;
        for (; k < m_lines.size(); ++k) {
            const OpenQuoteOutcome& known = m_outcomes[static_cast<size_t>(k)];
            if (known.kind != OpenQuoteOutcome::Kind::Unknown) {
                outcome = known;
                outcome.addedItems += added;
                break;
            }
            entered.emplace_back(k, added);
            scratch = {QString()};
            const DelimitedScan scan = SplitTableLine(m_lines.at(k), scratch, true);
            if (scan.closedBeforeText)
                break;
            added += scratch.size() - 1;
            if (!scan.endsInsideQuotes) {
                outcome = {OpenQuoteOutcome::Kind::Closes, k, added};
                break;
            }
        }
        for (const auto& [line, addedBefore] : entered) {
            OpenQuoteOutcome& learnt = m_outcomes[static_cast<size_t>(line)];
            learnt = outcome;
            learnt.addedItems = outcome.addedItems - addedBefore;
        }
        return outcome;
    }

    const QStringList& m_lines;
    std::vector<OpenQuoteOutcome> m_outcomes;
};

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
    TableRecordReader reader(lines);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        TableRecordReader::Record record = reader.Read(i, itemCount);
        if (record.quoteCut)
            log.AppendLog(PlacedText(
                source, i + 1,
                QCoreApplication::translate("pinsync::TableFile", kQuoteCutWarningSource)));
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
