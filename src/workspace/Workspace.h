#pragma once

#include "core/PinTable.h"
#include "core/SignalIoStandards.h"
#include "core/Sinks.h"
#include "core/TextMeasure.h"
#include "formats/PinAssignmentFiles.h"
#include "formats/ReaderChoice.h"
#include "formats/blockfile/BdfDocument.h"
#include "formats/netlist/TangoNetList.h"
#include "formats/package/PackageData.h"
#include "pinmap/BankSupplies.h"
#include "pinmap/BoardCheck.h"
#include "pinmap/PinCorrespondence.h"
#include "pinmap/SwapPlan.h"
#include "pinmap/SwapVerdicts.h"
#include "tables/TableFind.h"
#include "workspace/TableUndo.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace pinsync {

// The two tables by the side of the window they are shown on.
enum class TableSide { Net, Qsf };

// Where the swap judge finds what the QSF table alone does not say.
struct SwapSources {
    // The assignment file the table was read from: the clocks it declares.
    QString assignmentsPath;
    // The board's netlist: the voltages its supply nets give the banks, from every node of
    // the FPGA whatever rows the net table keeps. Not read when board is given.
    QString netListPath;
    // The FPGA's designator when the net table names none.
    QString designator;
    // The board's nets, when the caller has them already.
    const BoardNets* board = nullptr;
};

// A write of the accepted swaps: the plan, swap by swap, and the file written (empty when
// the plan writes no swap and nothing was written).
struct AcceptedSwapsWrite {
    SwapPlan plan;
    QString written;
};

// The program's working state without a window: both tables, the names shown over them,
// the I/O standards read with the QSF table, the find position and the undo history, and
// one method per user command. The window and pinsync-cli run their commands through it,
// so a command's rule is said once.
//
// A command runs inside Run, which makes what it changed one undo step. Whenever a table
// or a caption changes, a signal says so; the views refresh on it.
class Workspace : public QObject {
    Q_OBJECT

public:
    // Log lines go to log, recoverable messages (a failed backup copy) to messages.
    Workspace(LogSink& log, MessageSink& messages, QObject* parent = nullptr);
    ~Workspace() override;

    PinTable& NetTable() noexcept { return m_netTable; }
    const PinTable& NetTable() const noexcept { return m_netTable; }
    PinTable& QsfTable() noexcept { return m_qsfTable; }
    const PinTable& QsfTable() const noexcept { return m_qsfTable; }
    PinTable& Table(TableSide side) noexcept
    {
        return side == TableSide::Qsf ? m_qsfTable : m_netTable;
    }
    // The I/O standard of each signal of the pin-assignment file read last into the QSF
    // table (empty after a QSF file without IO_STANDARD assignments).
    const IoStandards& QsfIoStandards() const noexcept { return m_captions.ioStandards; }
    // The file names shown over the tables, the net count, and the files read.
    const TableCaptions& Captions() const noexcept { return m_captions; }
    // The package data and the verdicts of the last swap review or judgement (none before).
    const std::optional<PackageData>& Package() const noexcept { return m_package; }
    const std::vector<SwapVerdict>& Verdicts() const noexcept { return m_verdicts; }
    TableHistory& History() noexcept { return *m_history; }
    LogSink& Log() noexcept { return m_log; }

    // Runs one command: what it changes in the tables becomes one undo step, and the
    // signals announce the change. A UserError ends the command with what it did so far; any
    // other exception (no memory left, an unexpected error) first puts the tables back as
    // they were before it, since what it did is not known to be whole. The exception is
    // passed on. A command run from inside another is part of the outer one.
    void Run(const std::function<void()>& command);
    bool CommandRunning() const noexcept { return m_depth > 0; }
    // Emits the signals of the tables that changed since they were last announced (a
    // command's end does this; a window about to run an event loop inside a command, too).
    void AnnounceChanges();

    // The commands. Each throws UserError with the text the user reads.

    // The netlist at path into the net table (emptied first), its file name and net count
    // shown over it. "U1" without "Eq" also takes U10 to U19: the log says so when it did.
    void LoadNetList(const QString& path, const NetListOptions& options);
    void ClearTable(TableSide side);
    // The file at path into the QSF table with the reader chosen for it (nothing for
    // QsfPathReader::None). A file that gives the table no row is an error that names it.
    void LoadAssignments(const QString& path, QsfPathReader reader, const QsfReadOptions& options);
    // A table read elsewhere (pinsync-cli reads without backup copies) taken as the table of
    // side; ioStandards go with the QSF table.
    void AdoptTable(TableSide side, PinTable table, IoStandards ioStandards = {});
    // The name shown over a table (a table file saved goes under it).
    void NameTable(TableSide side, const QString& fileName);

    // The QSF table's "New Pin" from the net table, a net's balls taken from every node of
    // the netlist at netListPath when the net table came from that file; logs how many
    // assignments found a board net first (and says when sheet paths were why none did).
    AssignmentCounts Correspond(const QString& netListPath, const NetListOptions& options);
    // The QSF table's signals renamed after the board's nets on their pins.
    qint64 RenameSignals(const RenameOptions& options);
    // The assignment file at path rewritten with the QSF table's new pins, in its dialect
    // (by the path's extension; QSF for any other); logs the file and the lines changed.
    QString WriteReplaced(const QString& path, const ReplacementOptions& options);
    // The QSF table's assignments as a fresh QSF file in folder; logs the file.
    QString WriteFreshAssignments(const QString& folder);
    // Logs the board nets that reach the FPGA on several pins.
    void CheckDuplicates();

    // The QSF table's swaps judged against package.
    std::vector<SwapVerdict> JudgeSwaps(const PackageData& package, const SwapSources& sources);
    // The swap review: "New Pin" cleared and the correspondence run afresh, then the swaps
    // judged against the package data loadPackage gives, or "unchecked" without a loader.
    std::vector<SwapVerdict> ReviewSwaps(const QString& netListPath,
                                         const NetListOptions& netListOptions,
                                         const SwapSources& sources,
                                         const std::function<PackageData()>& loadPackage);
    // Writes the assignment file at path (to output when given, else beside it) with the
    // swaps of acceptedRows that the swap plan writes, after checking that the QSF table
    // still holds the swaps as they were judged. Only the written swaps' pin tokens change.
    AcceptedSwapsWrite WriteAcceptedSwaps(ConstraintDialect dialect, const QString& path,
                                          const std::vector<SwapVerdict>& judged,
                                          const std::vector<int>& acceptedRows,
                                          const QString& output = QString());
    // The board of the netlist at netListPath around the part designator, checked against
    // package.
    std::vector<BoardFinding> CheckBoard(const QString& netListPath, const QString& designator,
                                         const PackageData& package);

    // A BDF document of a table's rows, saved at path.
    BdfDocument WriteBdf(TableSide side, const BdfOptions& options, const TextMeasure& measure,
                         const QString& path);

    // Table files and the clipboard's text.
    void SaveTable(TableSide side, int currentRow, const QString& path);
    // Returns the row the file names as current. A failing load keeps the rows read so
    // far and the table's name.
    int LoadTable(TableSide side, const QString& path);
    QString CopyTable(TableSide side) const;
    // The table emptied, then the text's rows pasted into it.
    void PasteTable(TableSide side, const QString& text);

    // Row edits over runs of rows {top, bottom}.
    void BlankRows(TableSide side, const std::vector<std::pair<int, int>>& runs);
    void SetPinType(TableSide side, const std::vector<std::pair<int, int>>& runs,
                    const QString& word);

    // The search position shared by both tables: a find moves it.
    const FindPosition& FindAt() const noexcept { return m_findPosition; }
    void SetFindAt(const FindPosition& position) noexcept { m_findPosition = position; }
    enum class FindDirection { Next, Previous };
    FindResult Find(TableSide side, const QString& text, FindDirection direction);

    // Undo and redo of the last step, each one command of its own; nothing while a command
    // runs (a step undone inside another command would be taken for its work).
    void Undo();
    void Redo();

signals:
    void NetTableChanged();
    void QsfTableChanged();
    void CaptionsChanged();
    // An undo or a redo changed these tables (the views fit their columns again).
    void StepReplayed(bool net, bool qsf);
    // The correspondence matched no assignment while the board's net names carry sheet
    // paths (sheetPathName is one) that the netlist options keep.
    void SheetPathsMatchNothing(const QString& sheetPathName);

private:
    class UndoTarget;
    void SetCaptions(TableCaptions captions);

    LogSink& m_log;
    MessageSink& m_messages;
    PinTable m_netTable{PinTable::kNetColumns};
    PinTable m_qsfTable{PinTable::kQsfColumns};
    TableCaptions m_captions;
    FindPosition m_findPosition;
    std::optional<PackageData> m_package;
    std::vector<SwapVerdict> m_verdicts;
    int m_depth = 0;
    // The tables as last announced to a view: they share the cells until one changes.
    PinTable m_announcedNet{PinTable::kNetColumns};
    PinTable m_announcedQsf{PinTable::kQsfColumns};
    // Declared after the tables, so the steps go before what they point at.
    std::unique_ptr<UndoTarget> m_undoTarget;
    std::unique_ptr<TableHistory> m_history;
};

// "Записан файл: /full/path/of/file": every file the program writes is named in the log.
void LogWrittenFile(LogSink& log, const QString& path);

// The dialect a path's extension names; QSF for any other extension.
ConstraintDialect DialectOfAssignmentsPath(const QString& path);

} // namespace pinsync
