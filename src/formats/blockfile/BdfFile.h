#pragma once

#include "formats/blockfile/BdfDocument.h"

#include <QString>

namespace pinsync {

// Where a generated diagram goes. A file name with a folder is used as it is; a bare name
// goes into executableFolder (the running program's folder), with ".bdf" added when it has
// no extension: "myy_NET" gives "<folder>/myy_NET.bdf". An empty name gives the empty path:
// nothing is saved.
QString BdfOutputPath(const QString& fileName, const QString& executableFolder);

// Writes the document's items in the 8-bit code page, each followed by CR LF, atomically
// replacing an existing file. Does nothing for an empty path. Throws "Cannot create file ...".
void SaveBdf(const QString& path, const BdfDocument& document);

// The generation command's core: builds the whole document first, then saves it under
// BdfOutputPath(fileName, executableFolder). A failure while building (a bus number beyond
// 32 bits) leaves the file untouched.
BdfDocument BuildAndSaveBdf(const PinTable& table, const BdfOptions& options,
                            const TextMeasure& measure, const QString& fileName,
                            const QString& executableFolder);

} // namespace pinsync
