/*
 * Routes each operation on a pin-assignment file to the code for its dialect. QSF goes to
 * functions of its own; the other dialects share one set of constraint functions, steered by the
 * grammar GrammarOf returns. Callers usually hold a ConstraintDialect, which DialectOfPath derives
 * from a path, and pass it with the table to the load and write functions. ReadPinAssignmentFile
 * does both steps itself and returns a table of its own.
 */
#include "formats/PinAssignmentFiles.h"

#include "core/LineCursor.h"
#include "core/U_parsstrings.h"
#include "formats/constraints/ConstraintFile.h"
#include "formats/cst/CstWriter.h"
#include "formats/lpf/LpfWriter.h"
#include "formats/pcf/PcfWriter.h"
#include "formats/pdc/PdcWriter.h"
#include "formats/qsf/QsfAssignments.h"
#include "formats/qsf/QsfReplacement.h"
#include "formats/xdc/XdcWriter.h"

#include <QCoreApplication>

namespace pinsync {

namespace {

// The grammar of every dialect but QSF, whose line rules are its own.
const ConstraintGrammar& GrammarOf(ConstraintDialect dialect)
{
    // The callers here branch off QSF first, so its case only completes the switch. With no
    // default label a compiler can warn about an unhandled new dialect, which would otherwise get
    // the PDC grammar.
    switch (dialect) {
    case ConstraintDialect::Xdc:
        return XdcGrammar();
    case ConstraintDialect::Lpf:
        return LpfGrammar();
    case ConstraintDialect::Pcf:
        return PcfGrammar();
    case ConstraintDialect::Cst:
        return CstGrammar();
    case ConstraintDialect::Pdc:
    case ConstraintDialect::Qsf:
        break;
    }
    return PdcGrammar();
}

} // namespace

std::optional<ConstraintDialect> DialectOfPath(const QString& path)
{
    // The entries carry the dot because ExtensionOfPath returns it. Only the last extension
    // counts: "top.qsf.bak" gives ".bak" and so no dialect.
    static const std::pair<QLatin1String, ConstraintDialect> kExtensions[] = {
        {QLatin1String(".qsf"), ConstraintDialect::Qsf},
        {QLatin1String(".xdc"), ConstraintDialect::Xdc},
        {QLatin1String(".lpf"), ConstraintDialect::Lpf},
        {QLatin1String(".pcf"), ConstraintDialect::Pcf},
        {QLatin1String(".cst"), ConstraintDialect::Cst},
        {QLatin1String(".pdc"), ConstraintDialect::Pdc},
    };
    const QString extension = ExtensionOfPath(path);
    for (const auto& [text, dialect] : kExtensions) {
        if (extension == text)
            return dialect;
    }
    return std::nullopt;
}

IoStandards LoadPinAssignments(ConstraintDialect dialect, const QString& path,
                               const QsfReadOptions& options, PinTable& qsfTable, LogSink& log,
                               MessageSink& messages)
{
    if (dialect == ConstraintDialect::Qsf)
        return LoadQsf(path, options, qsfTable, log, messages);
    // Of the read options only deleteBrackets reaches the other dialects, and log is used by QSF
    // alone.
    return LoadConstraintFile(GrammarOf(dialect), path, PinNameOptions{options.deleteBrackets},
                              qsfTable, messages);
}

PinAssignmentFile ReadPinAssignmentFile(const QString& path, const QsfReadOptions& options,
                                        LogSink& log)
{
    const std::optional<ConstraintDialect> dialect = DialectOfPath(path);
    // Thrown before the file is touched, so a wrong extension is reported even when the path does
    // not exist.
    if (!dialect)
        throw UserError::CannotOpenFile(
            path, QCoreApplication::translate("pinsync::Constraints",
                                              "Its extension names no pin-assignment file "
                                              "(.qsf, .xdc, .lpf, .pcf, .cst, .pdc)"));
    PinAssignmentFile file;
    file.dialect = *dialect;
    file.table.SetHeaders(QsfTableHeaders());
    if (*dialect == ConstraintDialect::Qsf) {
        // Opening and reading both run inside ReadingFile, so a UserError from either gets the
        // file name, without its folder, unless it already names a source. The other branch hands
        // the path to ReadConstraintText instead.
        file.ioStandards = ReadingFile(FileNameOfPath(path), [&] {
            LineCursor lines = LineCursor::OfFile(path);
            return ReadQsf(lines, options, file.table, log);
        });
    } else {
        file.ioStandards =
            ReadConstraintText(GrammarOf(*dialect), DecodeUtf8Text(LoadBytes(path)).text, path,
                               PinNameOptions{options.deleteBrackets}, file.table);
    }
    return file;
}

QString WriteReplacedAssignments(ConstraintDialect dialect, const QString& path,
                                 const PinTable& qsfTable, const ReplacementOptions& options,
                                 const QString& outputPath, qsizetype* changedLines)
{
    if (dialect == ConstraintDialect::Qsf)
        return WriteReplacedQsf(path, qsfTable, options, outputPath, changedLines);
    // The default name comes from NewQsfPath for the other dialects as well, so an empty
    // outputPath is settled here, before the constraint writer needs a real path.
    const QString written = outputPath.isEmpty() ? NewQsfPath(path) : outputPath;
    const qsizetype changed =
        WriteReplacedConstraintFile(GrammarOf(dialect), path, written, qsfTable, options);
    // Set only after the write has returned: if the constraint writer throws, the caller's count
    // keeps its old value.
    if (changedLines)
        *changedLines = changed;
    return written;
}

QString WritePatchedAssignments(ConstraintDialect dialect, const QString& path,
                                const PinTable& qsfTable, const ReplacementOptions& options,
                                const QString& outputPath, qsizetype* changedLines)
{
    // Only QSF has a separate patch writer, since its ordinary replacement does not promise to
    // keep the other bytes.
    if (dialect == ConstraintDialect::Qsf)
        return WriteReplacedQsfPatch(path, qsfTable, options, outputPath, changedLines);
    // The other dialects' replacement rewrites only the tokens that change.
    return WriteReplacedAssignments(dialect, path, qsfTable, options, outputPath, changedLines);
}

QString WriteAcceptedAssignments(ConstraintDialect dialect, const QString& path,
                                 const PinTable& qsfTable, const RowFilter& accepted,
                                 const QString& outputPath)
{
    if (dialect == ConstraintDialect::Qsf)
        return WriteAcceptedSwaps(path, qsfTable, accepted, outputPath);
    // The same default as in WriteReplacedAssignments, so with an empty outputPath both commands
    // ask NewQsfPath for the name from the same path.
    const QString written = outputPath.isEmpty() ? NewQsfPath(path) : outputPath;
    WriteAcceptedConstraintFile(GrammarOf(dialect), path, written, qsfTable, accepted);
    return written;
}

void WriteAssignments(const PinTable& table, int pinColumn, int signalColumn,
                      ConstraintDialect dialect, const QString& path)
{
    // Here path is the file to create, not one to read: the content comes from the table alone,
    // and the dialect is the caller's choice, not checked against the extension of path.
    if (dialect == ConstraintDialect::Qsf)
        WriteQsfAssignments(table, pinColumn, signalColumn, path);
    else
        WriteConstraintAssignments(GrammarOf(dialect), table, pinColumn, signalColumn, path);
}

} // namespace pinsync
