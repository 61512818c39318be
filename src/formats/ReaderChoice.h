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

// One entry of the QSF open dialog's filter: its caption, its patterns and the reader the
// "..." button reads the chosen file with while the entry is active.
struct QsfDialogEntry {
    const char* caption;
    const char* patterns;
    QsfPathReader reader;
};

// The entries in the dialog's order, numbered from 1: the four of the QSF tools, then one per
// other vendor's pin-assignment file. "All" reads nothing.
inline constexpr QsfDialogEntry kQsfDialogEntries[] = {
    {"Quartus Settings File(*.qsf)", "*.qsf", QsfPathReader::Qsf},
    {"BDF", "*.bdf", QsfPathReader::BlockPins},
    {"BSF", "*.bsf", QsfPathReader::BlockPins},
    {"All(*.*)", "*.*", QsfPathReader::None},
    {"Vivado XDC(*.xdc)", "*.xdc", QsfPathReader::Xdc},
    {"Lattice LPF(*.lpf)", "*.lpf", QsfPathReader::Lpf},
    {"iCE40 PCF(*.pcf)", "*.pcf", QsfPathReader::Pcf},
    {"Gowin CST(*.cst)", "*.cst", QsfPathReader::Cst},
    {"Libero PDC(*.pdc)", "*.pdc", QsfPathReader::Pdc},
};

// The filter text of the QSF open dialog ("caption|patterns|..."), made from kQsfDialogEntries.
QString QsfDialogFilter();

// The "Load" button: the extension of the path decides, compared exactly, letter case
// included (".qsf"; ".bdf" or ".bsf"; ".xdc", ".lpf", ".pcf", ".cst", ".pdc"); TOP.QSF, any
// other extension and an empty path load nothing.
QsfPathReader ReaderForLoadButton(const QString& path);

// The "..." button: the filter entry active when the dialog closed decides, not the chosen
// file's extension: the entry's reader in kQsfDialogEntries, nothing for an entry outside it.
QsfPathReader ReaderForFilterEntry(int filterEntry);

// The reader a path is read with when the path box changes and in the full automation: the
// reader of its dialect for .xdc, .lpf, .pcf, .cst and .pdc, the QSF reader for every other
// path (a BDF file among them).
QsfPathReader ReaderForPathBox(const QString& path);

// The pin-assignment dialect a reader reads, none for block files and None.
std::optional<ConstraintDialect> DialectOfReader(QsfPathReader reader);

} // namespace pinsync
