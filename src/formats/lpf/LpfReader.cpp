// Lattice Preference File (Diamond, the open ECP5 flow) reader.
//
// Statements end with ";" and may run over several lines; "#" and "//" start a comment that
// runs to the line end; names and sites are bare or in double quotes:
//   LOCATE COMP "<port>" SITE "<pin>";                    -> one assignment
//   IOBUF PORT "<port>" IO_TYPE=LVCMOS33 PULLMODE=UP ...;  -> the port's I/O standard
//   IOBUF ALLPORTS IO_TYPE=LVCMOS33;                       -> every port's I/O standard
//   any other statement                                    -> left as it is
// Keywords ignore letter case; KEY=VALUE may have blanks around "=". The name after a PORT
// or COMP keyword anywhere is a reference to that port.
#include "formats/lpf/LpfReader.h"

#include "core/UserError.h"

#include <QCoreApplication>
#include <QSet>

namespace pinsync {

void ReadLpf(QStringView text, const QString& source, ConstraintSink& sink)
{
    WordStrings names;
    WordStrings standards;
    ScanStatements(text, source, kLpfRules, [&](const Statement& statement) {
        const std::vector<StatementWord>& words = statement.words;
        const size_t count = words.size();
        const StatementWord* assigned = nullptr;
        if (IsKeyword(words[0], QLatin1String("LOCATE")) && count > 1
            && IsKeyword(words[1], QLatin1String("COMP"))) {
            if (!HasValueAt(words, 2))
                throw UserError::At(source, statement.line,
                                    QCoreApplication::translate("pinsync::Constraints",
                                                                "LOCATE COMP names no port"));
            if (count > 3 && IsKeyword(words[3], QLatin1String("SITE"))) {
                if (!HasValueAt(words, 4))
                    throw UserError::At(
                        source, words[3].line,
                        QCoreApplication::translate("pinsync::Constraints",
                                                    "SITE is not followed by a site"));
                sink.Assignment(names.TokenOf(words[2]), words[4].ToToken());
                assigned = &words[2];
            }
        } else if (IsKeyword(words[0], QLatin1String("IOBUF")) && count > 1) {
            const bool allPorts = IsKeyword(words[1], QLatin1String("ALLPORTS"));
            const bool onePort = IsKeyword(words[1], QLatin1String("PORT")) && HasValueAt(words, 2);
            if (allPorts || onePort)
                ForEachValueOf(QLatin1String("IO_TYPE"), words, 1, [&](QStringView standard) {
                    sink.IoStandard(allPorts ? QStringLiteral("*") : names(words[2].value),
                                    standards(standard), allPorts);
                });
        }
        for (size_t i = 0; i + 1 < count; ++i) {
            if ((IsKeyword(words[i], QLatin1String("PORT"))
                 || IsKeyword(words[i], QLatin1String("COMP")))
                && HasValueAt(words, i + 1) && &words[i + 1] != assigned)
                sink.Reference(names.TokenOf(words[i + 1]));
        }
    });
}

} // namespace pinsync
