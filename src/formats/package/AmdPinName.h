#pragma once

// The meaning of AMD's pin names, shared by the package files and Vivado's port table.
//   IO_L<n>P_T<k>[_<dual>...]_<bank>   P leg of pair n of the bank; IO_L<n>N_... its N leg
//   IO_0_<bank>, IO_25_<bank>, IO_T<k>U_N<m>_..._<bank>   single-ended I/O
//   dual parts: MRCC, SRCC, GC, HDGC clock-capable; VREF; DQS, DBC, QBC strobes; D00..D31,
//   A00..A28, MOSI, DIN, DOUT, FCS_B, CSI_B, CSO_B, RDWR_B, FOE_B, FWE_B, EMCCLK, PUDC_B,
//   ADV_B, RS0, RS1, PERSTN0/1, SMBALERT, I2C_SCLK/SDA configuration
//   VCCO_<bank>, VCCO_MIO0_500, ...        the bank's I/O supply
//   GND..., VCC..., VBATT, MGT...VCC/VTT    ground and power
//   MGT...                                  transceiver pins
//   VP, VN, VREFP, VREFN, DXP, DXN (_0)     the ADC's analog inputs
//   NC; RSVD..., DNU                        no-connect; reserved
//   anything else (DONE_0, CCLK_0, TCK_0, PROGRAM_B_0, M0_0, CFGBVS_0, PS_...)  dedicated

#include "formats/package/PackageData.h"

namespace pinsync {

// Fills the ball's role, leg, flags and bank from its pin name and the file's bank column
// ("NA" or empty when the ball has none; then the name's bank suffix serves for I/O and
// supplies).
void ApplyAmdPinName(PackageBall& ball, const QString& name, const QString& bankColumn);

// Finds every I/O leg's partner: the ball of the same bank with the same pair number and the
// other leg. Two balls naming the same leg of one pair is an error at the later one's line.
void PairAmdLegs(PackageData& data);

} // namespace pinsync
