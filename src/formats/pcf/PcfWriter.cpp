#include "formats/pcf/PcfWriter.h"

#include "formats/pcf/PcfReader.h"

namespace pinsync {

namespace {

// A bare word stays bare: quotes are ours to read, not every PCF reader's. So a value that
// would need them, or that would read as an option (-x), cannot be written there.
std::optional<QString> EncodePcfWord(const Token& token, const QString& value)
{
    std::optional<QString> text = EncodeStatementWord(token, value, kPcfRules);
    if (text && token.quoting == TokenQuoting::Bare
        && (text->startsWith(u'"') || (text->size() > 1 && text->startsWith(u'-'))))
        return std::nullopt;
    return text;
}

} // namespace

std::optional<QString> PcfAssignmentLine(const QString& signal, const QString& pin)
{
    const Token bare;
    const std::optional<QString> port = EncodePcfWord(bare, signal);
    const std::optional<QString> site = EncodePcfWord(bare, pin);
    if (!port || !site)
        return std::nullopt;
    return QStringLiteral("set_io %1 %2").arg(*port, *site);
}

const ConstraintGrammar& PcfGrammar()
{
    static const ConstraintGrammar grammar{"PCF", &ReadPcf, &EncodePcfWord, &PcfAssignmentLine};
    return grammar;
}

} // namespace pinsync
