#include "formats/xdc/XdcWriter.h"

#include "formats/constraints/TclScript.h"
#include "formats/xdc/XdcReader.h"

namespace pinsync {

std::optional<QString> XdcAssignmentLine(const QString& signal, const QString& pin)
{
    const Token bare;
    const std::optional<QString> port = EncodeTclWord(bare, signal);
    const std::optional<QString> site = EncodeTclWord(bare, pin);
    if (!port || !site)
        return std::nullopt;
    return QStringLiteral("set_property PACKAGE_PIN %1 [get_ports %2]").arg(*site, *port);
}

const ConstraintGrammar& XdcGrammar()
{
    static const ConstraintGrammar grammar{"XDC", &ReadXdc, &EncodeTclWord, &XdcAssignmentLine};
    return grammar;
}

} // namespace pinsync
