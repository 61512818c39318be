#include "tables/ClipboardText.h"

#include "core/U_parsstrings.h"

namespace pinsync {

namespace {

constexpr QChar kTab = u'\t';
constexpr QChar kCr = u'\r';
constexpr QChar kLf = u'\n';

// Every line end made CR LF: a CR LF stays, a lone LF or a lone CR becomes CR LF. Text from
// Windows programs is unchanged, and text with LF ends (what Qt hands over on every
// platform) or old CR ends reads as its CR LF form would.
QString WithCrLfLineEnds(const QString& text)
{
    QString result;
    result.reserve(text.size() + text.size() / 8 + 2);
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c == kCr) {
            result.append(kCr);
            result.append(kLf);
            if (i + 1 < size && text.at(i + 1) == kLf)
                ++i;
        } else if (c == kLf) {
            result.append(kCr);
            result.append(kLf);
        } else {
            result.append(c);
        }
    }
    return result;
}

} // namespace

QString CopyTableText(const PinTable& table)
{
    QString text;
    qsizetype total = 0;
    for (int row = 1; row < table.RowCount(); ++row) {
        for (int col = 0; col < table.ColCount(); ++col)
            total += table.CellView(col, row).size() + 1;
    }
    text.reserve(total);
    for (int row = 1; row < table.RowCount(); ++row) {
        for (int col = 0; col < table.ColCount(); ++col) {
            text.append(table.CellView(col, row));
            text.append(col + 1 < table.ColCount() ? kTab : kLf);
        }
    }
    return text;
}

// The text is cut into pieces at CR (CR also being the quote character, as the Windows
// clipboard form was always read), the first LF of each piece is dropped, and the piece is
// split at every tab, nothing trimmed and double quotes ordinary. With CR LF line ends the
// pieces are the lines, except that text starting with a line end loses that first empty
// line (the leading CR opens a quoted piece), and text ending with a line end gives one
// more, empty, piece: the blank last row.
void PasteTableText(const QString& text, PinTable& table)
{
    table.ClearGrid();
    if (text.isEmpty())
        return;
    const QStringList pieces = SplitDelimited(WithCrLfLineEnds(text), kCr, kCr, true);
    if (pieces.isEmpty())
        return;

    int row = 1;
    for (QString piece : pieces) {
        const qsizetype lineFeed = piece.indexOf(kLf);
        if (lineFeed >= 0)
            piece.remove(lineFeed, 1);
        piece.prepend(kTab); // the first cell goes to column 1
        table.FillRow(row++, SplitDelimited(piece, kTab, kCr, true));
        table.SetRowCount(table.RowCount() + 1);
    }
    table.SetRowCount(table.RowCount() - 1);
    for (int numbered = 1; numbered < table.RowCount(); ++numbered)
        table.SetCell(0, numbered, NumberToText(numbered));
}

} // namespace pinsync
