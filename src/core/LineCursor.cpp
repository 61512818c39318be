#include "core/LineCursor.h"

#include "core/CodePage1251.h"
#include "core/UserError.h"

#include <QByteArrayView>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <bit>
#include <cstring>
#include <tuple>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace pinsync {

namespace {

// Large enough that the system calls cost nothing, small enough to stay in the cache.
constexpr qsizetype kBlock = qsizetype(1) << 20;

// Where the line of a decoded text starting at pos ends, and where the next one starts:
// after CR LF, a lone LF or a lone CR.
std::pair<qsizetype, qsizetype> LineFrom(const char16_t* data, qsizetype pos, qsizetype size)
{
    qsizetype end = pos;
    while (end < size && data[end] != u'\r' && data[end] != u'\n')
        ++end;
    const bool crLf = end + 1 < size && data[end] == u'\r' && data[end + 1] == u'\n';
    return {end, end + (crLf ? 2 : 1)};
}

// The CRs and LFs among the 64 bytes at data, one bit each, the first byte the lowest bit.
quint64 BreaksIn64(const char* data)
{
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    quint64 mask = 0;
    for (int at = 0; at < 64; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const auto bits = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf))));
        mask |= quint64(bits) << at;
    }
    return mask;
#else
    quint64 mask = 0;
    for (int at = 0; at < 64; ++at)
        mask |= quint64(data[at] == '\r' || data[at] == '\n') << at;
    return mask;
#endif
}

// Keeps the bytes from kept on, moved to the front, and appends the file's next block;
// returns how many bytes came, 0 at the file's end. The move is made by hand: a QByteArray
// that drops its front keeps the room there, and its next growth would take a fresh buffer,
// and fresh pages, per block.
qint64 ReadOn(QFile& file, QByteArray& bytes, qsizetype from)
{
    const qsizetype kept = bytes.size() - from;
    if (from > 0 && kept > 0)
        std::memmove(bytes.data(), bytes.constData() + from, size_t(kept));
    bytes.resize(kept + kBlock);
    const qint64 got = file.read(bytes.data() + kept, kBlock);
    if (got < 0)
        throw UserError::CannotOpenFile(file.fileName(), file.errorString());
    bytes.resize(kept + got);
    return got;
}

bool IsAscii(const char* data, qsizetype size)
{
    unsigned char any = 0;
    for (qsizetype i = 0; i < size; ++i)
        any |= static_cast<unsigned char>(data[i]);
    return any < 0x80;
}

// Where a piece of a longer text is cut for a check of its UTF-8: before the last byte of
// its last four that is no continuation byte, which no character of a valid text runs
// across, so the text is valid exactly when both parts are. Four continuation bytes in a
// row are invalid wherever they are cut.
qsizetype Utf8CutOf(QByteArrayView bytes)
{
    for (qsizetype at = bytes.size() - 1; at >= 0 && at >= bytes.size() - 4; --at) {
        if ((static_cast<unsigned char>(bytes[at]) & 0xC0) != 0x80)
            return at;
    }
    return bytes.size();
}

// A line of a text found valid UTF-8 into out, whose buffer is reused. A byte-order mark at
// the start of the line is a character of the text, kept as the decoding of the whole text
// keeps it.
void DecodeUtf8Into(const char* data, qsizetype size, QString& out)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    out.resize(size);
    const QChar* end = utf8.appendToBuffer(out.data(), QByteArrayView(data, size));
    out.truncate(end - out.constData());
}

} // namespace

LineCursor::LineCursor(QByteArray bytes, Unmarked unmarked) : m_bytes(std::move(bytes))
{
    ChooseDecoding(unmarked);
}

LineCursor::LineCursor(const QStringList& lines) : m_list(&lines) {}

LineCursor::LineCursor(LineCursor&&) noexcept = default;
LineCursor::~LineCursor() = default;

LineCursor LineCursor::OfFile(const QString& path, Unmarked unmarked)
{
    LineCursor cursor;
    cursor.m_file = std::make_unique<QFile>(path);
    OpenForReading(*cursor.m_file);
    cursor.ReadBlock();
    // A text with a byte-order mark is decoded whole.
    if (EncodingOf(cursor.m_bytes) != TextEncoding::CodePage) {
        while (cursor.ReadBlock()) {
        }
    }
    cursor.ChooseDecoding(unmarked);
    return cursor;
}

void LineCursor::ChooseDecoding(Unmarked unmarked)
{
    const TextEncoding encoding = EncodingOf(m_bytes);
    m_lineByLine = encoding == TextEncoding::CodePage;
    if (m_lineByLine) {
        m_decoding = unmarked == Unmarked::Utf8 ? Decoding::AsciiSoFar : Decoding::CodePage;
        return;
    }
    const qsizetype mark = ByteOrderMarkSize(encoding);
    m_text = DecodeText(m_bytes.constData() + mark, m_bytes.size() - mark, encoding);
    m_bytes.clear();
}

bool LineCursor::ReadBlock()
{
    if (!m_file)
        return false;
    const bool more = ReadOn(*m_file, m_bytes, std::exchange(m_pos, 0)) > 0;
    // The bytes moved: the breaks found ahead are found again.
    m_breaksAt = -1;
    if (!more)
        m_file.reset();
    return more;
}

bool LineCursor::RestIsUtf8()
{
    const QByteArrayView rest = QByteArrayView(m_bytes).sliced(m_pos);
    if (!m_file)
        return rest.isValidUtf8();
    // Checked a block at a time: the bytes of a character a block may cut off go on with
    // the next one.
    qsizetype cut = Utf8CutOf(rest);
    bool valid = rest.first(cut).isValidUtf8();
    QByteArray piece = rest.sliced(cut).toByteArray();
    const qint64 resume = m_file->pos();
    // Each read keeps what the last check cut off; at the file's end, that is what is left.
    cut = 0;
    while (valid && ReadOn(*m_file, piece, cut) > 0) {
        cut = Utf8CutOf(piece);
        valid = QByteArrayView(piece).first(cut).isValidUtf8();
    }
    valid = valid && QByteArrayView(piece).isValidUtf8();
    if (!m_file->seek(resume))
        throw UserError::CannotOpenFile(m_file->fileName(), m_file->errorString());
    return valid;
}

bool LineCursor::NextOfAny()
{
    m_lineReady = true;
    if (m_list != nullptr) {
        if (m_pos >= m_list->size()) {
            m_line.clear();
            return false;
        }
        m_line = m_list->at(m_pos++);
        ++m_read;
        return true;
    }
    return m_lineByLine ? NextOfBytes() : NextOfText();
}

void LineCursor::DecodeLine() const
{
    const qsizetype length = m_lineEnd - m_lineStart;
    if (!m_lineByLine) {
        m_line.resize(length);
        std::memcpy(m_line.data(), m_text.constData() + m_lineStart,
                    sizeof(QChar) * static_cast<size_t>(length));
    } else if (m_decoding == Decoding::Utf8) {
        DecodeUtf8Into(m_bytes.constData() + m_lineStart, length, m_line);
    } else {
        DecodeCodePage1251Into(m_bytes.constData() + m_lineStart, length, m_line);
    }
    m_lineReady = true;
}

QStringView LineCursor::DecodedHead(qsizetype units) const
{
    units = std::max<qsizetype>(units, 0);
    if (m_lineReady || (m_lineByLine && m_decoding == Decoding::Utf8))
        return QStringView(Line()).left(units);
    const qsizetype length = std::min(units, m_lineEnd - m_lineStart);
    if (!m_lineByLine)
        return QStringView(m_text).sliced(m_lineStart, length);
    // The code page gives one unit per byte, so the first bytes are the first units.
    if (length <= kHeadUnits) {
        DecodeCodePage1251To(m_bytes.constData() + m_lineStart, length, m_headUnits);
        return QStringView(m_headUnits, length);
    }
    DecodeCodePage1251Into(m_bytes.constData() + m_lineStart, length, m_head);
    return m_head;
}

qsizetype LineCursor::BreakFrom(qsizetype pos)
{
    const char* data = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    for (;;) {
        if (m_breaksAt >= 0 && pos >= m_breaksAt && pos < m_breaksAt + 64) {
            const quint64 ahead = m_breaks & (~quint64(0) << (pos - m_breaksAt));
            if (ahead != 0)
                return m_breaksAt + std::countr_zero(ahead);
            pos = m_breaksAt + 64;
        }
        if (pos + 64 > size) {
            // The last bytes, fewer than 64, one by one; more may come after them.
            m_breaksAt = -1;
            while (pos < size && data[pos] != '\r' && data[pos] != '\n')
                ++pos;
            return pos;
        }
        m_breaksAt = pos;
        m_breaks = BreaksIn64(data + pos);
    }
}

bool LineCursor::NextOfBytes()
{
    if (m_pos >= m_bytes.size() && !ReadBlock()) {
        m_line.clear();
        return false;
    }
    qsizetype end = BreakFrom(m_pos);
    // A line the block cut off, or a CR whose LF may start the next block, waits for more.
    // Reading moves the bytes kept, so the line is found again either way.
    while (end == m_bytes.size() || (end + 1 == m_bytes.size() && m_bytes.at(end) == '\r')) {
        const bool more = ReadBlock();
        end = BreakFrom(m_pos);
        if (!more)
            break;
    }
    const char* data = m_bytes.constData();
    const bool crLf = end + 1 < m_bytes.size() && data[end] == '\r' && data[end + 1] == '\n';
    if (m_decoding == Decoding::AsciiSoFar && !IsAscii(data + m_pos, end - m_pos))
        m_decoding = RestIsUtf8() ? Decoding::Utf8 : Decoding::CodePage;
    StandOn(end, end + (crLf ? 2 : 1));
    return true;
}

bool LineCursor::NextOfText()
{
    if (m_pos >= m_text.size()) {
        m_line.clear();
        return false;
    }
    const auto [end, next] =
        LineFrom(reinterpret_cast<const char16_t*>(m_text.constData()), m_pos, m_text.size());
    StandOn(end, next);
    return true;
}

} // namespace pinsync
