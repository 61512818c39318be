#include "formats/constraints/LineIndex.h"

#include <algorithm>

namespace pinsync {

LineIndex::LineIndex(QStringView text)
{
    m_lineStarts.push_back(0);
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
            ++i;
        if (IsLineBreak(c))
            m_lineStarts.push_back(i + 1);
    }
}

int LineIndex::LineAt(qsizetype offset) const
{
    const auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    return static_cast<int>(after - m_lineStarts.begin());
}

} // namespace pinsync
