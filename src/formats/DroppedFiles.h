#pragma once

#include "formats/ReaderChoice.h"

#include <QByteArray>
#include <QString>

namespace pinsync {

// Where a file dropped on the main window goes.
enum class DroppedFileKind {
    NetList,        // the netlist path box: told by its content
    PinAssignments, // the QSF path box: .qsf, .xdc, .lpf, .pcf, .cst, .pdc, .bdf, .bsf
    PinReport,      // the box of the FPGA's package data: .pin, or package data by its content
    TableFile,      // the table it is dropped on: .tlb
    Unknown,        // none of these: told to the user, nothing changes
};

// The kind of a dropped file from its name and the start of its content (the first few
// kilobytes are enough). Extensions are compared ignoring letter case; a file with none of
// them is a netlist when its first non-blank line opens one of the netlist dialects, a
// Tango block ("[" or "(") among them.
DroppedFileKind KindOfDroppedFile(const QString& path, const QByteArray& head);

// The reader of the QSF path box for a dropped pin-assignment or block file: by its
// extension, ignoring letter case (None for any other).
QsfPathReader ReaderForDroppedFile(const QString& path);

} // namespace pinsync
