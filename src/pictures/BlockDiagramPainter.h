#pragma once

#include "formats/blockfile/BdfDrawing.h"

#include <QColor>

class QPainter;

namespace pinsync {

// The outline and the fill of a pin symbol of this kind.
QColor PinKindColor(BdfPinKind kind);
QColor PinKindFill(BdfPinKind kind);

// Paints the block diagram in its own coordinates through the painter's transform:
// connectors with their labels, then every pin symbol's outline (its closed part filled by
// kind), labels and name.
void PaintBlockDiagram(QPainter& painter, const BdfDrawing& drawing);

} // namespace pinsync
