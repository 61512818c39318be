#pragma once

#include <QStringView>

namespace pinsync {

// The line of a character of a whole text, counted from 1; CR LF, lone LF and lone CR each
// end a line, as the text files are split everywhere else. Made for a reader that asks
// about offsets in increasing order: each question counts only the line ends since the
// previous one, so a whole pass costs one scan of the text. The count may start at a known
// place (start, on startLine); an offset before the previous one is counted again from
// there, and one before start is taken as start.
class LineCursor {
public:
    explicit LineCursor(QStringView text, qsizetype start = 0, int startLine = 1)
        : m_text(text), m_start(start), m_startLine(startLine), m_offset(start), m_line(startLine)
    {
    }
    int LineAt(qsizetype offset);

private:
    QStringView m_text;
    qsizetype m_start;
    int m_startLine;
    qsizetype m_offset;
    int m_line;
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
