#pragma once

#include "core/TextMeasure.h"

#include <QString>

namespace pinsync {

// Pin type codes: which symbol a pin block draws. Every value outside 0 to 2 draws nothing.
inline constexpr int kInputPin = 0;
inline constexpr int kOutputPin = 1;
inline constexpr int kBidirPin = 2;
inline constexpr int kNoPin = 3;

// The BDF text of one pin symbol (input, output or bidirectional) with its corner at (x, y),
// followed by a connector wire labelled with the same name when withConnector is set. Every
// line ends with CR LF; any other type gives the empty text. The name is written as it is.
// measure gives the name's width in the preview font: the input symbol and every connector
// stretch by half of it (a missing measure or a negative width counts as 0). Coordinates are
// 32-bit and wrap around rather than overflow.
QString BuildPinBlock(const QString& name, int type, int x, int y, bool withConnector,
                      const TextMeasure& measure);

} // namespace pinsync
