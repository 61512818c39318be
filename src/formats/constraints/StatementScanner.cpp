#include "formats/constraints/StatementScanner.h"

#include "core/UserError.h"
#include "formats/constraints/LineIndex.h"

#include <QCoreApplication>

namespace pinsync {

void ScanStatements(QStringView text, const QString& source, const StatementRules& rules,
                    const std::function<void(const Statement&)>& onStatement)
{
    const qsizetype size = text.size();
    int line = 1;
    qsizetype pos = 0;
    Statement current;
    const auto commentAt = [&](qsizetype i) {
        return (rules.hashComments && text[i] == u'#')
               || (rules.slashComments && text[i] == u'/' && i + 1 < size && text[i + 1] == u'/');
    };
    const auto finish = [&] {
        if (!current.words.empty())
            onStatement(current);
        current.words.clear();
    };
    while (pos < size) {
        const QChar c = text[pos];
        if (IsLineBreak(c)) {
            pos += (c == u'\r' && pos + 1 < size && text[pos + 1] == u'\n') ? 2 : 1;
            ++line;
            if (!rules.endsAtSemicolon)
                finish();
            continue;
        }
        if (IsBlankOrTab(c)) {
            ++pos;
            continue;
        }
        if (commentAt(pos)) {
            while (pos < size && !IsLineBreak(text[pos]))
                ++pos;
            continue;
        }
        if (rules.endsAtSemicolon && c == u';') {
            ++pos;
            finish();
            continue;
        }
        if (current.words.empty())
            current.line = line;
        StatementWord word;
        word.line = line;
        if (c == u'"') {
            word.quoting = TokenQuoting::Quoted;
            word.begin = ++pos;
            while (pos < size && text[pos] != u'"' && !IsLineBreak(text[pos]))
                ++pos;
            if (pos >= size || text[pos] != u'"')
                throw UserError::At(
                    source, line,
                    QCoreApplication::translate("pinsync::Constraints",
                                                "the quote opened here is never closed"));
            word.end = pos++;
        } else if (c == u'=') {
            word.begin = pos++;
            word.end = pos;
        } else {
            word.begin = pos;
            while (pos < size) {
                const QChar w = text[pos];
                if (IsLineBreak(w) || IsBlankOrTab(w) || w == u'"' || w == u'='
                    || (rules.endsAtSemicolon && w == u';') || commentAt(pos))
                    break;
                ++pos;
            }
            word.end = pos;
        }
        word.value = text.sliced(word.begin, word.end - word.begin);
        current.words.push_back(word);
    }
    if (!current.words.empty()) {
        if (rules.endsAtSemicolon)
            throw UserError::At(
                source, current.line,
                QCoreApplication::translate("pinsync::Constraints",
                                            "the statement that starts here is not ended "
                                            "by \";\""));
        finish();
    }
}

std::optional<QString> EncodeStatementWord(const Token& token, const QString& value,
                                           const StatementRules& rules)
{
    if (value.isEmpty() || value.contains(u'"') || (rules.hashComments && value.contains(u'#'))
        || (rules.slashComments && value.contains(QLatin1String("//"))))
        return std::nullopt;
    bool needsQuotes = value.contains(u'=') || (rules.endsAtSemicolon && value.contains(u';'));
    for (const QChar c : value) {
        if (c.unicode() < u' ' || c.unicode() == 0x7F)
            return std::nullopt;
        needsQuotes = needsQuotes || c == u' ';
    }
    // A lone "=" is a word of its own even with no blank beside it (le=x): what replaces it
    // is quoted, or it would join the words around it.
    needsQuotes = needsQuotes || token.value == QLatin1String("=");
    // A bare word may stand right before a "//" comment (11// note): a "/" at its end would
    // make the comment start one character early, and one at its start could join a "/"
    // before it.
    needsQuotes =
        needsQuotes || (rules.slashComments && (value.startsWith(u'/') || value.endsWith(u'/')));
    if (token.quoting == TokenQuoting::Bare && needsQuotes)
        return QLatin1Char('"') + value + QLatin1Char('"');
    return value;
}

} // namespace pinsync
