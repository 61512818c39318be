#include "cli/CliCommands.h"

#include "core/PinTable.h"
#include "core/Sinks.h"
#include "core/TableColumns.h"
#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "core/UserError.h"
#include "formats/PinAssignmentFiles.h"
#include "formats/blockfile/BdfDrawing.h"
#include "formats/blockfile/BdfFile.h"
#include "formats/netlist/NetListReader.h"
#include "formats/package/PackageFile.h"
#include "formats/qsf/QsfReplacement.h"
#include "pictures/PackageLayout.h"
#include "pictures/PictureFile.h"
#include "pinmap/BoardCheck.h"
#include "pinmap/DuplicateSignals.h"
#include "pinmap/PinCorrespondence.h"
#include "pinmap/SwapPlan.h"
#include "pinmap/SwapVerdicts.h"
#include "workspace/Workspace.h"

#include <QSet>

#include <algorithm>
#include <future>
#include <optional>
#include <utility>

namespace pinsync::cli {

namespace {

void Require(const QString& value, const QString& option)
{
    if (value.isEmpty())
        throw UsageError{QStringLiteral("%1 is required").arg(option)};
}

// A picture is named by its format before anything is read.
void RequirePictureName(const QString& path, const QString& option)
{
    try {
        PictureFormatOfPath(path);
    } catch (const UserError&) {
        throw UsageError{QStringLiteral("%1 must end in .png or .svg, not '%2'").arg(option, path)};
    }
}

const std::pair<const char*, NetListDialect> kNetListFormats[] = {
    {"tango", NetListDialect::Tango},       {"kicad", NetListDialect::KiCad},
    {"orcad", NetListDialect::OrcadPcb2},   {"allegro", NetListDialect::Allegro},
    {"telesis", NetListDialect::Telesis},   {"pads", NetListDialect::Pads},
    {"cadnetix", NetListDialect::Cadnetix},
};

const std::pair<const char*, ConstraintDialect> kDialects[] = {
    {"qsf", ConstraintDialect::Qsf}, {"xdc", ConstraintDialect::Xdc},
    {"lpf", ConstraintDialect::Lpf}, {"pcf", ConstraintDialect::Pcf},
    {"cst", ConstraintDialect::Cst}, {"pdc", ConstraintDialect::Pdc},
};

// The netlist's nodes as the options pick them, in the dialect --netlist-format names or
// the one the content tells. Errors name the file and, for a broken file, the line.
void ReadNetListNodes(const Inputs& inputs, const NetListOptions& options, PinTable& table)
{
    Require(inputs.Text(Option::Netlist), QStringLiteral("--netlist"));
    std::optional<NetListDialect> dialect;
    if (!inputs.Text(Option::NetlistFormat).isEmpty()) {
        for (const auto& [name, value] : kNetListFormats) {
            if (inputs.Text(Option::NetlistFormat) == QLatin1String(name))
                dialect = value;
        }
        if (!dialect)
            throw UsageError{QStringLiteral("--netlist-format must be one of %1, not '%2'")
                                 .arg(NetListFormatNames().join(QStringLiteral(", ")),
                                      inputs.Text(Option::NetlistFormat))};
    }
    table.SetHeaders(NetTableHeaders());
    const QString source = FileNameOfPath(inputs.Text(Option::Netlist));
    ReadingFile(source, [&] {
        return ReadNetListFile(inputs.Text(Option::Netlist), dialect, source, options, table);
    });
}

// Rows 1 to RowCount - 2: the blank append row is not a record of the file.
template <typename Visit> void ForEachRecord(const PinTable& table, Visit visit)
{
    for (int row = 1; row + 1 < table.RowCount(); ++row)
        visit(row);
}

// A designator that picks no node is a mistyped one: a check that passes on nothing would
// hide it.
[[noreturn]] void NoSuchPart(const Inputs& inputs)
{
    throw UsageError{QStringLiteral("no node of %1 has a designator %2 %3")
                         .arg(inputs.Text(Option::Netlist),
                              inputs.IsSet(Option::Prefix) ? QStringLiteral("starting with")
                                                           : QStringLiteral("equal to"),
                              inputs.Text(Option::Designator))};
}

// A command that compares or writes for one FPGA takes one part: --prefix that picks several
// would mix their pins.
void RefuseSeveralParts(const Inputs& inputs, const QStringList& parts)
{
    if (parts.size() > 1)
        throw UsageError{
            QStringLiteral("--prefix %1 picks several parts (%2); name one of them")
                .arg(inputs.Text(Option::Designator), parts.join(QStringLiteral(", ")))};
}

enum class Parts { One, Several };

// The board's connections to the part (with --prefix and Parts::Several, to every part it
// picks): one row per node, no nets merged, nothing deleted from the names.
PinTable ReadNetTable(const Inputs& inputs, Parts parts = Parts::One)
{
    Require(inputs.Text(Option::Netlist), QStringLiteral("--netlist"));
    Require(inputs.Text(Option::Designator), QStringLiteral("--designator"));
    NetListOptions options;
    options.designatorFilter = inputs.Text(Option::Designator);
    options.equalDesignator = !inputs.IsSet(Option::Prefix);
    options.withoutRepeats = false;
    options.stripSheetPath = inputs.IsSet(Option::StripSheetPath);
    PinTable table(PinTable::kNetColumns);
    ReadNetListNodes(inputs, options, table);
    // The blank append row is the only row of a table that took no node.
    if (table.RowCount() <= 2)
        NoSuchPart(inputs);
    if (parts == Parts::One && inputs.IsSet(Option::Prefix)) {
        QStringList designators;
        ForEachRecord(table, [&](int row) {
            const QString& designator = table.Cell(kNetDesignatorColumn, row);
            if (!designators.contains(designator))
                designators.append(designator);
        });
        RefuseSeveralParts(inputs, designators);
    }
    return table;
}

// The pin assignments in the dialect the extension names, read without a backup copy.
PinAssignmentFile ReadConstraints(const QString& path)
{
    Require(path, QStringLiteral("--constraints"));
    CollectingSink log;
    return ReadPinAssignmentFile(path, {}, log);
}

// The assignments a command compares with the board: a file that holds none is nothing to
// compare, not a clean result.
PinAssignmentFile ReadAssignmentsToCompare(const QString& path)
{
    PinAssignmentFile file = ReadConstraints(path);
    if (file.table.RowCount() <= 2)
        throw UsageError{QStringLiteral("%1 holds no pin assignment").arg(path)};
    return file;
}

// The counts of the assignments that found a board net, by key, into the outcome's summary.
// None: the command would compare nothing; for signals, net names of the board that carry
// sheet paths are the usual reason.
void RequireMatches(const Inputs& inputs, const PinTable& netTable, const AssignmentCounts& counts,
                    AssignmentKey key, Outcome& outcome)
{
    if (counts.matched == 0) {
        const QString named = key == AssignmentKey::Signal ? SheetPathNetName(netTable) : QString();
        throw UsageError{
            QStringLiteral("none of the %1 assignments in %2 matched a board net%3")
                .arg(counts.assignments)
                .arg(inputs.Text(Option::Constraints),
                     named.isEmpty() || inputs.IsSet(Option::StripSheetPath)
                         ? QString()
                         : QStringLiteral("; the board's net names carry sheet paths (%1): try "
                                          "--strip-sheet-path")
                               .arg(named))};
    }
    outcome.summary = QStringLiteral("%1 %2, %3 matched a board net")
                          .arg(counts.assignments)
                          .arg(counts.assignments == 1 ? QStringLiteral("assignment")
                                                       : QStringLiteral("assignments"))
                          .arg(counts.matched);
    outcome.report.counts = {{QStringLiteral("assignments"), counts.assignments},
                             {QStringLiteral("matched"), counts.matched}};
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

QString LevelName(Severity severity)
{
    switch (severity) {
    case Severity::Ok:
        return QStringLiteral("ok");
    case Severity::Unchecked:
        return QStringLiteral("unchecked");
    case Severity::Warning:
        return QStringLiteral("warning");
    case Severity::Error:
        return QStringLiteral("error");
    }
    return QString();
}

// The workspace a command runs in: its log lines are collected, and nothing it reads gets a
// backup copy.
struct Session {
    CollectingSink log;
    Workspace workspace{log, log};
};

// The swaps of the board against the assignments: every record whose board pin differs
// from its assigned pin, in the file's row order, judged against the pin report when one
// is given and "unchecked" without one. The tables are the session's.
struct JudgedSwaps {
    ConstraintDialect dialect = ConstraintDialect::Qsf;
    std::vector<SwapVerdict> verdicts;
    // The counts and the warnings of the comparison, for the command's outcome.
    Outcome compared;
    std::optional<PackageData> package;
};

// The package data of --pin-report, of any kind; --package chooses among a pinout's packages.
PackageData LoadPackage(const Inputs& inputs)
{
    return LoadPackageData(inputs.Text(Option::PinReport), inputs.Text(Option::Package));
}

JudgedSwaps JudgeBoardSwaps(const Inputs& inputs, Workspace& workspace)
{
    // The two files are independent: the board is read on a second thread while this one
    // reads the assignments. An error of the assignments still comes first (the board's
    // read is waited for and its result dropped).
    std::future<PinTable> boardRead =
        std::async(std::launch::async, [&inputs] { return ReadNetTable(inputs); });
    PinAssignmentFile constraints = ReadAssignmentsToCompare(inputs.Text(Option::Constraints));
    workspace.AdoptTable(TableSide::Net, boardRead.get());
    workspace.AdoptTable(TableSide::Qsf, std::move(constraints.table),
                         std::move(constraints.ioStandards));
    JudgedSwaps judged;
    judged.dialect = constraints.dialect;
    const PinTable& netTable = workspace.NetTable();
    PinTable& table = workspace.QsfTable();
    // The table holds every node of the part, so a net's balls are all in it. The
    // correspondence counts the matches from the index it builds anyway.
    CollectingSink log;
    const CorrespondenceResult correspondence = CorrespondPins(netTable, table, log);
    RequireMatches(inputs, netTable, correspondence.counts, AssignmentKey::Signal, judged.compared);
    if (!inputs.Text(Option::PinReport).isEmpty())
        judged.package = LoadPackage(inputs);
    for (const UnresolvedSwap& swap : correspondence.unresolved)
        judged.compared.warnings.append(
            QStringLiteral("warning: %1 is on balls %2 of the board and assigned to %3, none of "
                           "them: its new ball cannot be told")
                .arg(swap.signal, swap.balls.join(QStringLiteral(", ")), swap.pin));
    if (!judged.package) {
        judged.verdicts = UncheckedSwaps(table, workspace.QsfIoStandards());
        return judged;
    }
    // The table holds every node of the part: its supply balls' nets give the banks'
    // voltages the package data does not state.
    const BoardNets board = CollectBoardNets(netTable, netTable.Cell(kNetDesignatorColumn, 1));
    SwapSources sources;
    sources.assignmentsPath = inputs.Text(Option::Constraints);
    sources.board = &board;
    judged.verdicts = workspace.JudgeSwaps(*judged.package, sources);
    return judged;
}

} // namespace

QStringList NetListFormatNames()
{
    QStringList names;
    for (const auto& format : kNetListFormats)
        names.append(QLatin1String(format.first));
    return names;
}

QStringList DialectNames()
{
    QStringList names;
    for (const auto& dialect : kDialects)
        names.append(QLatin1String(dialect.first));
    return names;
}

Outcome Netlist(const Inputs& inputs)
{
    // Looking at the board: --prefix may list several parts.
    const PinTable table = ReadNetTable(inputs, Parts::Several);
    Report report{QStringLiteral("rows"),
                  Names({"signal", "designator", "pin", "part", "description", "type"}),
                  {},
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
    const PinAssignmentFile file = ReadConstraints(inputs.Text(Option::Constraints));
    Report report{QStringLiteral("rows"), Names({"pin", "signal", "io_standard"}), {}, {}};
    ForEachRecord(file.table, [&](int row) {
        const QString& signal = file.table.Cell(kQsfSignalColumn, row);
        report.records.push_back(
            {file.table.Cell(kQsfPinColumn, row), signal, file.ioStandards.value(signal)});
    });
    return WithReport(std::move(report));
}

Outcome Swaps(const Inputs& inputs)
{
    Session session;
    const JudgedSwaps judged = JudgeBoardSwaps(inputs, session.workspace);
    Report report{QStringLiteral("swaps"),
                  Names({"signal", "from", "to", "verdict", "reasons", "from_bank", "to_bank",
                         "io_standard"}),
                  Names({"signal", "from", "to", "verdict", "from_bank", "to_bank", "io_standard",
                         "reasons"}),
                  {},
                  judged.compared.report.counts};
    Outcome outcome = judged.compared;
    for (const SwapVerdict& swap : judged.verdicts) {
        CodedTexts reasons;
        for (const SwapReason& reason : swap.reasons)
            reasons.push_back(CodedText{reason.code, reason.text});
        report.records.push_back({swap.signal, swap.oldPin, swap.newPin, LevelName(swap.verdict),
                                  std::move(reasons), swap.oldBank, swap.newBank, swap.ioStandard});
        outcome.errorLevel = outcome.errorLevel || swap.verdict == Severity::Error;
    }
    outcome.report = std::move(report);
    outcome.hasReport = true;
    return outcome;
}

Outcome Apply(const Inputs& inputs)
{
    // Without a report no verdict is an error: --only-legal would let everything through.
    if (inputs.IsSet(Option::OnlyLegal) && inputs.Text(Option::PinReport).isEmpty())
        throw UsageError{QStringLiteral("--only-legal needs --pin-report")};
    Session session;
    const JudgedSwaps judged = JudgeBoardSwaps(inputs, session.workspace);
    const QStringList rejectedSignals = inputs.Values(Option::Reject);
    const QSet<QString> rejected(rejectedSignals.begin(), rejectedSignals.end());
    QSet<QString> swapped;
    for (const SwapVerdict& swap : judged.verdicts)
        swapped.insert(swap.signal);
    // A rejected name that is no swap is a typing error that would let the swap through.
    for (const QString& signal : rejectedSignals) {
        if (!swapped.contains(signal))
            throw UsageError{QStringLiteral("--reject %1: no swap of that signal").arg(signal)};
    }

    // Every swap but the rejected ones and, with --only-legal, the errors is accepted; the
    // plan decides what of it is written.
    std::vector<int> accepted;
    for (const SwapVerdict& swap : judged.verdicts) {
        if (!rejected.contains(swap.signal)
            && !(inputs.IsSet(Option::OnlyLegal) && swap.verdict == Severity::Error))
            accepted.push_back(swap.row);
    }
    // Only the pin tokens of the applied swaps change; every other byte stays.
    const AcceptedSwapsWrite write = session.workspace.WriteAcceptedSwaps(
        judged.dialect, inputs.Text(Option::Constraints), judged.verdicts, accepted,
        inputs.Text(Option::Output));
    const SwapPlan& plan = write.plan;

    Outcome outcome = judged.compared;
    for (const PlannedSwap& planned : plan.swaps) {
        const SwapVerdict& swap = planned.swap;
        QStringList notes;
        if (swap.verdict != Severity::Ok)
            notes.append(LevelName(swap.verdict));
        if (planned.skip == SwapSkip::NotAccepted)
            notes.append(rejected.contains(swap.signal) ? QStringLiteral("--reject")
                                                        : QStringLiteral("--only-legal"));
        else if (!planned.Written())
            notes.append(SwapSkipCode(planned.skip) + QStringLiteral(": ") + planned.reason);
        outcome.errorLevel =
            outcome.errorLevel || (planned.Written() && swap.verdict == Severity::Error);
        outcome.notes.append(
            QStringLiteral("%1 %2: %3 -> %4%5")
                .arg(planned.Written() ? QStringLiteral("applied") : QStringLiteral("skipped"),
                     swap.signal, swap.oldPin, swap.newPin,
                     notes.isEmpty()
                         ? QString()
                         : QStringLiteral(" (%1)").arg(notes.join(QStringLiteral(", ")))));
    }
    if (write.written.isEmpty()) {
        outcome.notes.append(QStringLiteral("nothing to write: no swap is applied"));
        return outcome;
    }
    outcome.notes.append(QStringLiteral("wrote %1").arg(write.written));
    return outcome;
}

Outcome Rename(const Inputs& inputs)
{
    Session session;
    Workspace& workspace = session.workspace;
    workspace.AdoptTable(TableSide::Net, ReadNetTable(inputs));
    PinAssignmentFile file = ReadAssignmentsToCompare(inputs.Text(Option::Constraints));
    workspace.AdoptTable(TableSide::Qsf, std::move(file.table), std::move(file.ioStandards));
    Outcome outcome;
    RequireMatches(
        inputs, workspace.NetTable(),
        CountMatchedAssignments(workspace.NetTable(), workspace.QsfTable(), AssignmentKey::Pin),
        AssignmentKey::Pin, outcome);
    RenameOptions options;
    options.addPinName = !inputs.Text(Option::NamePrefix).isEmpty();
    options.pinNamePrefix = inputs.Text(Option::NamePrefix);
    const qint64 renamed = workspace.RenameSignals(options);
    ReplacementOptions replacement;
    replacement.renameEverywhere = inputs.IsSet(Option::Everywhere);
    outcome.lines.append(QStringLiteral("renamed %1").arg(renamed));
    // A minimal patch, as apply writes: only the renamed tokens change.
    outcome.lines.append(QStringLiteral("wrote %1")
                             .arg(WritePatchedAssignments(
                                 file.dialect, inputs.Text(Option::Constraints),
                                 workspace.QsfTable(), replacement, inputs.Text(Option::Output))));
    return outcome;
}

Outcome Assign(const Inputs& inputs)
{
    Require(inputs.Text(Option::Dialect), QStringLiteral("--dialect"));
    Require(inputs.Text(Option::Output), QStringLiteral("--output"));
    std::optional<ConstraintDialect> dialect;
    for (const auto& [name, value] : kDialects) {
        if (inputs.Text(Option::Dialect) == QLatin1String(name))
            dialect = value;
    }
    if (!dialect)
        throw UsageError{
            QStringLiteral("--dialect must be one of %1, not '%2'")
                .arg(DialectNames().join(QStringLiteral(", ")), inputs.Text(Option::Dialect))};
    const PinTable netTable = ReadNetTable(inputs);
    WriteAssignments(netTable, kNetPinColumn, kNetSignalColumn, *dialect,
                     inputs.Text(Option::Output));
    Outcome outcome;
    outcome.lines.append(QStringLiteral("wrote %1").arg(inputs.Text(Option::Output)));
    return outcome;
}

Outcome Duplicates(const Inputs& inputs)
{
    const PinTable netTable = ReadNetTable(inputs);
    Report report{QStringLiteral("duplicates"), Names({"signal", "pins"}), {}, {}};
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

Outcome Check(const Inputs& inputs)
{
    Require(inputs.Text(Option::Designator), QStringLiteral("--designator"));
    Require(inputs.Text(Option::PinReport), QStringLiteral("--pin-report"));
    // Every node, so that a net's other nodes are known.
    NetListOptions everyNode;
    everyNode.designatorFilter = QStringLiteral("*");
    everyNode.withoutRepeats = false;
    everyNode.stripSheetPath = inputs.IsSet(Option::StripSheetPath);
    PinTable nodes(PinTable::kNetColumns);
    ReadNetListNodes(inputs, everyNode, nodes);
    const PackageData package = LoadPackage(inputs);

    // The FPGA: the designator as given, or with --prefix the one part it starts.
    QStringList parts;
    ForEachRecord(nodes, [&](int row) {
        const QString& designator = nodes.Cell(kNetDesignatorColumn, row);
        const bool match =
            inputs.IsSet(Option::Prefix)
                ? designator.startsWith(inputs.Text(Option::Designator))
                : designator.compare(inputs.Text(Option::Designator), Qt::CaseInsensitive) == 0;
        if (match && !parts.contains(designator))
            parts.append(designator);
    });
    if (parts.isEmpty())
        NoSuchPart(inputs);
    RefuseSeveralParts(inputs, parts);

    Report findings{QStringLiteral("findings"), Names({"level", "ball", "net", "message"}), {}, {}};
    Outcome outcome;
    for (const BoardFinding& finding : CheckBoard(nodes, parts.constFirst(), package)) {
        findings.records.push_back(
            {LevelName(finding.severity), finding.ball, finding.net, finding.text});
        outcome.errorLevel = outcome.errorLevel || finding.severity == Severity::Error;
    }
    outcome.report = std::move(findings);
    outcome.hasReport = true;
    return outcome;
}

Outcome Bdf(const Inputs& inputs)
{
    if (inputs.Text(Option::Picture).isEmpty())
        Require(inputs.Text(Option::Output), QStringLiteral("--output"));
    else
        RequirePictureName(inputs.Text(Option::Picture), QStringLiteral("--picture"));
    const bool fromNetlist = !inputs.Text(Option::Netlist).isEmpty();
    if (fromNetlist == !inputs.Text(Option::Constraints).isEmpty())
        throw UsageError{QStringLiteral("give either --netlist or --constraints")};
    Session session;
    const TableSide side = fromNetlist ? TableSide::Net : TableSide::Qsf;
    session.workspace.AdoptTable(
        side, fromNetlist ? ReadNetTable(inputs)
                          : ReadConstraints(inputs.Text(Option::Constraints)).table);
    BdfOptions options;
    options.mode = fromNetlist ? BdfMode::NetTable : BdfMode::QsfTable;
    options.typeColumn = fromNetlist ? kNetTypeColumn : kQsfTypeColumn;
    options.nameColumn = fromNetlist ? kNetSignalColumn : kQsfSignalColumn;
    options.bus = inputs.IsSet(Option::Bus);
    options.withConnects = inputs.IsSet(Option::Connectors);
    options.deleteDifferential = inputs.IsSet(Option::NoDiff);
    options.anyTypePin = inputs.IsSet(Option::AnyType);
    // Without a display there is no font to measure: every character counts as the 6 pixels
    // of an average character of the preview's 8-point font, so the file is the same on
    // every machine.
    const auto measure = [](const QString& text) { return static_cast<int>(6 * text.size()); };
    Outcome outcome;
    const BdfDocument document =
        inputs.Text(Option::Output).isEmpty()
            ? BuildBdf(session.workspace.Table(side), options, measure)
            : session.workspace.WriteBdf(side, options, measure, inputs.Text(Option::Output));
    if (!inputs.Text(Option::Output).isEmpty())
        outcome.lines.append(QStringLiteral("wrote %1").arg(inputs.Text(Option::Output)));
    // The picture is drawn from the text as written, read back as the window reads it.
    if (!inputs.Text(Option::Picture).isEmpty()) {
        SaveBlockDiagramPicture(inputs.Text(Option::Picture), ReadBdfDrawing(document.Text()));
        outcome.lines.append(QStringLiteral("wrote %1").arg(inputs.Text(Option::Picture)));
    }
    return outcome;
}

Outcome Map(const Inputs& inputs)
{
    Require(inputs.Text(Option::Output), QStringLiteral("--output"));
    RequirePictureName(inputs.Text(Option::Output), QStringLiteral("--output"));
    const bool boardGiven =
        !inputs.Text(Option::Netlist).isEmpty() || !inputs.Text(Option::Constraints).isEmpty();
    if (inputs.Text(Option::PinReport).isEmpty() && !boardGiven)
        throw UsageError{QStringLiteral("give --pin-report, or --netlist and --constraints")};
    PackageSources sources;
    std::optional<PackageData> package;
    std::optional<JudgedSwaps> judged;
    Session session;
    // The swaps need both sides: the board's pins and the project's.
    if (boardGiven) {
        judged = JudgeBoardSwaps(inputs, session.workspace);
        package = judged->package;
    } else {
        package = LoadPackage(inputs);
    }
    if (package)
        sources.package = &*package;
    if (judged) {
        sources.netTable = &session.workspace.NetTable();
        sources.qsfTable = &session.workspace.QsfTable();
        sources.verdicts = &judged->verdicts;
    }
    const PackageLayout layout = BuildPackageLayout(sources);
    if (layout.balls.empty())
        throw UsageError{QStringLiteral("no ball to draw")};
    SavePackagePicture(inputs.Text(Option::Output), layout);
    const auto count = [&layout](Severity severity) {
        return std::count_if(
            layout.arrows.begin(), layout.arrows.end(),
            [severity](const SwapArrow& arrow) { return arrow.verdict == severity; });
    };
    Outcome outcome;
    outcome.lines.append(QStringLiteral("wrote %1: %2 balls, %3 swaps (%4 error, %5 warning)")
                             .arg(inputs.Text(Option::Output))
                             .arg(layout.balls.size())
                             .arg(layout.arrows.size())
                             .arg(count(Severity::Error))
                             .arg(count(Severity::Warning)));
    return outcome;
}

} // namespace pinsync::cli
