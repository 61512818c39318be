#pragma once

#include "formats/constraints/ConstraintDocument.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

namespace pinsync {

// How the statements of a line-oriented or ";"-ended constraint file are written.
struct StatementRules {
    bool endsAtSemicolon = true; // false: every line is a statement
    bool hashComments = false;   // "#" comments out the rest of the line
    bool slashComments = false;  // "//" comments out the rest of the line
};

// A word of a statement as it stands in the text: value views the text scanned (no copy is
// made of the many keywords and options a reader only compares), so it lives as long as
// that text does.
struct StatementWord {
    QStringView value;
    qsizetype begin = 0;
    qsizetype end = 0;
    TokenQuoting quoting = TokenQuoting::Bare;
    int line = 0; // from 1

    // The word as a token of its own, kept after the text is gone.
    Token ToToken() const { return Token{value.toString(), begin, end, quoting, line}; }
};

// A bare word that is the keyword in any letter case; a quoted word is always a name.
inline bool IsKeyword(const StatementWord& word, QLatin1String keyword)
{
    return word.quoting == TokenQuoting::Bare
           && word.value.compare(keyword, Qt::CaseInsensitive) == 0;
}

// The "=" of a KEY=VALUE, which the scanner makes a word of its own.
inline bool IsEquals(const StatementWord& word)
{
    return word.quoting == TokenQuoting::Bare && word.value == QLatin1String("=");
}

// Whether words[index] stands and is a name or a value, not the "=" of a KEY=VALUE.
inline bool HasValueAt(const std::vector<StatementWord>& words, size_t index)
{
    return index < words.size() && !IsEquals(words[index]);
}

// Hands visit the VALUE of every KEY=VALUE from words[first] on whose KEY is the keyword.
template <typename Visit>
void ForEachValueOf(QLatin1String key, const std::vector<StatementWord>& words, size_t first,
                    Visit visit)
{
    for (size_t i = first; i + 2 < words.size(); ++i) {
        if (IsEquals(words[i + 1]) && IsKeyword(words[i], key))
            visit(words[i + 2].value);
    }
}

// The strings of the words a reader keeps, sharing the last one made when a word says the
// same again: a port named by one statement after another, the same I/O standard on every
// line. The copies share one buffer instead of each holding its own.
class WordStrings {
public:
    const QString& operator()(QStringView value)
    {
        if (value != m_last)
            m_last = value.toString();
        return m_last;
    }
    Token TokenOf(const StatementWord& word)
    {
        return Token{(*this)(word.value), word.begin, word.end, word.quoting, word.line};
    }

private:
    QString m_last;
};

struct Statement {
    // The words in order: bare words, the insides of double quotes (a name may hold blanks
    // or ";" there), and every "=" outside quotes as a word of its own, so that KEY=VALUE and
    // KEY = VALUE read alike.
    std::vector<StatementWord> words;
    int line = 0;
};

// Splits a text into statements by the rules and hands each to onStatement as it ends (the
// statement is reused for the next one: a file of 10^6 statements is never held whole). A
// quote must close on its own line, and a ";"-ended statement must be ended; otherwise
// throws a UserError naming the line (UserError::At).
void ScanStatements(QStringView text, const QString& source, const StatementRules& rules,
                    const std::function<void(const Statement&)>& onStatement);

// The text that writes value where token stands: as it is inside quotes; a bare word that
// would not read back as one word is put in quotes. None for an empty value or one that
// holds a control character, a quote or a comment marker of the rules.
std::optional<QString> EncodeStatementWord(const Token& token, const QString& value,
                                           const StatementRules& rules);

} // namespace pinsync
