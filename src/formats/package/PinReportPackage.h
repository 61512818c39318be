#pragma once

#include "formats/package/PackageData.h"
#include "formats/pinreport/PinReport.h"

namespace pinsync {

// The Quartus pin report as package data: roles from the ball kinds, banks and their VCCIO
// voltages, the "(n)" legs of placed pairs with their partners.
PackageData PackageOfPinReport(const PinReport& report);

} // namespace pinsync
