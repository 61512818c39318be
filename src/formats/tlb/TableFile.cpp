#include "formats/tlb/TableFile.h"

#include "core/CodePage1251.h"
#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "core/UserError.h"

namespace pinsync {

namespace {

constexpr QChar kComma = u',';
constexpr QChar kQuote = u'"';

// Characters that separate and surround unquoted items of comma text.
inline bool IsLooseSeparator(QChar c) noexcept
{
    return c.unicode() <= 32;
}

// Follows comma text the way SplitCommaText reads it and tells whether the text ends
// inside a quoted item. startsInQuotes continues an item opened on an earlier line. A
// quote opens an item only where an item starts; inside one, two quotes stand for one.
bool EndsInsideQuotes(QStringView text, bool startsInQuotes)
{
    const qsizetype size = text.size();
    qsizetype pos = 0;
    auto skipLoose = [&] {
        while (pos < size && IsLooseSeparator(text[pos]))
            ++pos;
    };
    // Moves past the closing quote; false when the text ends first.
    auto closeQuotes = [&] {
        while (pos < size) {
            if (text[pos] != kQuote) {
                ++pos;
            } else if (pos + 1 < size && text[pos + 1] == kQuote) {
                pos += 2;
            } else {
                ++pos;
                return true;
            }
        }
        return false;
    };
    auto afterItem = [&] {
        skipLoose();
        if (pos < size && text[pos] == kComma) {
            ++pos;
            skipLoose();
        }
    };

    if (startsInQuotes) {
        if (!closeQuotes())
            return true;
        afterItem();
    } else {
        skipLoose();
    }
    while (pos < size) {
        if (text[pos] == kQuote) {
            ++pos;
            if (!closeQuotes())
                return true;
        } else {
            while (pos < size && text[pos] != kComma && !IsLooseSeparator(text[pos]))
                ++pos;
        }
        afterItem();
    }
    return false;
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

int ReadTableFileLines(const QStringList& lines, PinTable& table)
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

    static const QString kLineBreak = QStringLiteral("\r\n");
    int row = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString record = lines.at(i);
        bool open = EndsInsideQuotes(record, false);
        while (open && i + 1 < lines.size()) {
            ++i;
            record += kLineBreak;
            record += lines.at(i);
            open = EndsInsideQuotes(lines.at(i), true);
        }
        table.FillRow(row++, SplitCommaText(record));
        table.SetRowCount(table.RowCount() + 1);
    }

    if (currentRow < 0 || currentRow >= table.RowCount())
        throw UserError::GridIndexOutOfRange().AtLine(1);
    return currentRow;
}

int LoadTableFile(PinTable& table, const QString& path)
{
    table.ClearGrid();
    return ReadingFile(FileNameOfPath(path),
                       [&] { return ReadTableFileLines(LoadLines(path).lines, table); });
}

} // namespace pinsync
