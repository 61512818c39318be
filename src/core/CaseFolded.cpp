#include "core/CaseFolded.h"

#include "core/U_parsstrings.h"

#include <QString>

#include <cstring>

namespace pinsync {

namespace {

constexpr quint64 kHighBits = 0x8000'8000'8000'8000;
constexpr quint64 kNonAscii = 0xFF80'FF80'FF80'FF80;

// Four UTF-16 units with each of A to Z turned into a to z, any other unit as it is. The
// high bit of each unit is set aside, so that the range tests cannot carry into the next.
quint64 FoldFour(quint64 units) noexcept
{
    const quint64 low = units & ~kHighBits;
    const quint64 fromA = (low + 0x8000'8000'8000'8000 - 0x0041'0041'0041'0041) & kHighBits;
    const quint64 pastZ = (low + 0x8000'8000'8000'8000 - 0x005B'005B'005B'005B) & kHighBits;
    const quint64 upper = fromA & ~pastZ & ~units;
    return units + (upper >> 10);
}

char16_t FoldUnit(char16_t unit) noexcept
{
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit;
}

// The units from index i on, at most four, in one word.
quint64 LoadFour(const char16_t* units, qsizetype i, qsizetype size) noexcept
{
    quint64 word = 0;
    if (size - i >= 4) {
        std::memcpy(&word, units + i, sizeof word);
        return word;
    }
    for (qsizetype k = 0; i + k < size; ++k)
        word |= quint64(units[i + k]) << (16 * k);
    return word;
}

quint64 Mix(quint64 hash) noexcept
{
    hash ^= hash >> 32;
    hash *= 0xD6E8'FEB8'6659'FD93;
    hash ^= hash >> 32;
    return hash;
}

// The hash of the folded text; nonAscii tells whether any unit was past ASCII.
size_t HashFolded(QStringView text, size_t seed, bool& nonAscii) noexcept
{
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    quint64 hash = quint64(seed) ^ (quint64(size) * 0x9E37'79B9'7F4A'7C15);
    quint64 seen = 0;
    for (qsizetype i = 0; i < size; i += 4) {
        const quint64 word = LoadFour(units, i, size);
        seen |= word;
        hash = (hash ^ FoldFour(word)) * 0x9E37'79B9'7F4A'7C15;
        hash ^= hash >> 29;
    }
    nonAscii = (seen & kNonAscii) != 0;
    return size_t(Mix(hash));
}

bool IsAscii(QStringView text) noexcept
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

bool operator==(CaseFolded left, CaseFolded right)
{
    if (left.text == right.text)
        return true;
    if (IsAscii(left.text) && IsAscii(right.text)) {
        if (left.text.size() != right.text.size())
            return false;
        for (qsizetype i = 0; i < left.text.size(); ++i) {
            if (FoldUnit(left.text[i].unicode()) != FoldUnit(right.text[i].unicode()))
                return false;
        }
        return true;
    }
    return LowerCase(left.text.toString()) == LowerCase(right.text.toString());
}

size_t qHash(CaseFolded key, size_t seed)
{
    bool nonAscii = false;
    const size_t hash = HashFolded(key.text, seed, nonAscii);
    if (!nonAscii)
        return hash;
    // Lowered text holds no A to Z, so folding it again changes nothing.
    return HashFolded(LowerCase(key.text.toString()), seed, nonAscii);
}

} // namespace pinsync
