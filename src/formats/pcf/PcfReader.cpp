// Physical Constraints File (iCE40 flows: nextpnr, iCEcube2) reader.
//
// One statement a line, words separated by blanks, "#" anywhere starts a comment:
//   set_io [-nowarn] [-pullup yes|no] [-pullup_resistor 10K] [-io_std SB_LVCMOS] <port> <pin>
//   set_frequency <net> <MHz>                              -> a reference to the net
// Options may also follow the pin. -pullup, -pullup_resistor and -io_std take a value,
// every other option none; -io_std gives the I/O standard. A name may be written in double
// quotes. Other statements are left alone.
#include "formats/pcf/PcfReader.h"

#include "core/UserError.h"

#include <QCoreApplication>
#include <array>

namespace pinsync {

namespace {

bool TakesValue(QStringView option)
{
    return option == QLatin1String("-pullup") || option == QLatin1String("-pullup_resistor")
           || option == QLatin1String("-io_std");
}

} // namespace

void ReadPcf(QStringView text, const QString& source, ConstraintSink& sink)
{
    WordStrings standards;
    ScanStatements(text, source, kPcfRules, [&](const Statement& statement) {
        const std::vector<StatementWord>& words = statement.words;
        const QStringView command = words.front().value;
        if (command == QLatin1String("set_frequency") && words.size() > 1) {
            sink.Reference(words[1].ToToken());
            return;
        }
        if (command != QLatin1String("set_io"))
            return;
        // The first two words that are no option: the port and the pin.
        std::array<const StatementWord*, 2> positional = {nullptr, nullptr};
        size_t positionalCount = 0;
        const StatementWord* standard = nullptr;
        for (size_t i = 1; i < words.size(); ++i) {
            const StatementWord& word = words[i];
            if (word.quoting != TokenQuoting::Bare || word.value.size() < 2
                || !word.value.startsWith(u'-')) {
                if (positionalCount < 2)
                    positional[positionalCount] = &word;
                ++positionalCount;
                continue;
            }
            if (!TakesValue(word.value))
                continue;
            if (i + 1 >= words.size())
                throw UserError::At(source, word.line,
                                    QCoreApplication::translate("pinsync::Constraints",
                                                                "the option %1 has no value")
                                        .arg(word.value));
            if (word.value == QLatin1String("-io_std"))
                standard = &words[i + 1];
            ++i;
        }
        if (positionalCount < 2)
            throw UserError::At(source, statement.line,
                                QCoreApplication::translate("pinsync::Constraints",
                                                            "set_io needs a port and a pin"));
        const Token signal = positional[0]->ToToken();
        sink.Assignment(signal, positional[1]->ToToken());
        if (standard != nullptr)
            sink.IoStandard(signal.value, standards(standard->value), false);
    });
}

} // namespace pinsync
