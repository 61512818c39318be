#include "formats/constraints/LineIndex.h"

#include <algorithm>

namespace pinsync {

int LineCursor::LineAt(qsizetype offset)
{
    offset = std::clamp<qsizetype>(offset, m_start, std::max(m_start, m_text.size()));
    if (offset < m_offset) {
        m_offset = m_start;
        m_line = m_startLine;
    }
    const qsizetype size = m_text.size();
    for (qsizetype i = m_offset; i < offset; ++i) {
        // A CR right before an LF ends no line of its own: the LF does.
        const QChar c = m_text[i];
        if (c == u'\n' || (c == u'\r' && (i + 1 >= size || m_text[i + 1] != u'\n')))
            ++m_line;
    }
    m_offset = offset;
    return m_line;
}

} // namespace pinsync
