#pragma once

#include "pictures/PackageLayout.h"

#include <QColor>
#include <QLineF>
#include <QRectF>

class QPainter;

namespace pinsync {

// The colours of the package view, the same on the screen and in every picture file.
QColor BankColor(int bank);
QColor RoleColor(DrawnRole role);
QColor VerdictColor(Severity verdict);
// The fill of a ball: its bank's colour for a user I/O ball with a bank, else its role's.
QColor BallColor(const DrawnBall& ball);

// Where a swap's arrow runs: between its balls, shifted a little to the left of its way so
// that the two swaps of an exchange show side by side. A null line for a swap whose ball
// the package lacks.
QLineF SwapArrowLine(const PackageLayout& layout, const SwapArrow& arrow);

struct PackagePaintOptions {
    QRectF exposed;            // what needs painting, in scene units; empty: everything
    int highlightedArrow = -1; // the selected swap, drawn over the others
    bool allNames = false;     // names on the balls at any scale (an SVG is zoomed later)
};

// Paints the package in scene units through the painter's transform. Ball names appear
// once a pitch is wide enough on the device to hold them (level of detail).
void PaintPackage(QPainter& painter, const PackageLayout& layout,
                  const PackagePaintOptions& options = {});

} // namespace pinsync
