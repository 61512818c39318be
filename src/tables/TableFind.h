#pragma once

#include "core/PinTable.h"

#include <QString>

namespace pinsync {

// Find in the tables. The position is one (row, column) shared by both tables and kept by
// the window; each search takes it and returns where it moved. A press that finds nothing
// leaves the position past the end of the table, and the next press in the same direction
// starts again from the far end; one press never wraps by itself.

struct FindPosition {
    int row = 0;
    int column = 0;

    friend bool operator==(const FindPosition&, const FindPosition&) = default;
};

struct FindResult {
    FindPosition position; // the new find position
    bool found = false;
    // On a match, the cell to focus: the match moved out of the header row and the number
    // column, (max(row, 1), max(column, 1)). The position itself may be a header or number
    // cell; it is the cell the window selects.
    int focusRow = 0;
    int focusColumn = 0;
};

// The cell holds findText as a contiguous piece, compared exactly (case matters, nothing
// trimmed). An empty findText and a cell outside the table never match.
bool CellMatches(const PinTable& table, int row, int col, const QString& findText);

// The next matching cell after position, row by row, left to right. A position on the row
// just past the table starts again at row 0, column 1; the header row is searched. With no
// match the position ends at (RowCount, 0), or, when it lay beyond RowCount already (left
// by a search in a longer table), only its column moves on by one.
FindResult FindNext(const PinTable& table, const QString& findText, FindPosition position);

// The previous matching cell before position, row by row upwards, right to left. A
// position in row 0 starts again at the last row's last cell; the header row is never
// searched. With no match the position ends at (0, ColCount).
FindResult FindPrevious(const PinTable& table, const QString& findText, FindPosition position);

} // namespace pinsync
