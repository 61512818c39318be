// Gowin Physical Constraints (.cst) reader.
//
// Statements end with ";" and may run over several lines; "//" starts a comment that runs to
// the line end; names are in double quotes (or bare), locations bare:
//   IO_LOC "<port>" <pin>;                                -> one assignment (a differential
//                                                            pair's "A1,B1" is one pin)
//   IO_PORT "<port>" IO_TYPE=LVCMOS33 PULL_MODE=UP ...;   -> the port's I/O standard
//   any other statement                                   -> left as it is
// Keywords ignore letter case; KEY=VALUE may have blanks around "=". The port of an IO_PORT
// is a reference to it.
#include "formats/cst/CstReader.h"

#include "core/UserError.h"

#include <QCoreApplication>

namespace pinsync {

void ReadCst(QStringView text, const QString& source, ConstraintSink& sink)
{
    WordStrings names;
    WordStrings standards;
    ScanStatements(text, source, kCstRules, [&](const Statement& statement) {
        const std::vector<StatementWord>& words = statement.words;
        if (IsKeyword(words[0], QLatin1String("IO_LOC"))) {
            if (!HasValueAt(words, 1) || !HasValueAt(words, 2))
                throw UserError::At(
                    source, statement.line,
                    QCoreApplication::translate("pinsync::Constraints",
                                                "IO_LOC needs a port and a location"));
            sink.Assignment(names.TokenOf(words[1]), words[2].ToToken());
        } else if (IsKeyword(words[0], QLatin1String("IO_PORT"))) {
            if (!HasValueAt(words, 1))
                throw UserError::At(
                    source, statement.line,
                    QCoreApplication::translate("pinsync::Constraints", "IO_PORT names no port"));
            const Token port = names.TokenOf(words[1]);
            sink.Reference(port);
            ForEachValueOf(QLatin1String("IO_TYPE"), words, 2, [&](QStringView standard) {
                sink.IoStandard(port.value, standards(standard), false);
            });
        }
    });
}

} // namespace pinsync
