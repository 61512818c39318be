#pragma once

#include <QStringView>

#include <vector>

namespace pinsync {

// The line of a character of a whole text, counted from 1; CR LF, lone LF and lone CR each
// end a line, as the text files are split everywhere else.
class LineIndex {
public:
    explicit LineIndex(QStringView text);
    int LineAt(qsizetype offset) const;

private:
    std::vector<qsizetype> m_lineStarts; // the offset where each line begins
};

// Whether the character ends a line (CR or LF), and whether it is a blank or a tab.
inline bool IsLineBreak(QChar c) noexcept
{
    return c == u'\n' || c == u'\r';
}
inline bool IsBlankOrTab(QChar c) noexcept
{
    return c == u' ' || c == u'\t' || c == u'\f' || c == u'\v';
}

} // namespace pinsync
