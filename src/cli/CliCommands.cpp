#include "cli/CliCommands.h"

#include "core/PinTable.h"
#include "core/Sinks.h"
#include "core/TableColumns.h"
#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "core/UserError.h"
#include "formats/blockfile/BdfFile.h"
#include "formats/netlist/TangoNetList.h"
#include "formats/qsf/QsfAssignments.h"
#include "formats/qsf/QsfReader.h"
#include "formats/qsf/QsfReplacement.h"
#include "pinmap/DuplicateSignals.h"
#include "pinmap/PinCorrespondence.h"

#include <QSet>

namespace pinsync::cli {

namespace {

void Require(const QString& value, const QString& option)
{
    if (value.isEmpty())
        throw UsageError{QStringLiteral("%1 is required").arg(option)};
}

// The board's connections to one part: one row per node, no nets merged, nothing deleted
// from the names.
PinTable ReadNetTable(const Inputs& inputs)
{
    Require(inputs.netlist, QStringLiteral("--netlist"));
    Require(inputs.designator, QStringLiteral("--designator"));
    NetListOptions options;
    options.designatorFilter = inputs.designator;
    options.equalDesignator = !inputs.prefix;
    options.withoutRepeats = false;
    PinTable table(PinTable::kNetColumns);
    table.SetHeaders(NetTableHeaders());
    LoadNetListFile(inputs.netlist, options, table);
    return table;
}

// The pin assignments, read without the backup copy the window makes: a check run from a
// script leaves the project's folder as it was.
PinTable ReadConstraintTable(const QString& path)
{
    Require(path, QStringLiteral("--constraints"));
    const QString extension = ExtensionOfPath(path).toLower();
    if (extension != QLatin1String(".qsf"))
        throw UsageError{
            QStringLiteral("%1: not a pin-assignment file this tool reads (.qsf)").arg(path)};
    PinTable table(PinTable::kQsfColumns);
    table.SetHeaders(QsfTableHeaders());
    CollectingSink log;
    ReadingFile(FileNameOfPath(path), [&] { ReadQsfLines(LoadLines(path).lines, {}, table, log); });
    return table;
}

// Rows 1 to RowCount - 2: the blank append row is not a record of the file.
template <typename Visit> void ForEachRecord(const PinTable& table, Visit visit)
{
    for (int row = 1; row + 1 < table.RowCount(); ++row)
        visit(row);
}

QStringList Names(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names)
        list.append(QLatin1String(name));
    return list;
}

Outcome WithReport(Report report)
{
    Outcome outcome;
    outcome.report = std::move(report);
    outcome.hasReport = true;
    return outcome;
}

struct SwapRow {
    int row = 0;
    QString signal;
    QString from;
    QString to;
};

// The correspondence: every record whose board pin differs from its assigned pin.
std::vector<SwapRow> FindSwaps(const PinTable& netTable, PinTable& qsfTable)
{
    CollectingSink log;
    BuildPinCorrespondence(netTable, qsfTable, log);
    std::vector<SwapRow> swaps;
    ForEachRecord(qsfTable, [&](int row) {
        const QString& to = qsfTable.Cell(kQsfNewPinColumn, row);
        if (!PinTable::IsBlank(to))
            swaps.push_back(
                {row, qsfTable.Cell(kQsfSignalColumn, row), qsfTable.Cell(kQsfPinColumn, row), to});
    });
    return swaps;
}

} // namespace

Outcome Netlist(const Inputs& inputs)
{
    const PinTable table = ReadNetTable(inputs);
    Report report{QStringLiteral("rows"),
                  Names({"signal", "designator", "pin", "part", "description", "type"}),
                  {}};
    ForEachRecord(table, [&](int row) {
        report.records.push_back(
            {table.Cell(kNetSignalColumn, row), table.Cell(kNetDesignatorColumn, row),
             table.Cell(kNetPinColumn, row), table.Cell(kNetPartNameColumn, row),
             table.Cell(kNetDescriptionColumn, row), table.Cell(kNetTypeColumn, row)});
    });
    return WithReport(std::move(report));
}

Outcome Constraints(const Inputs& inputs)
{
    const PinTable table = ReadConstraintTable(inputs.constraints);
    Report report{QStringLiteral("rows"), Names({"pin", "signal", "io_standard"}), {}};
    ForEachRecord(table, [&](int row) {
        report.records.push_back(
            {table.Cell(kQsfPinColumn, row), table.Cell(kQsfSignalColumn, row), QString()});
    });
    return WithReport(std::move(report));
}

Outcome Swaps(const Inputs& inputs)
{
    const PinTable netTable = ReadNetTable(inputs);
    PinTable qsfTable = ReadConstraintTable(inputs.constraints);
    Report report{QStringLiteral("swaps"),
                  Names({"signal", "from", "to", "verdict", "reasons", "from_bank", "to_bank",
                         "io_standard"}),
                  {}};
    for (const SwapRow& swap : FindSwaps(netTable, qsfTable))
        report.records.push_back({swap.signal, swap.from, swap.to, QStringLiteral("ok"),
                                  QStringList(), QString(), QString(), QString()});
    return WithReport(std::move(report));
}

Outcome Apply(const Inputs& inputs)
{
    const PinTable netTable = ReadNetTable(inputs);
    PinTable qsfTable = ReadConstraintTable(inputs.constraints);
    const QSet<QString> rejected(inputs.rejected.begin(), inputs.rejected.end());
    Outcome outcome;
    QSet<int> skippedRows;
    for (const SwapRow& swap : FindSwaps(netTable, qsfTable)) {
        const bool skip = rejected.contains(swap.signal);
        if (skip)
            skippedRows.insert(swap.row);
        outcome.lines.append(QStringLiteral("%1 %2: %3 -> %4")
                                 .arg(skip ? QStringLiteral("skipped") : QStringLiteral("applied"),
                                      swap.signal, swap.from, swap.to));
    }
    // Only the pin tokens of the applied swaps change; every other byte stays.
    const QString written = WriteAcceptedSwaps(
        inputs.constraints, qsfTable, [&](int row) { return !skippedRows.contains(row); },
        inputs.output);
    outcome.lines.append(QStringLiteral("wrote %1").arg(written));
    return outcome;
}

Outcome Rename(const Inputs& inputs)
{
    const PinTable netTable = ReadNetTable(inputs);
    PinTable qsfTable = ReadConstraintTable(inputs.constraints);
    CollectingSink log;
    RenameOptions options;
    options.addPinName = !inputs.namePrefix.isEmpty();
    options.pinNamePrefix = inputs.namePrefix;
    const qint64 renamed = RenameQsfSignals(netTable, qsfTable, options, log);
    Outcome outcome;
    outcome.lines.append(QStringLiteral("renamed %1").arg(renamed));
    outcome.lines.append(
        QStringLiteral("wrote %1")
            .arg(WriteReplacedQsf(inputs.constraints, qsfTable, {}, inputs.output)));
    return outcome;
}

Outcome Assign(const Inputs& inputs)
{
    Require(inputs.output, QStringLiteral("--output"));
    if (inputs.dialect != QLatin1String("qsf"))
        throw UsageError{
            QStringLiteral("--dialect %1 is not one this tool writes (qsf)").arg(inputs.dialect)};
    const PinTable netTable = ReadNetTable(inputs);
    WriteQsfAssignments(netTable, kNetPinColumn, kNetSignalColumn, inputs.output);
    Outcome outcome;
    outcome.lines.append(QStringLiteral("wrote %1").arg(inputs.output));
    return outcome;
}

Outcome Duplicates(const Inputs& inputs)
{
    const PinTable netTable = ReadNetTable(inputs);
    Report report{QStringLiteral("duplicates"), Names({"signal", "pins"}), {}};
    for (const DuplicateSignal& duplicate : FindDuplicateSignals(netTable)) {
        // The blank append row carries no signal of the board.
        if (PinTable::IsBlank(duplicate.signal))
            continue;
        QStringList pins;
        for (int row : duplicate.rows)
            pins.append(netTable.Cell(kNetPinColumn, row));
        report.records.push_back({duplicate.signal, pins});
    }
    Outcome outcome = WithReport(std::move(report));
    outcome.errorLevel = !outcome.report.records.empty();
    return outcome;
}

Outcome Bdf(const Inputs& inputs)
{
    Require(inputs.output, QStringLiteral("--output"));
    const bool fromNetlist = !inputs.netlist.isEmpty();
    if (fromNetlist == !inputs.constraints.isEmpty())
        throw UsageError{QStringLiteral("give either --netlist or --constraints")};
    const PinTable table =
        fromNetlist ? ReadNetTable(inputs) : ReadConstraintTable(inputs.constraints);
    BdfOptions options;
    options.mode = fromNetlist ? BdfMode::NetTable : BdfMode::QsfTable;
    options.typeColumn = fromNetlist ? kNetTypeColumn : kQsfTypeColumn;
    options.nameColumn = fromNetlist ? kNetSignalColumn : kQsfSignalColumn;
    options.bus = inputs.bus;
    options.withConnects = inputs.connectors;
    options.deleteDifferential = inputs.noDiff;
    // Without a display there is no font to measure: every character counts as the 6 pixels
    // of an average character of the preview's 8-point font, so the file is the same on
    // every machine.
    const auto measure = [](const QString& text) { return static_cast<int>(6 * text.size()); };
    SaveBdf(inputs.output, BuildBdf(table, options, measure));
    Outcome outcome;
    outcome.lines.append(QStringLiteral("wrote %1").arg(inputs.output));
    return outcome;
}

} // namespace pinsync::cli
