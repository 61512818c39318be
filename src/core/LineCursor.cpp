#include "core/LineCursor.h"

#include "core/CodePage1251.h"
#include "core/UserError.h"

#include <QFile>

#include <cstring>
#include <tuple>
#include <utility>

namespace pinsync {

namespace {

// Where the line starting at pos ends, and where the next one starts: after CR LF, a lone LF
// or a lone CR.
template <typename Unit>
std::pair<qsizetype, qsizetype> LineFrom(const Unit* data, qsizetype pos, qsizetype size)
{
    qsizetype end = pos;
    if constexpr (sizeof(Unit) == 1) {
        // Eight bytes at a time while none is a CR or an LF: a byte equal to one of them
        // becomes zero after the xor, and the zero test finds it.
        constexpr quint64 kOnes = 0x0101'0101'0101'0101;
        constexpr quint64 kHighs = 0x8080'8080'8080'8080;
        for (; end + 8 <= size; end += 8) {
            quint64 word;
            std::memcpy(&word, data + end, sizeof word);
            const quint64 cr = word ^ (kOnes * '\r');
            const quint64 lf = word ^ (kOnes * '\n');
            if ((((cr - kOnes) & ~cr) | ((lf - kOnes) & ~lf)) & kHighs)
                break;
        }
    }
    while (end < size && data[end] != Unit('\r') && data[end] != Unit('\n'))
        ++end;
    const bool crLf = end + 1 < size && data[end] == Unit('\r') && data[end + 1] == Unit('\n');
    return {end, end + (crLf ? 2 : 1)};
}

} // namespace

LineCursor::LineCursor(QByteArray bytes) : m_bytes(std::move(bytes))
{
    const TextEncoding encoding = EncodingOf(m_bytes);
    m_codePage = encoding == TextEncoding::CodePage;
    if (!m_codePage) {
        const qsizetype mark = ByteOrderMarkSize(encoding);
        m_text = DecodeText(m_bytes.constData() + mark, m_bytes.size() - mark, encoding);
        m_bytes.clear();
    }
}

LineCursor::LineCursor(const QStringList& lines) : m_list(&lines) {}

LineCursor::LineCursor(LineCursor&&) noexcept = default;
LineCursor::~LineCursor() = default;

LineCursor LineCursor::OfFile(const QString& path)
{
    LineCursor cursor;
    cursor.m_file = std::make_unique<QFile>(path);
    OpenForReading(*cursor.m_file);
    cursor.ReadBlock();
    const TextEncoding encoding = EncodingOf(cursor.m_bytes);
    cursor.m_codePage = encoding == TextEncoding::CodePage;
    if (!cursor.m_codePage) {
        while (cursor.ReadBlock()) {
        }
        return LineCursor(std::move(cursor.m_bytes));
    }
    return cursor;
}

bool LineCursor::ReadBlock()
{
    // Large enough that the system calls cost nothing, small enough to stay in the cache.
    constexpr qsizetype kBlock = qsizetype(1) << 20;
    if (!m_file)
        return false;
    // The bytes kept move to the front by hand: a QByteArray that drops its front keeps the
    // room there, and its next growth would take a fresh buffer, and fresh pages, per block.
    const qsizetype kept = m_bytes.size() - m_pos;
    if (m_pos > 0 && kept > 0)
        std::memmove(m_bytes.data(), m_bytes.constData() + m_pos, size_t(kept));
    m_pos = 0;
    m_bytes.resize(kept + kBlock);
    const qint64 got = m_file->read(m_bytes.data() + kept, kBlock);
    if (got < 0)
        throw UserError::CannotOpenFile(m_file->fileName(), m_file->errorString());
    m_bytes.resize(kept + got);
    if (got == 0)
        m_file.reset();
    return got > 0;
}

bool LineCursor::Next()
{
    if (m_list != nullptr) {
        if (m_pos >= m_list->size()) {
            m_line.clear();
            return false;
        }
        m_line = m_list->at(m_pos++);
        ++m_read;
        return true;
    }
    return m_codePage ? NextOfBytes() : NextOfText();
}

bool LineCursor::NextOfBytes()
{
    if (m_pos >= m_bytes.size() && !ReadBlock()) {
        m_line.clear();
        return false;
    }
    auto [end, next] = LineFrom(m_bytes.constData(), m_pos, m_bytes.size());
    // A line the block cut off, or a CR whose LF may start the next block, waits for more.
    // Reading moves the bytes kept, so the line is found again either way.
    while (end == m_bytes.size() || (end + 1 == m_bytes.size() && m_bytes.at(end) == '\r')) {
        const bool more = ReadBlock();
        std::tie(end, next) = LineFrom(m_bytes.constData(), m_pos, m_bytes.size());
        if (!more)
            break;
    }
    DecodeCodePage1251Into(m_bytes.constData() + m_pos, end - m_pos, m_line);
    m_pos = next;
    ++m_read;
    return true;
}

bool LineCursor::NextOfText()
{
    if (m_pos >= m_text.size()) {
        m_line.clear();
        return false;
    }
    const auto [end, next] = LineFrom(m_text.utf16(), m_pos, m_text.size());
    m_line.resize(end - m_pos);
    std::memcpy(m_line.data(), m_text.constData() + m_pos,
                sizeof(QChar) * static_cast<size_t>(end - m_pos));
    m_pos = next;
    ++m_read;
    return true;
}

} // namespace pinsync
