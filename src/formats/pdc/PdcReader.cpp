// Physical Design Constraints (Microchip Libero) reader.
//
// The file is a Tcl script (TclScript.h: commands end at a line end or ";", "#" starts a
// comment where a command may start, a backslash joins lines). Read from it:
//   set_io <port> -pinname <pin> [-fixed true] [-iostd <standard>] [-DIRECTION INPUT] ...
//   set_io -port_name <port> -pin_name <pin> ...
// Every option takes one value, options come in any order and their names ignore letter
// case; the port is the word after -port_name or else the first word that is no option.
// A set_io with a pin is an assignment; one without names the port for its I/O settings
// only. -iostd (SmartFusion2, IGLOO2) or -io_std (PolarFire) gives the I/O standard. Other
// commands are left alone.
#include "formats/pdc/PdcReader.h"

#include "core/UserError.h"
#include "formats/constraints/TclScript.h"

#include <QCoreApplication>

namespace pinsync {

void ReadPdc(QStringView text, const QString& source, ConstraintSink& sink)
{
    ParseTclScript(text, source, [&](const TclCommand& command) {
        const std::vector<TclWord>& words = command.words;
        if (words.front().token.value != QLatin1String("set_io"))
            return;
        const TclWord* port = nullptr;
        const TclWord* pin = nullptr;
        const TclWord* standard = nullptr;
        for (size_t i = 1; i < words.size(); ++i) {
            const QString& word = words[i].token.value;
            const bool isOption = words[i].token.quoting == TokenQuoting::Bare && word.size() > 1
                                  && word.startsWith(u'-');
            if (!isOption) {
                if (port == nullptr)
                    port = &words[i];
                continue;
            }
            if (i + 1 >= words.size())
                throw UserError::At(source, words[i].token.line,
                                    QCoreApplication::translate("pinsync::Constraints",
                                                                "the option %1 has no value")
                                        .arg(word));
            const TclWord* value = &words[++i];
            if (SameKeyword(word, QLatin1String("-port_name")))
                port = value;
            else if (SameKeyword(word, QLatin1String("-pinname"))
                     || SameKeyword(word, QLatin1String("-pin_name")))
                pin = value;
            else if (SameKeyword(word, QLatin1String("-iostd"))
                     || SameKeyword(word, QLatin1String("-io_std")))
                standard = value;
        }
        if (port == nullptr)
            throw UserError::At(
                source, command.line,
                QCoreApplication::translate("pinsync::Constraints", "set_io names no port"));
        if (!port->literal)
            throw UserError::At(
                source, port->token.line,
                QCoreApplication::translate("pinsync::Constraints",
                                            "the port of set_io is not written out"));
        if (pin != nullptr && !pin->literal)
            throw UserError::At(
                source, pin->token.line,
                QCoreApplication::translate("pinsync::Constraints",
                                            "the pin of set_io is not written out"));
        if (pin != nullptr && !pin->token.value.isEmpty())
            sink.Assignment(port->token, pin->token);
        else
            sink.Reference(port->token);
        if (standard != nullptr && standard->literal)
            sink.IoStandard(port->token.value, standard->token.value, false);
    });
}

} // namespace pinsync
