#pragma once

#include "formats/blockfile/BdfDrawing.h"
#include "pictures/PackageLayout.h"

#include <QString>

namespace pinsync {

// The picture files the program writes, told by the file name's extension (letter case
// ignored).
enum class PictureFormat { Png, Svg };

// The format of a picture file name; throws a UserError for any other extension.
PictureFormat PictureFormatOfPath(const QString& path);

// Write the package view or the block diagram to a PNG or SVG file, whole and atomically.
// Throws "Cannot create file ..." and the error of PictureFormatOfPath.
void SavePackagePicture(const QString& path, const PackageLayout& layout,
                        int highlightedArrow = -1);
void SaveBlockDiagramPicture(const QString& path, const BdfDrawing& drawing);

} // namespace pinsync
