#pragma once

#include "core/PinTable.h"
#include "formats/constraints/ConstraintDocument.h"
#include "tables/TableDelta.h"

#include <QString>

#include <memory>

class QUndoStack;

namespace pinsync {

// What a table command changes besides the cells: the file names shown over
// the tables, the net count, the I/O standards read with the QSF table, and the files read. A step
// puts them back with the cells, so that a table saved after an undo goes to the file it came from.
struct TableCaptions {
    QString netFileName;
    QString netCount;
    QString qsfFileName;
    IoStandards ioStandards;
    // The files the tables were read from by their readers.
    QString netListPath;
    QString assignmentsPath;

    friend bool operator==(const TableCaptions&, const TableCaptions&) = default;
};

// The workspace the steps act on.
class TableUndoTarget {
public:
    virtual ~TableUndoTarget() = default;
    virtual PinTable& UndoNetTable() = 0;
    virtual PinTable& UndoQsfTable() = 0;
    virtual TableCaptions Captions() const = 0;
    virtual void RestoreCaptions(const TableCaptions& captions) = 0;
    // After a step changed the tables: the views show them again.
    virtual void TablesRestored(bool net, bool qsf) = 0;
};

// What a step changes ("таблица QSF"), given its text, in the current language.
QString TableStepText(const QString& stepText);

// The workspace's undo stack: one step per command that changed the cells of either
// table, holding only what it changed (a TableDelta per changed table). The stack keeps
// the last kUndoLimit steps.
class TableHistory {
public:
    static constexpr int kUndoLimit = 100;

    explicit TableHistory(TableUndoTarget& target);
    ~TableHistory();

    // The stack itself (QtGui): the window's actions follow it.
    QUndoStack& Stack() noexcept { return *m_stack; }

    // The state at a command's start. The table copies share their cells with the window's
    // tables until the command writes to them: taking it costs nothing.
    struct Before {
        PinTable net{PinTable::kNetColumns};
        PinTable qsf{PinTable::kQsfColumns};
        TableCaptions captions;
        int replays = 0;
    };
    Before Take() const;
    // At the command's end: what changed since before becomes one step; nothing when no
    // cell changed or the command was itself an undo or a redo. Never throws: a step that
    // cannot be recorded empties the stack, whose steps would no longer fit the tables.
    void Record(Before before) noexcept;

    // A failure half-way empties the stack for the same reason, and is passed on.
    void Undo();
    void Redo();

private:
    enum class Move { Undo, Redo };
    void Replay(Move move);

    TableUndoTarget& m_target;
    std::unique_ptr<QUndoStack> m_stack;
    int m_replays = 0;
};

} // namespace pinsync
