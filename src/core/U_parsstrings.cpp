#include "core/U_parsstrings.h"

#include "core/UserError.h"

#include <algorithm>
#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace pinsync {

namespace {

// Characters that separate and surround unquoted items when splitting is not strict. Code
// 0 is among them so that a NUL inside a line cannot stall the split.
inline bool IsLooseSeparator(QChar c) noexcept
{
    return c.unicode() <= 32;
}

// A NUL is quoted as well, since the loose split reads it as a separator: every item
// written comes back whole.
inline bool ForcesQuotes(QChar c, QChar delimiter, QChar quote, bool strict) noexcept
{
    return c == quote || c == delimiter || (!strict && c.unicode() <= 32);
}

bool IsPathSeparator(QChar c) noexcept
{
#ifdef Q_OS_WIN
    return c == u'\\' || c == u'/' || c == u':';
#else
    return c == u'/';
#endif
}

qsizetype LastSeparator(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (IsPathSeparator(path.at(i)))
            return i;
    }
    return -1;
}

} // namespace

DelimitedScan SplitDelimitedInto(QStringView text, QChar delimiter, QChar quote, bool strict,
                                 QStringList& items, int readAsBlank, bool continuesQuotedItem)
{
    const qsizetype size = text.size();
    const QChar* data = text.data();
    const auto at = [&](qsizetype i) {
        return data[i].unicode() == readAsBlank ? QChar(u' ') : data[i];
    };
    DelimitedScan scan;
    qsizetype pos = 0;
    auto skipLoose = [&] {
        if (!strict) {
            while (pos < size && IsLooseSeparator(at(pos)))
                ++pos;
        }
    };
    // Reads a quoted item from after its opening quote into item; tells whether it closed.
    auto readQuoted = [&](QString& item) {
        while (pos < size) {
            if (at(pos) == quote) {
                if (pos + 1 < size && at(pos + 1) == quote) {
                    item.append(quote);
                    pos += 2;
                    continue;
                }
                ++pos; // the closing quote
                if (pos < size && at(pos) != delimiter && (strict || !IsLooseSeparator(at(pos))))
                    scan.closedBeforeText = true;
                return;
            }
            item.append(at(pos++));
        }
        scan.endsInsideQuotes = true;
    };
    auto afterItem = [&] {
        skipLoose();
        if (pos < size && at(pos) == delimiter) {
            if (pos == size - 1)
                items.append(QString());
            ++pos;
            skipLoose();
        }
    };

    if (continuesQuotedItem) {
        if (items.isEmpty())
            items.append(QString());
        readQuoted(items.last());
        afterItem();
    } else {
        skipLoose();
    }
    while (pos < size) {
        if (at(pos) == quote) {
            QString item;
            ++pos;
            readQuoted(item);
            items.append(item);
        } else {
            const qsizetype start = pos;
            bool mapped = false;
            while (pos < size && at(pos) != delimiter && (strict || !IsLooseSeparator(at(pos)))) {
                mapped = mapped || data[pos].unicode() == readAsBlank;
                ++pos;
            }
            QString item(data + start, pos - start);
            if (mapped)
                item.replace(QChar(static_cast<char16_t>(readAsBlank)), QChar(u' '));
            items.append(item);
        }
        afterItem();
    }
    return scan;
}

namespace {

// The first place from pos on, size when none, where an unquoted item ends: at the
// delimiter, a loose separator or the unit read as a blank. Eight units at a time where the
// machine can, since most of a line's units lie inside items.
qsizetype ItemEndFrom(const char16_t* data, qsizetype pos, qsizetype size, char16_t delimiter,
                      int readAsBlank) noexcept
{
    const auto endsItem = [&](char16_t unit) {
        return unit == delimiter || IsLooseSeparator(QChar(unit)) || int(unit) == readAsBlank;
    };
#ifdef __SSE2__
    const __m128i delimiters = _mm_set1_epi16(static_cast<short>(delimiter));
    // Without a unit read as a blank, the delimiter stands in for it.
    const __m128i blanks = _mm_set1_epi16(
        static_cast<short>(readAsBlank >= 0 && readAsBlank <= 0xFFFF ? readAsBlank : delimiter));
    const __m128i loose = _mm_set1_epi16(32);
    for (; pos + 8 <= size; pos += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        // A unit up to 32 is one that 32 taken from, without going below 0, leaves 0.
        const __m128i ends = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(units, delimiters), _mm_cmpeq_epi16(units, blanks)),
            _mm_cmpeq_epi16(_mm_subs_epu16(units, loose), _mm_setzero_si128()));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(ends));
        if (mask != 0)
            return pos + std::countr_zero(mask) / 2;
    }
#endif
    while (pos < size && !endsItem(data[pos]))
        ++pos;
    return pos;
}

} // namespace

bool SplitUnquotedInto(QStringView text, QChar delimiter, QChar quote,
                       std::vector<QStringView>& items, int readAsBlank)
{
    // The loop of SplitDelimitedInto, not strict: an unquoted item ends at the delimiter or
    // a loose separator, so a character read as a blank never falls inside one.
    const qsizetype size = text.size();
    const QChar* data = text.data();
    const size_t itemsBefore = items.size();
    const auto separates = [&](qsizetype i) {
        return IsLooseSeparator(data[i]) || data[i].unicode() == readAsBlank;
    };
    qsizetype pos = 0;
    const auto skipLoose = [&] {
        while (pos < size && separates(pos))
            ++pos;
    };
    skipLoose();
    while (pos < size) {
        if (data[pos] == quote && quote.unicode() != readAsBlank) {
            items.resize(itemsBefore);
            return false;
        }
        const qsizetype start = pos;
        pos = ItemEndFrom(text.utf16(), pos, size, delimiter.unicode(), readAsBlank);
        items.push_back(text.sliced(start, pos - start));
        skipLoose();
        if (pos < size && data[pos] == delimiter && !separates(pos)) {
            if (pos == size - 1)
                items.emplace_back();
            ++pos;
            skipLoose();
        }
    }
    return true;
}

bool ContainsText(QStringView text, QStringView word) noexcept
{
    const qsizetype last = word.size() - 1;
    if (last < 0)
        return true;
    if (word.size() > text.size())
        return false;
    const char16_t* data = text.utf16();
    const char16_t* needle = word.utf16();
    const auto matchesAt = [&](qsizetype at) {
        return std::memcmp(data + at, needle, sizeof(char16_t) * size_t(word.size())) == 0;
    };
    qsizetype at = 0;
#ifdef __SSE2__
    // Eight places at a time: a place is a candidate when the word's first and last units
    // stand where they must, and only candidates are compared whole.
    const __m128i first = _mm_set1_epi16(static_cast<short>(needle[0]));
    const __m128i lastUnit = _mm_set1_epi16(static_cast<short>(needle[last]));
    for (; at + last + 8 <= text.size(); at += 8) {
        const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + last));
        auto candidates = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi16(heads, first), _mm_cmpeq_epi16(tails, lastUnit))));
        // Two mask bits per unit: the lower one marks the place.
        candidates &= 0x5555u;
        while (candidates != 0) {
            if (matchesAt(at + std::countr_zero(candidates) / 2))
                return true;
            candidates &= candidates - 1;
        }
    }
#endif
    for (; at + last < text.size(); ++at) {
        if (data[at] == needle[0] && data[at + last] == needle[last] && matchesAt(at))
            return true;
    }
    return false;
}

QStringList SplitDelimited(const QString& text, QChar delimiter, QChar quote, bool strict)
{
    QStringList items;
    SplitDelimitedInto(text, delimiter, quote, strict, items);
    return items;
}

QString JoinDelimited(const QStringList& items, QChar delimiter, QChar quote, bool strict)
{
    if (items.size() == 1 && items.front().isEmpty())
        return QString(2, quote);

    QString result;
    const QString doubledQuote(2, quote);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString& item = items.at(i);
        if (i > 0)
            result.append(delimiter);
        const bool quoted = std::any_of(item.cbegin(), item.cend(), [&](QChar c) {
            return ForcesQuotes(c, delimiter, quote, strict);
        });
        if (!quoted) {
            result.append(item);
            continue;
        }
        result.append(quote);
        for (QChar c : item) {
            if (c == quote)
                result.append(doubledQuote);
            else
                result.append(c);
        }
        result.append(quote);
    }
    return result;
}

QStringList SplitCommaText(const QString& text)
{
    return SplitDelimited(text, u',', u'"', false);
}

QString JoinCommaText(const QStringList& items)
{
    return JoinDelimited(items, u',', u'"', false);
}

QString DeleteSubStrings(QString text, const QStringList& deletionList)
{
    for (const QString& line : deletionList) {
        if (line.isEmpty())
            continue;
        const qsizetype at = text.indexOf(line);
        if (at >= 0)
            text.remove(at, line.size());
    }
    return text;
}

QString TextBetween(const QString& text, const QString& startMarker, const QString& endMarker)
{
    const qsizetype start = startMarker.isEmpty() ? -1 : text.indexOf(startMarker);
    const qsizetype end = endMarker.isEmpty() ? -1 : text.indexOf(endMarker);
    if (start < 0 || end < 0)
        return QString();
    if (start >= end)
        return kWrongMarkerOrder;
    const qsizetype from = start + startMarker.size();
    return from >= end ? QString() : text.mid(from, end - from);
}

QString LowerCase(const QString& text)
{
    return text.toLower();
}

QString FolderOfPathWithSeparator(const QString& path)
{
    return path.left(LastSeparator(path) + 1);
}

QString FolderOfPathNoSeparator(const QString& path)
{
    const qsizetype at = LastSeparator(path);
    return at < 0 ? QString() : path.left(at);
}

QString FileNameOfPath(const QString& path)
{
    return path.mid(LastSeparator(path) + 1);
}

QString ExtensionOfPath(const QString& path)
{
    const qsizetype separator = LastSeparator(path);
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > separator ? path.mid(dot) : QString();
}

QString NumberToText(qint64 number)
{
    return QString::number(number);
}

bool TryTextToNumber(const QString& text, int& number)
{
    const qsizetype size = text.size();
    qsizetype pos = 0;
    while (pos < size && text.at(pos) == u' ')
        ++pos;
    bool negative = false;
    if (pos < size && (text.at(pos) == u'-' || text.at(pos) == u'+')) {
        negative = text.at(pos) == u'-';
        ++pos;
    }
    int base = 10;
    if (pos < size && text.at(pos) == u'$') {
        base = 16;
        ++pos;
    } else if (pos + 1 < size && text.at(pos) == u'0'
               && (text.at(pos + 1) == u'x' || text.at(pos + 1) == u'X')) {
        base = 16;
        pos += 2;
    }
    if (pos >= size)
        return false;
    // Decimal values must fit a signed 32-bit integer; hexadecimal ones may use all
    // 32 bits, as they name a bit pattern.
    const qint64 limit = base == 10 ? (negative ? 2147483648LL : 2147483647LL) : 0xFFFFFFFFLL;
    qint64 value = 0;
    for (; pos < size; ++pos) {
        const char16_t unit = text.at(pos).unicode();
        int d = -1;
        if (unit >= u'0' && unit <= u'9')
            d = unit - u'0';
        else if (base == 16 && unit >= u'a' && unit <= u'f')
            d = unit - u'a' + 10;
        else if (base == 16 && unit >= u'A' && unit <= u'F')
            d = unit - u'A' + 10;
        if (d < 0)
            return false;
        value = value * base + d;
        if (value > limit)
            return false;
    }
    const qint64 result = negative ? -value : value;
    number = static_cast<int>(static_cast<quint32>(result));
    return true;
}

int TextToNumber(const QString& text)
{
    int number = 0;
    if (!TryTextToNumber(text, number))
        throw UserError::NotValidInteger(text);
    return number;
}

} // namespace pinsync
