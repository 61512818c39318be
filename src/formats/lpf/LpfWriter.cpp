#include "formats/lpf/LpfWriter.h"

#include "formats/lpf/LpfReader.h"

namespace pinsync {

namespace {

std::optional<QString> EncodeLpfWord(const Token& token, const QString& value)
{
    return EncodeStatementWord(token, value, kLpfRules);
}

} // namespace

std::optional<QString> LpfAssignmentLine(const QString& signal, const QString& pin)
{
    Token quoted;
    quoted.quoting = TokenQuoting::Quoted;
    const std::optional<QString> port = EncodeLpfWord(quoted, signal);
    const std::optional<QString> site = EncodeLpfWord(quoted, pin);
    if (!port || !site)
        return std::nullopt;
    return QStringLiteral("LOCATE COMP \"%1\" SITE \"%2\";").arg(*port, *site);
}

const ConstraintGrammar& LpfGrammar()
{
    static const ConstraintGrammar grammar{"LPF", &ReadLpf, &EncodeLpfWord, &LpfAssignmentLine};
    return grammar;
}

} // namespace pinsync
