#include "formats/qsf/QsfAssignments.h"

#include "core/TextFile.h"
#include "formats/qsf/QsfGrammar.h"
#include "formats/qsf/QsfOutput.h"

namespace pinsync {

QStringList QsfAssignmentLines(const PinTable& table, int pinColumn, int signalColumn)
{
    QStringList lines;
    for (int row = 1; row < table.RowCount(); ++row) {
        const QString& pin = table.Cell(pinColumn, row);
        if (PinTable::IsBlank(pin))
            continue;
        lines.append(QStringLiteral("set_location_assignment ") + QsfLocationOfPin(pin)
                     + QStringLiteral(" -to ") + table.Cell(signalColumn, row));
    }
    return lines;
}

void WriteQsfAssignments(const PinTable& table, int pinColumn, int signalColumn,
                         const QString& outputPath)
{
    SaveQsfLines(outputPath, QsfAssignmentLines(table, pinColumn, signalColumn),
                 TextEncoding::CodePage);
}

} // namespace pinsync
