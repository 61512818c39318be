#pragma once

#include <QString>

namespace pinsync {

// Which reader a file named in the QSF path box goes to.
enum class QsfPathReader {
    None,      // nothing is loaded
    Qsf,       // LoadQsf
    BlockPins, // LoadBlockPins (BDF and BSF files)
};

// The filter of the QSF open dialog, entries numbered from 1 in this order.
inline const QString kQsfDialogFilter =
    QStringLiteral("Quartus Settings File(*.qsf)|*.qsf|BDF|*.bdf|BSF|*.bsf|All(*.*)|*.*");

// The "Load" button: the extension of the path decides, compared exactly, letter case
// included (".qsf"; ".bdf" or ".bsf"); TOP.QSF, any other extension and an empty path load
// nothing.
QsfPathReader ReaderForLoadButton(const QString& path);

// The "..." button: the filter entry active when the dialog closed decides, not the chosen
// file's extension: 1 QSF, 2 and 3 block files, 4 (and anything else) nothing.
QsfPathReader ReaderForFilterEntry(int filterEntry);

} // namespace pinsync
