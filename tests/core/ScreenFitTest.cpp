/*
 * Checks where FitToScreen puts a wanted window rectangle for a given list of screens. The screens
 * are plain values with a whole area and an available one, so no real display takes part. A table
 * holds the placement cases, and a second test swaps the two monitors to try the index of the
 * primary.
 */
#include "core/ScreenFit.h"

#include <gtest/gtest.h>

#include <string>

namespace pinsync {
namespace {

// Gives position and size as text, so that a failed comparison prints both places in a form like
// 1320,100 600x400.
std::string Text(const QRect& rect)
{
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " "
           + std::to_string(rect.width()) + "x" + std::to_string(rect.height());
}

// An 800 x 600 screen with its whole area free.
const ScreenArea kSmall{QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)};
// A 1920 x 1080 screen with a task bar of 40 pixels at its foot.
const ScreenArea kWide{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)};
// Two monitors side by side: the primary 1280 x 1024 on the left, a 1024 x 768 one to its
// right whose top is 100 pixels lower, with a 30-pixel bar at its top.
const std::vector<ScreenArea> kSideBySide = {
    {QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1024)},
    {QRect(1280, 100, 1024, 768), QRect(1280, 130, 1024, 738)}};

// The row names no primary, so a place whose centre is on no screen goes to the first of its
// screens.
struct Case {
    const char* what;
    QRect wanted;
    std::vector<ScreenArea> screens;
    QRect fitted;
};

// The centre of the wanted place picks the screen. Each direction is then settled on its own: the
// place moves just far enough to lie in the available area, and shrinks only where it is larger
// than that area.
TEST(ScreenFit, APlaceIsMovedThenShrunkOntoTheScreenOfItsCentre)
{
    // A place at x = 1500, 600 wide, would end at 2100, so it moves to 1920 - 600 = 1320. One at x
    // = 1200 has its centre at 1500, on the second monitor, and so moves right to that monitor's
    // edge at 1280.
    const std::vector<Case> cases = {
        {"the first-start place on a large screen stands",
         QRect(200, 200, 800, 600),
         {kWide},
         QRect(200, 200, 800, 600)},
        {"the first-start place on an 800 x 600 screen moves to its corner",
         QRect(200, 200, 800, 600),
         {kSmall},
         QRect(0, 0, 800, 600)},
        {"off to the right: moved left just enough",
         QRect(1500, 100, 600, 400),
         {kWide},
         QRect(1320, 100, 600, 400)},
        {"off the foot: moved up to the task bar",
         QRect(100, 800, 600, 400),
         {kWide},
         QRect(100, 640, 600, 400)},
        {"above and left of the screen: moved down and right",
         QRect(-50, -20, 600, 400),
         {kWide},
         QRect(0, 0, 600, 400)},
        {"wider than the screen: moved to its left side and shrunk",
         QRect(300, 50, 900, 520),
         {kSmall},
         QRect(0, 50, 800, 520)},
        {"larger both ways", QRect(100, 100, 900, 700), {kSmall}, QRect(0, 0, 800, 600)},
        {"a place saved on a monitor since removed comes onto the primary",
         QRect(2500, 300, 800, 600),
         {kWide},
         QRect(1120, 300, 800, 600)},
        {"far up and left of every screen",
         QRect(-5000, -4000, 800, 600),
         {kWide},
         QRect(0, 0, 800, 600)},
        {"on the second monitor, wholly inside: stands", QRect(1400, 200, 600, 400), kSideBySide,
         QRect(1400, 200, 600, 400)},
        {"centre on the second monitor, reaching into the first: kept on the second",
         QRect(1200, 200, 600, 400), kSideBySide, QRect(1280, 200, 600, 400)},
        {"centre on the second monitor, under its bar: moved below the bar",
         QRect(1500, 110, 600, 400), kSideBySide, QRect(1500, 130, 600, 400)},
        {"centre on the first monitor, reaching into the second: kept on the first",
         QRect(900, 500, 600, 400), kSideBySide, QRect(680, 500, 600, 400)},
        {"taller than the second monitor: its available height", QRect(1400, 200, 500, 900),
         kSideBySide, QRect(1400, 130, 500, 738)},
        {"centre below the second monitor, where no screen is: onto the primary",
         QRect(1400, 800, 600, 400), kSideBySide, QRect(680, 624, 600, 400)},
        {"a window on a screen whose corner is not the origin",
         QRect(2000, 700, 500, 300),
         {{QRect(1600, 400, 1024, 768), QRect(1600, 400, 1024, 768)}},
         QRect(2000, 700, 500, 300)},
        {"no screen at all: the place stands",
         QRect(-3000, 0, 800, 600),
         {},
         QRect(-3000, 0, 800, 600)},
        {"only a screen with nothing available: the place stands",
         QRect(-3000, 0, 800, 600),
         {{QRect(0, 0, 800, 600), QRect()}},
         QRect(-3000, 0, 800, 600)},
        {"the farthest place the options give",
         QRect(32767, -32767, 800, 600),
         {kWide},
         QRect(1120, 0, 800, 600)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Text(FitToScreen(c.wanted, c.screens)), Text(c.fitted));
    }
}

// The primary screen need not be the first one the system lists.
TEST(ScreenFit, APlaceOnNoScreenGoesToThePrimaryWhereverItIsListed)
{
    const std::vector<ScreenArea> screens = {kSideBySide[1], kSideBySide[0]};
    // The centre, near 5300,500, is on neither monitor. Index 1 is the left one here, so x becomes
    // 1280 - 600 = 680, and y = 300 already fits.
    EXPECT_EQ(Text(FitToScreen(QRect(5000, 300, 600, 400), screens, 1)),
              Text(QRect(680, 300, 600, 400)));
    // Index 0 is the right-hand monitor, which ends at 1280 + 1024 = 2304, so x becomes 2304 - 600
    // = 1704.
    EXPECT_EQ(Text(FitToScreen(QRect(5000, 300, 600, 400), screens, 0)),
              Text(QRect(1704, 300, 600, 400)));
}

} // namespace
} // namespace pinsync
