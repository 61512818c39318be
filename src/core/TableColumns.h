#pragma once

// The columns of the two tables, named once for every reader, writer and window.

namespace pinsync {

inline constexpr int kNumberColumn = 0; // "№" in both tables: the row numbers

// The net table.
inline constexpr int kNetSignalColumn = 1;      // "Signal "
inline constexpr int kNetDesignatorColumn = 2;  // "Designator"
inline constexpr int kNetPinColumn = 3;         // "Pin "
inline constexpr int kNetPartNameColumn = 4;    // "Part Name"
inline constexpr int kNetDescriptionColumn = 5; // "Description Pin"
inline constexpr int kNetTypeColumn = 6;        // "Type Pin"

// The QSF table.
inline constexpr int kQsfPinColumn = 1;    // "Pin", without "PIN_"
inline constexpr int kQsfSignalColumn = 2; // "Signal"
inline constexpr int kQsfNewPinColumn = 3; // "New Pin"
inline constexpr int kQsfTypeColumn = 4;   // "Type Pin"

} // namespace pinsync
