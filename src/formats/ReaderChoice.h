#pragma once

#include "formats/PinAssignmentFiles.h"

#include <QString>

#include <optional>

namespace pinsync {

// Which reader a file named in the QSF path box goes to.
enum class QsfPathReader {
    None,      // nothing is loaded
    Qsf,       // LoadQsf
    BlockPins, // LoadBlockPins (BDF and BSF files)
    Xdc,       // the readers of the other vendors' pin-assignment files
    Lpf,
    Pcf,
    Cst,
    Pdc,
};

// The filter of the QSF open dialog, entries numbered from 1 in this order: the four of the
// QSF tools, then one per other vendor's pin-assignment file.
inline const QString kQsfDialogFilter =
    QStringLiteral("Quartus Settings File(*.qsf)|*.qsf|BDF|*.bdf|BSF|*.bsf|All(*.*)|*.*"
                   "|Vivado XDC(*.xdc)|*.xdc|Lattice LPF(*.lpf)|*.lpf|iCE40 PCF(*.pcf)|*.pcf"
                   "|Gowin CST(*.cst)|*.cst|Libero PDC(*.pdc)|*.pdc");

// The "Load" button: the extension of the path decides, compared exactly, letter case
// included (".qsf"; ".bdf" or ".bsf"; ".xdc", ".lpf", ".pcf", ".cst", ".pdc"); TOP.QSF, any
// other extension and an empty path load nothing.
QsfPathReader ReaderForLoadButton(const QString& path);

// The "..." button: the filter entry active when the dialog closed decides, not the chosen
// file's extension: 1 QSF, 2 and 3 block files, 4 (and anything else) nothing, 5 to 9 the
// XDC, LPF, PCF, CST and PDC readers.
QsfPathReader ReaderForFilterEntry(int filterEntry);

// The reader a path is read with when the path box changes and in the full automation: the
// reader of its dialect for .xdc, .lpf, .pcf, .cst and .pdc, the QSF reader for every other
// path (a BDF file among them).
QsfPathReader ReaderForPathBox(const QString& path);

// The pin-assignment dialect a reader reads, none for block files and None.
std::optional<ConstraintDialect> DialectOfReader(QsfPathReader reader);

} // namespace pinsync
