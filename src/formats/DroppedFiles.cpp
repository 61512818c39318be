/*
 * Sorts a dropped file by its extension first and by its content only when the extension settles
 * nothing. The extension check for pin assignments shares its rule with ReaderForDroppedFile, so
 * the kind and the reader agree. The content checks run from package data to netlists, and the
 * first match wins.
 */
#include "formats/DroppedFiles.h"

#include "core/TextFile.h"
#include "formats/netlist/NetListReader.h"
#include "formats/package/PackageFile.h"

#include <QFileInfo>

namespace pinsync {

namespace {

QString LowerSuffix(const QString& path)
{
    // The suffix comes without its dot: "TOP.XDC" gives "xdc".
    return QFileInfo(path).suffix().toLower();
}

} // namespace

QsfPathReader ReaderForDroppedFile(const QString& path)
{
    // The Load button's rule on the lower-case extension.
    return ReaderForLoadButton(QStringLiteral("dropped.") + LowerSuffix(path));
}

DroppedFileKind KindOfDroppedFile(const QString& path, const QByteArray& head)
{
    const QString suffix = LowerSuffix(path);
    if (suffix == QLatin1String("pin"))
        return DroppedFileKind::PinReport;
    if (suffix == QLatin1String("tlb"))
        return DroppedFileKind::TableFile;
    if (ReaderForDroppedFile(path) != QsfPathReader::None)
        return DroppedFileKind::PinAssignments;

    const QStringList lines = DecodeLines(head).lines;
    // An AMD package file, a Vivado port table or a Lattice pinout, told by its content.
    if (DetectPackageFileKind(lines))
        return DroppedFileKind::PinReport;
    if (DetectNetListDialect(lines) != NetListDialect::Tango)
        return DroppedFileKind::NetList;
    // A Tango answer alone is not taken as proof: the first non-blank line must be exactly "[" or
    // "(" once trimmed, so "[ U1" gives Unknown.
    for (const QString& line : lines) {
        const QString text = line.trimmed();
        if (text.isEmpty())
            continue;
        return text == QLatin1String("[") || text == QLatin1String("(") ? DroppedFileKind::NetList
                                                                        : DroppedFileKind::Unknown;
    }
    return DroppedFileKind::Unknown;
}

} // namespace pinsync
