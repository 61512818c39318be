#include "core/LineCursor.h"

#include "core/CodePage1251.h"

#include <cstring>
#include <utility>

namespace pinsync {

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
    const qsizetype size = m_bytes.size();
    if (m_pos >= size) {
        m_line.clear();
        return false;
    }
    const char* data = m_bytes.constData();
    qsizetype end = m_pos;
    while (end < size && data[end] != '\r' && data[end] != '\n')
        ++end;
    DecodeCodePage1251Into(data + m_pos, end - m_pos, m_line);
    m_pos = end < size && data[end] == '\r' && end + 1 < size && data[end + 1] == '\n' ? end + 2
                                                                                       : end + 1;
    ++m_read;
    return true;
}

bool LineCursor::NextOfText()
{
    const qsizetype size = m_text.size();
    if (m_pos >= size) {
        m_line.clear();
        return false;
    }
    const QChar* data = m_text.constData();
    qsizetype end = m_pos;
    while (end < size && data[end] != u'\r' && data[end] != u'\n')
        ++end;
    m_line.resize(end - m_pos);
    std::memcpy(m_line.data(), data + m_pos, sizeof(QChar) * static_cast<size_t>(end - m_pos));
    m_pos = end < size && data[end] == u'\r' && end + 1 < size && data[end + 1] == u'\n' ? end + 2
                                                                                         : end + 1;
    ++m_read;
    return true;
}

} // namespace pinsync
