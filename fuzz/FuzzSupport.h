#pragma once

// Pieces the fuzz targets share: comparing two tables and reading an error's placed text.

#include "core/PinTable.h"
#include "core/UserError.h"

#include <QString>

#include <functional>
#include <optional>

namespace pinsync::fuzz {

// Every cell of both tables equal, the row counts too.
inline bool SameCells(const PinTable& a, const PinTable& b)
{
    if (a.RowCount() != b.RowCount() || a.ColCount() != b.ColCount())
        return false;
    for (int row = 0; row < a.RowCount(); ++row) {
        for (int col = 0; col < a.ColCount(); ++col) {
            if (a.Cell(col, row) != b.Cell(col, row))
                return false;
        }
    }
    return true;
}

// The placed text of the UserError a read ends with, or nothing when it ran to its end.
inline std::optional<QString> PlacedErrorOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const UserError& error) {
        return error.PlacedText();
    }
    return std::nullopt;
}

} // namespace pinsync::fuzz
