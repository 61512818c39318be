#include "formats/pdc/PdcWriter.h"

#include "formats/constraints/TclScript.h"
#include "formats/pdc/PdcReader.h"

namespace pinsync {

std::optional<QString> PdcAssignmentLine(const QString& signal, const QString& pin)
{
    const Token bare;
    const std::optional<QString> port = EncodeTclWord(bare, signal);
    const std::optional<QString> site = EncodeTclWord(bare, pin);
    if (!port || !site)
        return std::nullopt;
    return QStringLiteral("set_io -port_name %1 -pin_name %2 -fixed true").arg(*port, *site);
}

const ConstraintGrammar& PdcGrammar()
{
    static const ConstraintGrammar grammar{"PDC", &ReadPdc, &EncodeTclWord, &PdcAssignmentLine};
    return grammar;
}

} // namespace pinsync
