#pragma once

#include <QRect>

#include <vector>

namespace pinsync {

// One screen as the window system reports it: its whole area, and the part windows may
// take (without task bars and docks).
struct ScreenArea {
    QRect whole;
    QRect available;
};

// The place a window of the rectangle wanted takes so that it lies wholly on one screen:
// the screen whose whole area holds wanted's centre, else screens[primary] (a place saved
// on a monitor since removed). A place that would put any part outside that screen's
// available area is moved inside, then shrunk where it is larger than the area; a place
// the area holds stands unchanged. Without a usable screen the wanted place stands.
QRect FitToScreen(const QRect& wanted, const std::vector<ScreenArea>& screens,
                  std::size_t primary = 0);

} // namespace pinsync
