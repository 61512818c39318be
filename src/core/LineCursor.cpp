#include "core/LineCursor.h"

#include "core/CodePage1251.h"

#include <cstring>
#include <utility>

namespace pinsync {

namespace {

// Where the line starting at pos ends, and where the next one starts: after CR LF, a lone LF
// or a lone CR.
template <typename Unit>
std::pair<qsizetype, qsizetype> LineFrom(const Unit* data, qsizetype pos, qsizetype size)
{
    qsizetype end = pos;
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
    if (m_pos >= m_bytes.size()) {
        m_line.clear();
        return false;
    }
    const auto [end, next] = LineFrom(m_bytes.constData(), m_pos, m_bytes.size());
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
