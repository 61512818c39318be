#include "formats/cst/CstWriter.h"

#include "formats/cst/CstReader.h"

namespace pinsync {

namespace {

std::optional<QString> EncodeCstWord(const Token& token, const QString& value)
{
    return EncodeStatementWord(token, value, kCstRules);
}

} // namespace

std::optional<QString> CstAssignmentLine(const QString& signal, const QString& pin)
{
    Token quoted;
    quoted.quoting = TokenQuoting::Quoted;
    const std::optional<QString> port = EncodeCstWord(quoted, signal);
    const std::optional<QString> site = EncodeCstWord(Token(), pin);
    if (!port || !site)
        return std::nullopt;
    return QStringLiteral("IO_LOC \"%1\" %2;").arg(*port, *site);
}

const ConstraintGrammar& CstGrammar()
{
    static const ConstraintGrammar grammar{"CST", &ReadCst, &EncodeCstWord, &CstAssignmentLine};
    return grammar;
}

} // namespace pinsync
