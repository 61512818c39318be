#include "core/CodePage1251.h"

#include <array>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace pinsync {

namespace {

// Unicode of the bytes 0x80 to 0xFF.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// The reverse table, built once: Unicode code unit -> byte, 0 where the code page has none.
struct ReverseTable {
    std::array<unsigned char, 0x10000> bytes{};
    ReverseTable()
    {
        for (int i = 0; i < 128; ++i)
            bytes[i] = static_cast<unsigned char>(i);
        for (int i = 0; i < 128; ++i)
            bytes[kHighHalf[i]] = static_cast<unsigned char>(0x80 + i);
    }
};

const ReverseTable& Reverse()
{
    static const ReverseTable table;
    return table;
}

} // namespace

QString DecodeCodePage1251(const char* data, qsizetype size)
{
    QString text;
    DecodeCodePage1251Into(data, size, text);
    return text;
}

void DecodeCodePage1251Into(const char* data, qsizetype size, QString& text)
{
    text.resize(size);
    DecodeCodePage1251To(data, size, reinterpret_cast<char16_t*>(text.data()));
}

void DecodeCodePage1251To(const char* data, qsizetype size, char16_t* out) noexcept
{
    qsizetype i = 0;
#ifdef __SSE2__
    // Sixteen ASCII bytes at a time, the usual case, widen without a lookup.
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= size; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        if (_mm_movemask_epi8(bytes) != 0)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(bytes, zero));
    }
#endif
    // Eight at a time otherwise.
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, sizeof word);
        if ((word & 0x8080'8080'8080'8080) != 0)
            break;
        for (int k = 0; k < 8; ++k)
            out[i + k] = char16_t((word >> (8 * k)) & 0x7F);
    }
    for (; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        out[i] = byte < 0x80 ? char16_t(byte) : kHighHalf[byte - 0x80];
    }
}

bool AppendCodePage1251(const QString& text, QByteArray& out)
{
    const auto& reverse = Reverse().bytes;
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* dst = out.data() + start;
    bool exact = true;
    const char16_t* src = reinterpret_cast<const char16_t*>(text.utf16());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = src[i];
        unsigned char byte = reverse[unit];
        if (byte == 0 && unit != 0) {
            byte = '?';
            exact = false;
        }
        dst[i] = static_cast<char>(byte);
    }
    return exact;
}

QByteArray EncodeCodePage1251(const QString& text)
{
    QByteArray out;
    AppendCodePage1251(text, out);
    return out;
}

} // namespace pinsync
