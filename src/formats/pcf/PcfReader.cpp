// Physical Constraints File (iCE40 flows: nextpnr, iCEcube2) reader.
//
// One statement a line, words separated by blanks, "#" anywhere starts a comment:
//   set_io [-nowarn] [-pullup yes|no] [-pullup_resistor 10K] [-io_std SB_LVCMOS] <port> <pin>
//   set_frequency <net> <MHz>                              -> a reference to the net
// Options may also follow the pin. -pullup, -pullup_resistor and -io_std take a value,
// every other option none; -io_std gives the I/O standard. A name may be written in double
// quotes. Other statements are left alone.
#include "formats/pcf/PcfReader.h"

#include "formats/constraints/ConstraintError.h"

namespace pinsync {

namespace {

bool TakesValue(const QString& option)
{
    return option == QLatin1String("-pullup") || option == QLatin1String("-pullup_resistor")
           || option == QLatin1String("-io_std");
}

} // namespace

ConstraintDocument ParsePcf(QStringView text, const QString& source)
{
    ConstraintDocument document;
    ScanStatements(text, source, kPcfRules, [&](const Statement& statement) {
        const std::vector<Token>& words = statement.words;
        const QString& command = words.front().value;
        if (command == QLatin1String("set_frequency") && words.size() > 1) {
            document.references.push_back(words[1]);
            return;
        }
        if (command != QLatin1String("set_io"))
            return;
        std::vector<const Token*> positional;
        const Token* standard = nullptr;
        for (size_t i = 1; i < words.size(); ++i) {
            const Token& word = words[i];
            if (word.quoting != TokenQuoting::Bare || word.value.size() < 2
                || !word.value.startsWith(u'-')) {
                positional.push_back(&word);
                continue;
            }
            if (!TakesValue(word.value))
                continue;
            if (i + 1 >= words.size())
                throw ConstraintError(source, word.line,
                                      QStringLiteral("the option %1 has no value").arg(word.value));
            if (word.value == QLatin1String("-io_std"))
                standard = &words[i + 1];
            ++i;
        }
        if (positional.size() < 2)
            throw ConstraintError(source, statement.line,
                                  QStringLiteral("set_io needs a port and a pin"));
        document.assignments.push_back(PinAssignment{*positional[0], *positional[1]});
        if (standard != nullptr)
            document.ioStandards.push_back(
                IoStandardSetting{positional[0]->value, standard->value, false});
    });
    return document;
}

} // namespace pinsync
