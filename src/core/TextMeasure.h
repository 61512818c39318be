#pragma once

#include <QString>

#include <functional>

namespace pinsync {

// The pixel width of a text in some font. The core never measures by itself: the window
// passes the measure of the font the text will be drawn in.
using TextMeasure = std::function<int(const QString&)>;

} // namespace pinsync
