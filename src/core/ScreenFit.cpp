#include "core/ScreenFit.h"

#include <algorithm>

namespace pinsync {

namespace {

// The wanted start, moved just enough that length fits between the area's ends; an area
// shorter than length gets it at its start.
int FitSpan(int start, int length, int areaStart, int areaLength)
{
    const qint64 last = qint64(areaStart) + areaLength - length;
    return static_cast<int>(
        std::clamp<qint64>(start, areaStart, std::max<qint64>(last, areaStart)));
}

bool HoldsPoint(const QRect& area, qint64 x, qint64 y)
{
    return x >= area.left() && x <= area.right() && y >= area.top() && y <= area.bottom();
}

} // namespace

QRect FitToScreen(const QRect& wanted, const std::vector<ScreenArea>& screens, std::size_t primary)
{
    // Taken in 64 bits: a damaged place near the ends of the integer range stays exact.
    const qint64 centreX = qint64(wanted.left()) + wanted.width() / 2;
    const qint64 centreY = qint64(wanted.top()) + wanted.height() / 2;
    const ScreenArea* screen = nullptr;
    for (const ScreenArea& candidate : screens) {
        if (candidate.available.isValid() && HoldsPoint(candidate.whole, centreX, centreY)) {
            screen = &candidate;
            break;
        }
    }
    if (screen == nullptr && primary < screens.size() && screens[primary].available.isValid())
        screen = &screens[primary];
    if (screen == nullptr)
        return wanted;
    const QRect& area = screen->available;
    const int width = std::min(wanted.width(), area.width());
    const int height = std::min(wanted.height(), area.height());
    return QRect(FitSpan(wanted.left(), width, area.left(), area.width()),
                 FitSpan(wanted.top(), height, area.top(), area.height()), width, height);
}

} // namespace pinsync
