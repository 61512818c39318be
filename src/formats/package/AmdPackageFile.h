#pragma once

#include "formats/package/PackageData.h"

#include <QStringList>

namespace pinsync {

// Reads AMD's package file of the 7 series (<device><package>pkg.txt, columns separated by
// blanks). sourceName names it in errors. Throws a UserError naming the line on broken input.
PackageData ReadAmdPackageText(const QStringList& lines, const QString& sourceName);

// Reads AMD's package file of UltraScale and UltraScale+ (the same columns as CSV).
PackageData ReadAmdPackageCsv(const QStringList& lines, const QString& sourceName);

// "xc7a100tfgg484" -> "xc7a100t" and "fgg484": the package is the trailing three or four
// letters and digits as AMD names packages (cpg, csg, clg, fgg, ffg, ffva, sfvc, ...).
void SplitAmdDeviceName(const QString& name, QString& device, QString& package);

} // namespace pinsync
