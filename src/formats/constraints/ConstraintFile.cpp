#include "formats/constraints/ConstraintFile.h"

#include "core/Backup.h"
#include "core/LineEdits.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace pinsync {

IoStandards ReadConstraintText(const ConstraintGrammar& grammar, QStringView text,
                               const QString& source, const PinNameOptions& options,
                               PinTable& qsfTable)
{
    // The rows go into a copy (it shares the cells until written): a statement the reader
    // cannot read leaves the table as it was.
    PinTable table = qsfTable;
    ConstraintTableFiller filler(options, table);
    grammar.read(text, source, filler);
    IoStandards standards = filler.TakeIoStandards(table);
    qsfTable = std::move(table);
    return standards;
}

IoStandards LoadConstraintFile(const ConstraintGrammar& grammar, const QString& path,
                               const PinNameOptions& options, PinTable& qsfTable,
                               MessageSink& messages)
{
    BackupFile(path, messages);
    PinTable table = qsfTable;
    table.ClearGrid();
    // The decoded text goes as soon as it is read, before the table is handed over.
    IoStandards standards =
        ReadConstraintText(grammar, DecodeUtf8Text(LoadBytes(path)).text, path, options, table);
    qsfTable = std::move(table);
    return standards;
}

QString ReplaceConstraintText(const ConstraintGrammar& grammar, QStringView text,
                              const QString& source, const PinTable& qsfTable,
                              const ReplacementOptions& options, const QString& outputPath)
{
    const ConstraintDocument document = ReadConstraintDocument(grammar, text, source);
    return ApplyEdits(text, PlanReplacement(grammar, document, qsfTable, options, outputPath));
}

namespace {

// Writes the file's text with the edits the plan makes, keeping every other byte; returns
// how many lines changed.
template <typename Plan>
qsizetype WriteEditedConstraintFile(const ConstraintGrammar& grammar, const QString& path,
                                    const QString& outputPath, const Plan& plan)
{
    const QByteArray bytes = LoadBytes(path);
    const TextContent content = DecodeUtf8Text(bytes);
    const ConstraintDocument document = ReadConstraintDocument(grammar, content.text, path);
    const QString output = ApplyEdits(content.text, plan(document));
    // Bytes that do not read as text in the file's encoding (a broken UTF-8 sequence) would
    // come back as other bytes: the new file is refused rather than changed behind the
    // user's back.
    if (EncodeText(content.text, content.encoding) != bytes)
        throw UserError::CannotCreateFile(
            outputPath,
            QCoreApplication::translate("pinsync::Constraints",
                                        "The file \"%1\" holds bytes that are not text in its "
                                        "encoding; they could not be kept")
                .arg(path));
    RefuseWritingOver(path, outputPath);
    SaveTextExactly(outputPath, output, content.encoding);
    return ChangedLineCount(SplitLines(content.text), SplitLines(output));
}

} // namespace

qsizetype WriteReplacedConstraintFile(const ConstraintGrammar& grammar, const QString& path,
                                      const QString& outputPath, const PinTable& qsfTable,
                                      const ReplacementOptions& options)
{
    return WriteEditedConstraintFile(
        grammar, path, outputPath, [&](const ConstraintDocument& document) {
            return PlanReplacement(grammar, document, qsfTable, options, outputPath);
        });
}

void WriteAcceptedConstraintFile(const ConstraintGrammar& grammar, const QString& path,
                                 const QString& outputPath, const PinTable& qsfTable,
                                 const RowFilter& accepted)
{
    WriteEditedConstraintFile(grammar, path, outputPath, [&](const ConstraintDocument& document) {
        return PlanAcceptedPins(grammar, document, qsfTable, accepted, outputPath);
    });
}

QStringList ConstraintAssignmentLines(const ConstraintGrammar& grammar, const PinTable& table,
                                      int pinColumn, int signalColumn, const QString& outputPath)
{
    QStringList lines;
    for (int row = 1; row < table.RowCount(); ++row) {
        const QString& pin = table.Cell(pinColumn, row);
        if (PinTable::IsBlank(pin))
            continue;
        const QString& signal = table.Cell(signalColumn, row);
        if (PinTable::IsBlank(signal))
            throw UserError::CannotCreateFile(
                outputPath, QCoreApplication::translate("pinsync::Constraints",
                                                        "Row %1 has the pin \"%2\" and no signal")
                                .arg(row)
                                .arg(pin));
        const std::optional<QString> line = grammar.assignmentLine(signal, pin);
        if (!line)
            throw UserError::CannotCreateFile(
                outputPath,
                QCoreApplication::translate("pinsync::Constraints",
                                            "Row %1: the signal \"%2\" on the pin \"%3\" cannot "
                                            "be written in a %4 file")
                    .arg(row)
                    .arg(signal, pin, QString::fromLatin1(grammar.name)));
        lines.append(*line);
    }
    return lines;
}

void WriteConstraintAssignments(const ConstraintGrammar& grammar, const PinTable& table,
                                int pinColumn, int signalColumn, const QString& outputPath)
{
    const QStringList lines =
        ConstraintAssignmentLines(grammar, table, pinColumn, signalColumn, outputPath);
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    // The dialects of these files read UTF-8: a name beyond ASCII is written so.
    SaveTextExactly(outputPath, text, TextEncoding::Utf8Bare);
}

void SaveTextExactly(const QString& path, const QString& text, TextEncoding encoding)
{
    const QByteArray bytes = EncodeText(text, encoding);
    const qsizetype mark = ByteOrderMarkSize(encoding);
    if (DecodeText(bytes.constData() + mark, bytes.size() - mark, encoding) != text)
        throw UserError::CannotCreateFile(
            path, QCoreApplication::translate(
                      "pinsync::Constraints",
                      "The text holds characters that its encoding cannot store"));
    SaveBytes(path, bytes);
}

void RefuseWritingOver(const QString& readPath, const QString& outputPath)
{
    const QString readFile = QFileInfo(readPath).canonicalFilePath();
    if (!readFile.isEmpty() && CanonicalFilePath(outputPath) == readFile)
        throw UserError::CannotCreateFile(
            outputPath,
            QCoreApplication::translate("pinsync::Constraints", "It is the file being read"));
}

} // namespace pinsync
