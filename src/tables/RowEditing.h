#pragma once

#include "core/PinTable.h"

#include <QString>

#include <optional>

namespace pinsync {

// Row commands over the selected rows topRow..bottomRow of a table. Rows outside the table
// are skipped; a reversed range is taken in order.

// Empties every cell of the rows, the number column included; nothing moves and nothing is
// renumbered.
void BlankRows(PinTable& table, int topRow, int bottomRow);

// The "Type Pin" column: 6 in the net table, 4 in the QSF table (the last column).
int TypeColumn(const PinTable& table);

// Writes word into the type column of the rows; no other cell changes.
void SetPinType(PinTable& table, int topRow, int bottomRow, const QString& word);

// The Tag of each pin-type menu item.
enum class PinTypeTag { Input = 0, Output = 1, Bidir = 2, Non = 3 };

// The pin-type words: by the Tag of the menu item (PinTypeTag: "Input", "Output", "Bidir",
// "Non"), and by a key typed in the net table (lower-case i, o, b, n only, compared by
// character code). Nothing for any other tag or key.
std::optional<QString> PinTypeWordForTag(int tag);
std::optional<QString> PinTypeWordForKey(QChar key);

} // namespace pinsync
