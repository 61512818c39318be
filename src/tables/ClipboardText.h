#pragma once

#include "core/PinTable.h"

#include <QString>

namespace pinsync {

// The text the clipboard copy places: rows 1 to RowCount - 1 (no header), every column
// including the number column, a tab after each cell but the last, a line feed alone after
// the last. Nothing is quoted: a cell holding a tab or a line break breaks the rows. The
// text stays Unicode.
QString CopyTableText(const PinTable& table);

// Replaces the table's rows by clipboard text: each line one row, tab-separated cells from
// column 1 on (surplus cells dropped, an empty cell stored as a single blank), column 0
// numbered 1..n. The table is emptied by ClearGrid first; empty text leaves it so. After
// the paste the table has one row per line and no blank row at the end; text that ends
// with a line break therefore gives a last row holding only its number and a blank.
// CR LF, LF and CR all end a line (see the source for the exact rule).
void PasteTableText(const QString& text, PinTable& table);

} // namespace pinsync
