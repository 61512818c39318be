#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace pinsync {

// What an I/O standard asks of the bank it sits in.
struct IoStandardNeed {
    bool known = false;        // the standard is in the table
    bool differential = false; // a differential standard: its inputs fit any bank
    int millivolts = 0;        // the VCCIO it needs (on outputs, for a differential one)
};

// Looks a standard up as the assignment files and the pin report write it ("3.3-V LVTTL",
// "LVCMOS33", "SSTL-18 Class I", "Differential 1.8-V SSTL", "LVDS_25"): letter case, blanks,
// hyphens, underscores and a "Class I/II" suffix do not count.
IoStandardNeed NeedOfIoStandard(QStringView standard);

// The VCCIO a signal of this standard needs in its bank, by its direction ("input",
// "output", "bidir"; empty is judged as an output): nothing when any bank serves it (a
// differential input) or when the standard is not known.
std::optional<int> RequiredVccio(QStringView standard, QStringView direction);

} // namespace pinsync
