#include "formats/constraints/TclScript.h"

#include "core/UserError.h"
#include "formats/constraints/LineIndex.h"

#include <QCoreApplication>

namespace pinsync {

namespace {

// Deeper nesting of [...] than any constraint file needs is refused rather than followed
// down the stack.
constexpr int kMaxNesting = 64;

bool IsTclSpace(QChar c)
{
    return IsBlankOrTab(c) || IsLineBreak(c);
}

// The value of a bare or quoted word: a backslash and the character after it stand for
// that character (\n and \t for a line end and a tab); a backslash before a line end, with
// the blanks after it, stands for one blank.
QString DecodeBackslashes(QStringView raw)
{
    if (!raw.contains(u'\\'))
        return raw.toString();
    QString value;
    value.reserve(raw.size());
    const qsizetype size = raw.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = raw[i];
        if (c != u'\\' || i + 1 == size) {
            value.append(c);
            continue;
        }
        const QChar next = raw[++i];
        if (IsLineBreak(next)) {
            if (next == u'\r' && i + 1 < size && raw[i + 1] == u'\n')
                ++i;
            while (i + 1 < size && IsBlankOrTab(raw[i + 1]))
                ++i;
            value.append(u' ');
        } else if (next == u'n') {
            value.append(u'\n');
        } else if (next == u't') {
            value.append(u'\t');
        } else {
            value.append(next);
        }
    }
    return value;
}

class TclParser {
public:
    TclParser(QStringView text, const QString& source)
        : m_text(text), m_size(text.size()), m_source(source), m_lines(text)
    {
    }

    // The commands of a nested script; the top-level script (depth 0) goes to onCommand.
    std::vector<TclCommand>
    Script(int depth, const std::function<void(const TclCommand&)>* onCommand = nullptr)
    {
        std::vector<TclCommand> commands;
        for (;;) {
            while (m_pos < m_size && (IsTclSpace(At(m_pos)) || At(m_pos) == u';'))
                ++m_pos;
            if (m_pos >= m_size || (depth > 0 && At(m_pos) == u']'))
                return commands;
            if (At(m_pos) == u'#') {
                SkipComment();
                continue;
            }
            TclCommand command = Command(depth);
            if (command.words.empty())
                continue;
            if (onCommand != nullptr)
                (*onCommand)(command);
            else
                commands.push_back(std::move(command));
        }
    }

private:
    QChar At(qsizetype i) const { return m_text[i]; }
    int LineAt(qsizetype offset) { return m_lines.LineAt(offset); }

    [[noreturn]] void Fail(qsizetype offset, const QString& reason)
    {
        throw UserError::At(m_source, LineAt(offset), reason);
    }

    // A backslash right before a line end (LF, CR or CR LF): the length of both, or 0.
    qsizetype ContinuationAt(qsizetype i) const
    {
        if (i + 1 >= m_size || At(i) != u'\\' || !IsLineBreak(At(i + 1)))
            return 0;
        return (At(i + 1) == u'\r' && i + 2 < m_size && At(i + 2) == u'\n') ? 3 : 2;
    }

    void SkipComment()
    {
        while (m_pos < m_size && !IsLineBreak(At(m_pos))) {
            // A backslash before the line end carries the comment on to the next line.
            if (const qsizetype joined = ContinuationAt(m_pos)) {
                m_pos += joined;
                continue;
            }
            m_pos += At(m_pos) == u'\\' ? 2 : 1;
        }
        m_pos = std::min(m_pos, m_size);
    }

    TclCommand Command(int depth)
    {
        TclCommand command;
        command.line = LineAt(m_pos);
        for (;;) {
            for (;;) {
                if (m_pos < m_size && IsBlankOrTab(At(m_pos)))
                    ++m_pos;
                else if (const qsizetype joined = ContinuationAt(m_pos))
                    m_pos += joined;
                else
                    break;
            }
            if (m_pos >= m_size || IsLineBreak(At(m_pos)) || At(m_pos) == u';'
                || (depth > 0 && At(m_pos) == u']'))
                return command;
            command.words.push_back(Word(depth));
        }
    }

    bool EndsWord(qsizetype i, int depth) const
    {
        return i >= m_size || IsTclSpace(At(i)) || At(i) == u';' || (depth > 0 && At(i) == u']')
               || ContinuationAt(i) != 0;
    }

    TclWord Word(int depth)
    {
        TclWord word;
        word.rawBegin = m_pos;
        word.token.line = LineAt(m_pos);
        const QChar first = At(m_pos);
        if (first == u'{') {
            ++m_pos;
            word.token.begin = m_pos;
            int braces = 1;
            while (m_pos < m_size) {
                const QChar c = At(m_pos);
                if (c == u'\\') {
                    m_pos += 2;
                    continue;
                }
                if (c == u'{')
                    ++braces;
                else if (c == u'}' && --braces == 0)
                    break;
                ++m_pos;
            }
            if (m_pos >= m_size)
                Fail(word.rawBegin,
                     QCoreApplication::translate("pinsync::Constraints",
                                                 "the brace opened here is never closed"));
            word.token.end = m_pos++;
            if (!EndsWord(m_pos, depth))
                Fail(m_pos, QCoreApplication::translate(
                                "pinsync::Constraints",
                                "a closing brace is followed by other characters"));
            word.token.quoting = TokenQuoting::Braced;
            word.token.value =
                m_text.sliced(word.token.begin, word.token.end - word.token.begin).toString();
        } else if (first == u'"') {
            ++m_pos;
            word.token.begin = m_pos;
            while (m_pos < m_size && At(m_pos) != u'"') {
                const QChar c = At(m_pos);
                if (c == u'\\') {
                    m_pos += 2;
                } else if (c == u'[') {
                    word.literal = false;
                    SkipBrackets();
                } else {
                    word.literal = word.literal && c != u'$';
                    ++m_pos;
                }
            }
            if (m_pos >= m_size)
                Fail(word.rawBegin,
                     QCoreApplication::translate("pinsync::Constraints",
                                                 "the quote opened here is never closed"));
            word.token.end = m_pos++;
            if (!EndsWord(m_pos, depth))
                Fail(m_pos, QCoreApplication::translate(
                                "pinsync::Constraints",
                                "a closing quote is followed by other characters"));
            word.token.quoting = TokenQuoting::Quoted;
            word.token.value = DecodeBackslashes(
                m_text.sliced(word.token.begin, word.token.end - word.token.begin));
        } else {
            word.token.begin = m_pos;
            if (first == u'[') {
                if (depth >= kMaxNesting)
                    Fail(m_pos, QCoreApplication::translate("pinsync::Constraints",
                                                            "brackets are nested too deeply"));
                const qsizetype open = m_pos++;
                word.script = Script(depth + 1);
                if (m_pos >= m_size)
                    Fail(open,
                         QCoreApplication::translate("pinsync::Constraints",
                                                     "the bracket opened here is never closed"));
                ++m_pos;
                word.isSubstitution = EndsWord(m_pos, depth);
                word.literal = false;
            }
            while (!EndsWord(m_pos, depth)) {
                const QChar c = At(m_pos);
                if (c == u'\\') {
                    m_pos = std::min(m_pos + 2, m_size);
                } else if (c == u'[') {
                    SkipBrackets();
                } else {
                    word.literal = word.literal && c != u'$';
                    ++m_pos;
                }
            }
            word.token.end = m_pos;
            word.token.value = DecodeBackslashes(
                m_text.sliced(word.token.begin, word.token.end - word.token.begin));
        }
        m_pos = std::min(m_pos, m_size);
        word.rawEnd = m_pos;
        return word;
    }

    // From an opening bracket past its closing one, nested brackets included.
    void SkipBrackets()
    {
        const qsizetype open = m_pos;
        int brackets = 0;
        while (m_pos < m_size) {
            const QChar c = At(m_pos);
            if (c == u'\\') {
                m_pos += 2;
                continue;
            }
            ++m_pos;
            if (c == u'[')
                ++brackets;
            else if (c == u']' && --brackets == 0)
                return;
        }
        Fail(open, QCoreApplication::translate("pinsync::Constraints",
                                               "the bracket opened here is never closed"));
    }

    QStringView m_text;
    qsizetype m_size;
    const QString& m_source;
    LineCursor m_lines;
    qsizetype m_pos = 0;
};

} // namespace

void ParseTclScript(QStringView text, const QString& source,
                    const std::function<void(const TclCommand&)>& onCommand)
{
    TclParser parser(text, source);
    parser.Script(0, &onCommand);
}

std::vector<Token> TclListElements(const TclWord& word, QStringView text)
{
    if (!word.literal)
        return {};
    if (word.token.quoting == TokenQuoting::Bare)
        return {word.token};
    std::vector<Token> elements;
    const bool inBraces = word.token.quoting == TokenQuoting::Braced;
    const qsizetype end = std::min(word.token.end, text.size());
    qsizetype pos = word.token.begin;
    // Lines counted from the word's start, each element on from the one before.
    LineCursor lines(text, pos, word.token.line);
    for (;;) {
        while (pos < end && IsTclSpace(text[pos]))
            ++pos;
        if (pos >= end)
            return elements;
        Token element;
        element.line = lines.LineAt(pos);
        const QChar first = text[pos];
        if (inBraces && (first == u'{' || first == u'"')) {
            const QChar close = first == u'{' ? QChar(u'}') : QChar(u'"');
            element.begin = ++pos;
            int braces = 1;
            while (pos < end) {
                const QChar c = text[pos];
                if (c == u'\\') {
                    pos += 2;
                    continue;
                }
                if (first == u'{' && c == u'{')
                    ++braces;
                else if (c == close && --braces == 0)
                    break;
                ++pos;
            }
            element.end = std::min(pos, end);
            pos = std::min(pos + 1, end);
            element.quoting = first == u'{' ? TokenQuoting::Braced : TokenQuoting::Quoted;
        } else {
            element.begin = pos;
            while (pos < end && !IsTclSpace(text[pos]))
                pos += text[pos] == u'\\' ? 2 : 1;
            element.end = std::min(pos, end);
            pos = element.end;
            element.quoting = word.token.quoting;
        }
        const QStringView raw = text.sliced(element.begin, element.end - element.begin);
        element.value =
            element.quoting == TokenQuoting::Braced ? raw.toString() : DecodeBackslashes(raw);
        elements.push_back(std::move(element));
    }
}

std::optional<QString> EncodeTclWord(const Token& token, const QString& value)
{
    if (value.isEmpty())
        return std::nullopt;
    bool brackets = false;
    for (const QChar c : value) {
        if (c.unicode() <= u' ' || c == u'{' || c == u'}' || c == u'"' || c == u'\\' || c == u'$'
            || c == u';' || c.unicode() == 0x7F)
            return std::nullopt;
        brackets = brackets || c == u'[' || c == u']';
    }
    // A bare word that starts with "-" reads as an option of get_ports or set_io: braced,
    // it is a name.
    const bool bare = token.quoting == TokenQuoting::Bare;
    if (token.quoting == TokenQuoting::Braced || (!brackets && !(bare && value.startsWith(u'-'))))
        return value;
    if (bare)
        return QLatin1Char('{') + value + QLatin1Char('}');
    QString escaped;
    for (const QChar c : value) {
        if (c == u'[' || c == u']')
            escaped.append(u'\\');
        escaped.append(c);
    }
    return escaped;
}

bool SameKeyword(const QString& word, QLatin1String keyword)
{
    return word.compare(keyword, Qt::CaseInsensitive) == 0;
}

} // namespace pinsync
