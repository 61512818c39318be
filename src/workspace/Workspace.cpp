#include "workspace/Workspace.h"

#include "core/TableColumns.h"
#include "core/U_parsstrings.h"
#include "core/UserError.h"
#include "formats/ClockPorts.h"
#include "formats/blockfile/BdfFile.h"
#include "formats/blockfile/BlockPinReader.h"
#include "formats/netlist/TakenDesignators.h"
#include "formats/qsf/QsfAssignments.h"
#include "formats/tlb/TableFile.h"
#include "pinmap/DuplicateSignals.h"
#include "tables/ClipboardText.h"
#include "tables/RowEditing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaMethod>

#include <algorithm>
#include <exception>

namespace pinsync {

namespace {

void ClearNewPins(PinTable& qsfTable)
{
    for (int row = 1; row < qsfTable.RowCount(); ++row) {
        if (!qsfTable.Cell(kQsfNewPinColumn, row).isEmpty())
            qsfTable.SetCell(kQsfNewPinColumn, row, QString());
    }
}

} // namespace

// The workspace as the undo steps see it.
class Workspace::UndoTarget : public TableUndoTarget {
public:
    explicit UndoTarget(Workspace& workspace) : m_workspace(workspace) {}

    PinTable& UndoNetTable() override { return m_workspace.m_netTable; }
    PinTable& UndoQsfTable() override { return m_workspace.m_qsfTable; }
    TableCaptions Captions() const override { return m_workspace.m_captions; }
    void RestoreCaptions(const TableCaptions& captions) override
    {
        m_workspace.SetCaptions(captions);
    }
    void TablesRestored(bool net, bool qsf) override
    {
        m_workspace.AnnounceChanges();
        emit m_workspace.StepReplayed(net, qsf);
    }

private:
    Workspace& m_workspace;
};

void LogWrittenFile(LogSink& log, const QString& path)
{
    log.AppendLog(QCoreApplication::translate("pinsync::Workspace", "Записан файл: %1")
                      .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
}

ConstraintDialect DialectOfAssignmentsPath(const QString& path)
{
    return DialectOfPath(path).value_or(ConstraintDialect::Qsf);
}

Workspace::Workspace(LogSink& log, MessageSink& messages, QObject* parent)
    : QObject(parent), m_log(log), m_messages(messages),
      m_undoTarget(std::make_unique<UndoTarget>(*this)),
      m_history(std::make_unique<TableHistory>(*m_undoTarget))
{
    m_netTable.SetHeaders(NetTableHeaders());
    m_qsfTable.SetHeaders(QsfTableHeaders());
    m_announcedNet = m_netTable;
    m_announcedQsf = m_qsfTable;
}

Workspace::~Workspace() = default;

void Workspace::Run(const std::function<void()>& command)
{
    if (m_depth > 0) {
        command();
        return;
    }
    ++m_depth;
    TableHistory::Before before = m_history->Take();
    std::exception_ptr failure;
    try {
        command();
    } catch (const UserError&) {
        failure = std::current_exception();
    } catch (...) {
        m_netTable = before.net;
        m_qsfTable = before.qsf;
        failure = std::current_exception();
    }
    m_history->Record(std::move(before));
    --m_depth;
    AnnounceChanges();
    if (failure)
        std::rethrow_exception(failure);
}

void Workspace::AnnounceChanges()
{
    // Without a view the copies are not kept: the next write to a table would copy it whole.
    if (!isSignalConnected(QMetaMethod::fromSignal(&Workspace::NetTableChanged))) {
        m_announcedNet = PinTable(PinTable::kNetColumns);
    } else if (!m_netTable.SharesCellsWith(m_announcedNet)) {
        m_announcedNet = m_netTable;
        emit NetTableChanged();
    }
    if (!isSignalConnected(QMetaMethod::fromSignal(&Workspace::QsfTableChanged))) {
        m_announcedQsf = PinTable(PinTable::kQsfColumns);
    } else if (!m_qsfTable.SharesCellsWith(m_announcedQsf)) {
        m_announcedQsf = m_qsfTable;
        emit QsfTableChanged();
    }
}

void Workspace::SetCaptions(TableCaptions captions)
{
    const bool shown = captions.netFileName != m_captions.netFileName
                       || captions.netCount != m_captions.netCount
                       || captions.qsfFileName != m_captions.qsfFileName;
    m_captions = std::move(captions);
    if (shown)
        emit CaptionsChanged();
}

void Workspace::LoadNetList(const QString& path, const NetListOptions& options)
{
    m_netTable.ClearGrid();
    TableCaptions captions = m_captions;
    // The name shows while the file is read; the path is kept once it has been read.
    captions.netFileName = FileNameOfPath(path);
    SetCaptions(captions);
    captions.netCount = LoadNetListFile(path, options, m_netTable);
    captions.netListPath = path;
    SetCaptions(std::move(captions));
    const QString note = SeveralDesignatorsNote(options, TakenDesignators(m_netTable));
    if (!note.isEmpty())
        m_log.AppendLog(note);
    AnnounceChanges();
}

void Workspace::ClearTable(TableSide side)
{
    Table(side).ClearGrid();
}

void Workspace::LoadAssignments(const QString& path, QsfPathReader reader,
                                const QsfReadOptions& options)
{
    if (reader == QsfPathReader::None)
        return;
    // The block reader appends to what the table holds; each of the others starts from an
    // empty table.
    int rowsBefore = 2;
    TableCaptions captions = m_captions;
    if (const std::optional<ConstraintDialect> dialect = DialectOfReader(reader)) {
        // The QSF reader empties the table before it reads; the others keep it when they fail.
        if (*dialect == ConstraintDialect::Qsf) {
            captions.ioStandards.clear();
            SetCaptions(captions);
        }
        captions.ioStandards =
            LoadPinAssignments(*dialect, path, options, m_qsfTable, m_log, m_messages);
    } else {
        rowsBefore = std::max(2, m_qsfTable.RowCount());
        LoadBlockPins(path, m_qsfTable, m_log, m_messages);
    }
    // Named only once its reader has read it.
    captions.assignmentsPath = path;
    SetCaptions(std::move(captions));
    AnnounceChanges();
    if (m_qsfTable.RowCount() <= rowsBefore)
        throw UserError(QCoreApplication::translate(
                            "pinsync::Workspace",
                            "В файле %1 нет ни одного назначения пинов: сравнивать не с чем.")
                            .arg(path));
}

void Workspace::AdoptTable(TableSide side, PinTable table, IoStandards ioStandards)
{
    Table(side) = std::move(table);
    if (side == TableSide::Qsf) {
        TableCaptions captions = m_captions;
        captions.ioStandards = std::move(ioStandards);
        SetCaptions(std::move(captions));
    }
    AnnounceChanges();
}

void Workspace::NameTable(TableSide side, const QString& fileName)
{
    TableCaptions captions = m_captions;
    (side == TableSide::Qsf ? captions.qsfFileName : captions.netFileName) = fileName;
    SetCaptions(std::move(captions));
}

AssignmentCounts Workspace::Correspond(const QString& netListPath, const NetListOptions& options)
{
    const AssignmentCounts counts =
        CountMatchedAssignments(m_netTable, m_qsfTable, AssignmentKey::Signal);
    m_log.AppendLog(MatchedAssignmentsLine(counts));
    const QString sheetPathName = SheetPathNetName(m_netTable);
    if (counts.assignments > 0 && counts.matched == 0 && !sheetPathName.isEmpty()
        && !options.stripSheetPath)
        emit SheetPathsMatchNothing(sheetPathName);
    const BoardBalls balls = BoardBallsOfNetList(m_netTable, netListPath, options, m_log);
    BuildPinCorrespondence(m_netTable, m_qsfTable, m_log, &balls);
    return counts;
}

qint64 Workspace::RenameSignals(const RenameOptions& options)
{
    return RenameQsfSignals(m_netTable, m_qsfTable, options, m_log);
}

QString Workspace::WriteReplaced(const QString& path, const ReplacementOptions& options)
{
    qsizetype changed = 0;
    const QString written = WriteReplacedAssignments(DialectOfAssignmentsPath(path), path,
                                                     m_qsfTable, options, QString(), &changed);
    LogWrittenFile(m_log, written);
    m_log.AppendLog(
        QCoreApplication::translate("pinsync::Workspace", "Изменено строк: %1").arg(changed));
    return written;
}

QString Workspace::WriteFreshAssignments(const QString& folder)
{
    const QString path = folder + kQsfAssignmentsFileName;
    WriteQsfAssignments(m_qsfTable, kQsfPinColumn, kQsfSignalColumn, path);
    LogWrittenFile(m_log, path);
    return path;
}

void Workspace::CheckDuplicates()
{
    CheckDuplicateSignals(m_netTable, m_log);
}

std::vector<SwapVerdict> Workspace::JudgeSwaps(const PackageData& package,
                                               const SwapSources& sources)
{
    SwapJudgeInputs inputs;
    inputs.ioStandards = m_captions.ioStandards;
    const QString assignments = sources.assignmentsPath.trimmed();
    if (!assignments.isEmpty())
        inputs.clockPorts = LoadDeclaredClockPorts(assignments);
    // The FPGA's nodes as the netlist file has them, whatever rows the net table keeps; the
    // part is the one the net table's rows name.
    std::optional<BoardNets> board;
    inputs.board = sources.board;
    const QString netList = sources.netListPath.trimmed();
    if (inputs.board == nullptr && !netList.isEmpty()) {
        const QString designator = m_netTable.RowCount() > 2
                                       ? m_netTable.Cell(kNetDesignatorColumn, 1)
                                       : sources.designator.trimmed();
        try {
            board = CollectBoardNets(LoadBoardNodes(netList), designator);
            inputs.board = &*board;
        } catch (const UserError& error) {
            m_log.AppendLog(
                QCoreApplication::translate("pinsync::Workspace",
                                            "Напряжения банков по цепям платы не прочитаны: %1")
                    .arg(error.PlacedText()));
        }
    }
    m_verdicts = pinsync::JudgeSwaps(m_qsfTable, package, inputs);
    m_package = package;
    return m_verdicts;
}

std::vector<SwapVerdict> Workspace::ReviewSwaps(const QString& netListPath,
                                                const NetListOptions& netListOptions,
                                                const SwapSources& sources,
                                                const std::function<PackageData()>& loadPackage)
{
    // The swaps of the tables as they are now: "New Pin" cells left from before (a
    // renaming, an edit) are cleared and the correspondence runs afresh.
    ClearNewPins(m_qsfTable);
    Correspond(netListPath, netListOptions);
    // A signal is judged by the I/O standard its assignment file gives, else by the one
    // the package data gives its old ball. Without package data nothing is judged.
    if (!loadPackage) {
        m_log.AppendLog(QCoreApplication::translate("pinsync::Workspace",
                                                    "Выводы ПЛИС не заданы: свопы не проверены."));
        m_package.reset();
        m_verdicts = UncheckedSwaps(m_qsfTable, m_captions.ioStandards);
        return m_verdicts;
    }
    return JudgeSwaps(loadPackage(), sources);
}

AcceptedSwapsWrite Workspace::WriteAcceptedSwaps(ConstraintDialect dialect, const QString& path,
                                                 const std::vector<SwapVerdict>& judged,
                                                 const std::vector<int>& acceptedRows,
                                                 const QString& output)
{
    // The verdicts stand for the table as it was judged; a table loaded or edited since
    // would carry other pins under the same rows.
    for (const SwapVerdict& verdict : judged) {
        if (m_qsfTable.Cell(kQsfPinColumn, verdict.row) != verdict.oldPin
            || m_qsfTable.Cell(kQsfSignalColumn, verdict.row) != verdict.signal
            || m_qsfTable.Cell(kQsfNewPinColumn, verdict.row) != verdict.newPin)
            throw UserError(QCoreApplication::translate(
                                "pinsync::Workspace",
                                "Таблица QSF изменилась после проверки свопов (строка %1): "
                                "проверьте свопы снова.")
                                .arg(verdict.row));
    }
    AcceptedSwapsWrite write{BuildSwapPlan(m_qsfTable, judged, acceptedRows), QString()};
    if (write.plan.WrittenCount() > 0)
        write.written =
            WriteAcceptedAssignments(dialect, path, m_qsfTable, write.plan.WrittenRows(), output);
    return write;
}

std::vector<BoardFinding> Workspace::CheckBoard(const QString& netListPath,
                                                const QString& designator,
                                                const PackageData& package)
{
    return CheckBoardFiles(netListPath, designator, package);
}

BdfDocument Workspace::WriteBdf(TableSide side, const BdfOptions& options,
                                const TextMeasure& measure, const QString& path)
{
    BdfDocument document = BuildBdf(Table(side), options, measure);
    SaveBdf(path, document);
    return document;
}

void Workspace::SaveTable(TableSide side, int currentRow, const QString& path)
{
    SaveTableFile(Table(side), currentRow, path);
}

int Workspace::LoadTable(TableSide side, const QString& path)
{
    const int row = LoadTableFile(Table(side), path, m_log);
    AnnounceChanges();
    NameTable(side, FileNameOfPath(path));
    return row;
}

QString Workspace::CopyTable(TableSide side) const
{
    return CopyTableText(side == TableSide::Qsf ? m_qsfTable : m_netTable);
}

void Workspace::PasteTable(TableSide side, const QString& text)
{
    PinTable& table = Table(side);
    table.ClearGrid();
    PasteTableText(text, table);
    AnnounceChanges();
}

void Workspace::BlankRows(TableSide side, const std::vector<std::pair<int, int>>& runs)
{
    for (const auto& [top, bottom] : runs)
        pinsync::BlankRows(Table(side), top, bottom);
}

void Workspace::SetPinType(TableSide side, const std::vector<std::pair<int, int>>& runs,
                           const QString& word)
{
    for (const auto& [top, bottom] : runs)
        pinsync::SetPinType(Table(side), top, bottom, word);
}

FindResult Workspace::Find(TableSide side, const QString& text, FindDirection direction)
{
    const PinTable& table = Table(side);
    const FindResult result = direction == FindDirection::Next
                                  ? FindNext(table, text, m_findPosition)
                                  : FindPrevious(table, text, m_findPosition);
    m_findPosition = result.position;
    return result;
}

void Workspace::Undo()
{
    if (m_depth > 0)
        return;
    Run([this] { m_history->Undo(); });
}

void Workspace::Redo()
{
    if (m_depth > 0)
        return;
    Run([this] { m_history->Redo(); });
}

} // namespace pinsync
