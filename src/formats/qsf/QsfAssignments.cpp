#include "formats/qsf/QsfAssignments.h"

#include "core/CodePage1251.h"
#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/qsf/QsfGrammar.h"
#include "formats/qsf/QsfOutput.h"

#include <QCoreApplication>

#include <optional>

namespace pinsync {

namespace {

// How a pin or a name stands in a location statement, or nothing when it cannot. Quartus
// reads the file as Tcl and PinSync splits it at blanks outside double quotes: a word with a
// blank is put in double quotes; an empty word, and one holding a double quote, a brace, "$",
// a backslash, ";", a control character or a character the code page lacks, would be read
// back as another word or another statement.
std::optional<QString> QsfWord(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    bool blank = false;
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t') {
            blank = true;
            continue;
        }
        if (c.unicode() < 0x20 || c == u'"' || c == u'{' || c == u'}' || c == u'$' || c == u'\\'
            || c == u';')
            return std::nullopt;
    }
    QByteArray bytes;
    if (!AppendCodePage1251(text, bytes))
        return std::nullopt;
    return blank ? u'"' + text + u'"' : text;
}

} // namespace

QStringList QsfAssignmentLines(const PinTable& table, int pinColumn, int signalColumn,
                               const QString& outputPath)
{
    QStringList lines;
    for (int row = 1; row < table.RowCount(); ++row) {
        const QString& pin = table.Cell(pinColumn, row);
        if (PinTable::IsBlank(pin))
            continue;
        const QString& signal = table.Cell(signalColumn, row);
        const std::optional<QString> pinWord = QsfWord(QsfLocationOfPin(pin));
        const std::optional<QString> signalWord = QsfWord(signal);
        // A pin token in quotes would not be read back as a location: a pin must be one word.
        if (!pinWord || pinWord->startsWith(u'"') || !signalWord)
            throw UserError::CannotCreateFile(
                outputPath,
                QCoreApplication::translate("pinsync::Constraints",
                                            "Row %1: the signal \"%2\" on the pin \"%3\" cannot "
                                            "be written in a %4 file")
                    .arg(row)
                    .arg(signal, pin, QStringLiteral("QSF")));
        lines.append(QStringLiteral("set_location_assignment ") + *pinWord + QStringLiteral(" -to ")
                     + *signalWord);
    }
    return lines;
}

void WriteQsfAssignments(const PinTable& table, int pinColumn, int signalColumn,
                         const QString& outputPath)
{
    SaveQsfLines(outputPath, QsfAssignmentLines(table, pinColumn, signalColumn, outputPath),
                 TextEncoding::CodePage);
}

} // namespace pinsync
