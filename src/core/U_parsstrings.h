#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstring>
#include <vector>

namespace pinsync {

// Splits a line into items. An item starting with the quote character runs to the next
// quote not doubled ("" inside stands for one quote). When strict is false, every
// character from code 0 to 32 also separates unquoted items and is skipped around items.
// A delimiter at the very end gives one more, empty, item.
QStringList SplitDelimited(const QString& text, QChar delimiter, QChar quote, bool strict);
// What a split met on its way, for readers that let a quoted item run over lines.
struct DelimitedScan {
    // The last quoted item had no closing quote.
    bool endsInsideQuotes = false;
    // A closing quote was followed by something other than the delimiter (or, when not
    // strict, a separating blank): no writer of quoted items puts text there.
    bool closedBeforeText = false;
};
// The same split appended to items, reading the character readAsBlank (when not -1) as a
// blank, as if it had been replaced before splitting; saves a copy in hot readers.
// continuesQuotedItem reads text as the rest of a quoted item opened earlier: its first
// part, up to the closing quote, is appended to the last of items.
DelimitedScan SplitDelimitedInto(QStringView text, QChar delimiter, QChar quote, bool strict,
                                 QStringList& items, int readAsBlank = -1,
                                 bool continuesQuotedItem = false);

// Writes the items separated by the delimiter. An item is quoted (its quotes doubled)
// when it holds the quote, the delimiter or, when strict is false, a character from code
// 0 to 32. A single empty item is written as two quotes.
QString JoinDelimited(const QStringList& items, QChar delimiter, QChar quote, bool strict);

// "comma text": delimiter comma, quote double quote, not strict.
QStringList SplitCommaText(const QString& text);
// The not strict split of SplitDelimitedInto (the character readAsBlank read as a blank),
// its items appended to items as views of text, for the readers' common line where no item
// opens with the quote. Returns false, with items as they were, for a line where one does:
// such an item is not a piece of text and takes SplitDelimitedInto.
bool SplitUnquotedInto(QStringView text, QChar delimiter, QChar quote,
                       std::vector<QStringView>& items, int readAsBlank = -1);
QString JoinCommaText(const QStringList& items);

// Whether a and b are the same units. Inline, with a loop of its own for short texts: the
// cells and filters the hot readers compare are a few units long, and a call into the
// library costs more than the compare.
inline constexpr qsizetype kShortUnits = 16;
inline bool SameUnits(QStringView a, QStringView b) noexcept
{
    if (a.size() != b.size())
        return false;
    if (a.size() > kShortUnits)
        return a == b;
    const char16_t* left = a.utf16();
    const char16_t* right = b.utf16();
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (left[i] != right[i])
            return false;
    }
    return true;
}

// Copies length units, with the same loop of its own for short texts.
inline void CopyUnits(const char16_t* from, qsizetype length, char16_t* to) noexcept
{
    if (length > kShortUnits) {
        std::memcpy(to, from, sizeof(char16_t) * size_t(length));
        return;
    }
    for (qsizetype i = 0; i < length; ++i)
        to[i] = from[i];
}

// Whether text starts with head, unit for unit, as SameUnits compares.
inline bool StartsWithUnits(QStringView text, QStringView head) noexcept
{
    return text.size() >= head.size() && SameUnits(text.first(head.size()), head);
}

// Whether text holds word, case-sensitive; every text holds the empty word. Eight units at
// a time where the machine can: the hot readers ask it of every line of a file.
bool ContainsText(QStringView text, QStringView word) noexcept;

// Removes the first occurrence of each line of the list, in list order, each search on
// the text the earlier removals left. Empty lines remove nothing.
QString DeleteSubStrings(QString text, const QStringList& deletionList);

// The text between the first start marker and the first end marker. Empty when a marker
// is missing; the warning text below when the end marker does not come after the start.
QString TextBetween(const QString& text, const QString& startMarker, const QString& endMarker);
inline const QString kWrongMarkerOrder = QStringLiteral("Поменяйте порядок СабСтрингов!");

QString LowerCase(const QString& text);

// Path pieces. The separators are those of the host system.
QString FolderOfPathWithSeparator(const QString& path); // up to and including the last separator
QString FolderOfPathNoSeparator(const QString& path);   // before the last separator
QString FileNameOfPath(const QString& path);            // after the last separator
QString ExtensionOfPath(const QString& path); // last dot of the file name onwards, or empty

QString NumberToText(qint64 number);

// Leading blanks, an optional sign, decimal digits (or hexadecimal after "$" or "0x"),
// within 32 bits. Anything else throws "'text' is not a valid integer value".
int TextToNumber(const QString& text);
// The same rule without the throw, for values that fall back to a default.
bool TryTextToNumber(const QString& text, int& number);

} // namespace pinsync
