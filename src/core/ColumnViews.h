#pragma once

#include "core/PinTable.h"

#include <QStringView>

#include <vector>

namespace pinsync {

// The cells that the matching and QSF-writing commands read and write.
inline constexpr int kNetSignalColumn = 1;     // "Signal "
inline constexpr int kNetDesignatorColumn = 2; // "Designator"
inline constexpr int kNetPinColumn = 3;        // "Pin "
inline constexpr int kQsfPinColumn = 1;        // "Pin", without "PIN_"
inline constexpr int kQsfSignalColumn = 2;     // "Signal"
inline constexpr int kQsfNewPinColumn = 3;     // "New Pin"

// Views of the cells of one column from row 1 to RowCount - 1 (the append row included):
// element i is row i + 1. They stay valid while those cells are not written.
std::vector<QStringView> ColumnViews(const PinTable& table, int column);

// The same cells in lower case (LowerCase), stored one after another in a single buffer
// with a view of each, so that a column of 10^5 rows costs no string per cell.
class LowerCaseColumn {
public:
    LowerCaseColumn(const PinTable& table, int column);
    const std::vector<QStringView>& Views() const noexcept { return m_views; }

private:
    std::vector<char16_t> m_buffer;
    std::vector<QStringView> m_views;
};

} // namespace pinsync
