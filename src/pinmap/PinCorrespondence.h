#pragma once

#include "core/PinTable.h"
#include "core/Sinks.h"
#include "core/UserError.h"
#include "formats/netlist/NetListOptions.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace pinsync {

// The renaming options the main window reads at the moment the command runs.
struct RenameOptions {
    bool addPinName = false; // CH_AddPinName
    QString pinNamePrefix;   // LE_AddPinName, used as typed (no trimming)
};

// "Количество свопированных пинов = " and the count: the one log line of both commands.
QString SwappedPinsLine(qint64 count);

// The balls the board connects each signal to on the FPGA: every node, whatever row filter
// the net table was read with ("BezPovtoreniy" keeps one row per net, so the table alone
// cannot tell a net's other balls). Signals are compared with letter case ignored, balls
// exactly, as the correspondence compares them. The nodes are kept as the rows of a net
// table; the correspondence indexes only the net table and looks each node up in it.
class BoardBalls {
public:
    // From the rows of a net table, rows 1 to RowCount - 2 (the blank append row left out).
    static BoardBalls FromNetTable(const PinTable& netTable);
    // The nodes of the netlist file at path. They stand for the board only when they hold
    // every row of the net table they are matched with (the table was read from the same
    // file with the same options); otherwise the correspondence logs why and leaves them out.
    static BoardBalls FromNetListFile(PinTable nodes, const QString& path);

    // The distinct balls of signal (letter case ignored), in the order first met; empty
    // when the board has no such signal. A scan of every node.
    QStringList BallsOf(const QString& signal) const;

    const PinTable& Nodes() const noexcept { return m_nodes; }
    // The netlist file the nodes were read from, when they must hold every table row.
    const QString& NetListPath() const noexcept { return m_netListPath; }

private:
    explicit BoardBalls(PinTable nodes) : m_nodes(std::move(nodes)) {}

    PinTable m_nodes;
    QString m_netListPath;
};

// The log line when the nodes of a netlist do not stand for the board: why names the fault.
QString TableBallsOnlyLine(const QString& netListPath, const QString& why);

// The balls of the net table's signals, for the correspondence: every node of the netlist
// at netListPath read with options (repeats kept whatever options say), when that file can
// be read; otherwise the table's own rows, with a log line that says why when a path is given
// (a table pasted or loaded from a table file has none).
BoardBalls BoardBallsOfNetList(const PinTable& netTable, const QString& netListPath,
                               const NetListOptions& options, LogSink& log);

// An assignment the correspondence leaves alone because its new ball cannot be told: its
// signal reaches several balls of the board and the assigned ball is none of them.
struct UnresolvedSwap {
    int row = 0;       // the QSF row
    QString signal;    // its "Signal"
    QString pin;       // its "Pin"
    QStringList balls; // the balls of the signal on the board, in the order first met
};

// How many assignments a QSF table holds and how many of them found a board net.
struct AssignmentCounts {
    qint64 assignments = 0; // the records: rows 1 to RowCount - 2, the append row left out
    qint64 matched = 0;     // records whose key is not blank and equals a net row's
};

struct CorrespondenceResult {
    qint64 swapped = 0; // rows given a "New Pin"
    std::vector<UnresolvedSwap> unresolved;
    // The assignments whose signal found a board net, as CountMatchedAssignments counts them
    // by signal, from the same index.
    AssignmentCounts counts;
};

// The log line of an unresolved swap: names the signal, its assigned pin and the balls.
QString UnresolvedSwapLine(const UnresolvedSwap& swap);

// The correspondence: every QSF row (rows 1 to RowCount - 1 of both tables, the blank append
// rows included) whose signal equals a net row's signal, letter case ignored, is compared
// with the balls of that signal: the distinct pins of those net rows, and, when boardBalls is
// given, the board's balls of the signal as well (those of a netlist file only when its nodes
// hold every row of the net table, else logged with TableBallsOnlyLine). A row whose pin is one of
// them (compared exactly) stays as it is. Otherwise, when there is one ball, the row's "New Pin"
// gets it and the row counts as swapped; when there are several, the new ball cannot be told: "New
// Pin" stays as it was, and the row is logged (UnresolvedSwapLine) and returned. "New Pin" is never
// cleared. Logs the unresolved rows in QSF order, then SwappedPinsLine with the count. The cost
// grows linearly with the rows of both tables and the board's balls. One table passed as both is
// read as it was before the command.
CorrespondenceResult CorrespondPins(const PinTable& netTable, PinTable& qsfTable, LogSink& log,
                                    const BoardBalls* boardBalls = nullptr);
// The same, returning the count of swapped rows.
qint64 BuildPinCorrespondence(const PinTable& netTable, PinTable& qsfTable, LogSink& log,
                              const BoardBalls* boardBalls = nullptr);

// What the key of an assignment is: its signal (the correspondence) or its pin (the renaming),
// compared with the net table's with letter case ignored.
enum class AssignmentKey { Signal, Pin };
AssignmentCounts CountMatchedAssignments(const PinTable& netTable, const PinTable& qsfTable,
                                         AssignmentKey key);
// The log line of the counts after the correspondence.
QString MatchedAssignmentsLine(const AssignmentCounts& counts);
// The first net name of the table that starts with a sheet path ("/FPGA/I2C_FPGA_SDA"), or
// the empty text: such names match no assignment until the sheet path is left out.
QString SheetPathNetName(const PinTable& netTable);

// The renaming: every pair of a net row and a QSF row whose pins are equal with letter case
// ignored (a QSF pin that is empty or a single blank pairs with nothing) is counted, and the
// QSF row's "Signal" becomes the net signal, after the prefix when addPinName is set; the last
// paired net row in net-table order decides. Logs SwappedPinsLine and returns the count.
qint64 RenameQsfSignals(const PinTable& netTable, PinTable& qsfTable, const RenameOptions& options,
                        LogSink& log);

} // namespace pinsync
