#pragma once

#include "formats/package/PackageData.h"

#include <QStringList>

#include <optional>

namespace pinsync {

// Tells the kind of package data from the first lines, never from the file's name: a Quartus
// pin report, an AMD package file (text or CSV), a Vivado port table or a Lattice pinout.
// Nothing when the lines look like none of them.
std::optional<PackageFileKind> DetectPackageFileKind(const QStringList& lines);

// Reads package data of any kind. packageName chooses the package of a Lattice pinout (empty:
// the file's only one); the other kinds hold one package and pass it over. Throws a UserError
// naming what was expected when the kind is unknown, and the reader's errors.
PackageData ReadPackageData(const QStringList& lines, const QString& sourceName,
                            const QString& packageName = QString());

// Reads the file at path. Throws "Cannot open file ..." and the errors of ReadPackageData.
PackageData LoadPackageData(const QString& path, const QString& packageName = QString());

// The packages a file offers to choose from: a Lattice pinout's package columns; empty for the
// kinds that hold one package. Throws like ReadPackageData.
QStringList PackageVariants(const QStringList& lines, const QString& sourceName);
QStringList LoadPackageVariants(const QString& path);

} // namespace pinsync
