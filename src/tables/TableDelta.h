#pragma once

#include "core/PinTable.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace pinsync {

// The difference between two versions of one table, kept as the cells of the version the
// table does not hold now: the texts of the cells that differ, and the rows only that
// version has. Swap exchanges them with the table's own, so the table becomes the other
// version and the delta holds the way back. An undo step thus costs one text per changed
// cell (plus the non-empty cells of the rows one version lacks), whichever way it points;
// unchanged cells cost nothing.
class TableDelta {
public:
    TableDelta() = default;

    // What turns current back into other. Both are versions of one table (the same column
    // count; the columns of current are the ones compared and restored).
    static TableDelta Between(const PinTable& other, const PinTable& current);

    // True when the two versions had the same rows and cells.
    bool IsEmpty() const noexcept { return !m_changed; }

    // The table must hold the version the delta was made against (or the one the last
    // Swap left). Turns it into the other version and keeps what it held instead.
    void Swap(PinTable& table);

    // The texts the delta keeps now.
    std::size_t KeptCells() const noexcept { return m_cells.size(); }

private:
    struct KeptCell {
        qsizetype index; // row * column count + column
        QString text;
    };

    bool m_changed = false;
    int m_otherRowCount = 0;
    std::vector<KeptCell> m_cells; // by ascending index
};

} // namespace pinsync
