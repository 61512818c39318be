#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace pinsync {

// Whose names a standard is read in: most names mean the same to every vendor, a few (AMD's
// LVDS on its 1.8 V banks) do not.
enum class IoVendor { Any, Intel, Amd, Lattice };

// What an I/O standard asks of the bank it sits in.
struct IoStandardNeed {
    bool known = false;        // the standard is in the table
    bool differential = false; // a differential standard: its inputs fit any bank
    int millivolts = 0;        // the VCCIO it needs (on outputs, for a differential one)
};

// Looks a standard up as the assignment files and the package data write it ("3.3-V LVTTL",
// "LVCMOS33", "SSTL-18 Class I", "Differential 1.8-V SSTL", "LVDS_25", "SSTL135_I",
// "HSTL_I_DCI_18"): letter case, blanks, hyphens, underscores and the suffixes of class and
// termination ("Class I/II", "DCI", "T") do not count. A vendor's own line for the name comes
// first.
IoStandardNeed NeedOfIoStandard(QStringView standard, IoVendor vendor = IoVendor::Any);

// The VCCIO a signal of this standard needs in its bank, by its direction ("input",
// "output", "bidir"; empty is judged as an output): nothing when any bank serves it (a
// differential input) or when the standard is not known.
std::optional<int> RequiredVccio(QStringView standard, QStringView direction,
                                 IoVendor vendor = IoVendor::Any);

} // namespace pinsync
