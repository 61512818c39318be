#pragma once

namespace pinsync {

// The cells that the matching and QSF-writing commands read and write.
inline constexpr int kNetSignalColumn = 1;     // "Signal "
inline constexpr int kNetDesignatorColumn = 2; // "Designator"
inline constexpr int kNetPinColumn = 3;        // "Pin "
inline constexpr int kQsfPinColumn = 1;        // "Pin", without "PIN_"
inline constexpr int kQsfSignalColumn = 2;     // "Signal"
inline constexpr int kQsfNewPinColumn = 3;     // "New Pin"

} // namespace pinsync
