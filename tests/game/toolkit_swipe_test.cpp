// Swipe directions from a finger's travel: the 2.5 mm dead zone, the four quarter sectors
// and the diagonals between them.
#include <gtest/gtest.h>

#include "extension/utils/QVSwipeDirection.h"

namespace {

TEST(SwipeDirectionTest, FlagsBySector)
{
    struct Case { const char* name; float dx, dy; bool swiped; int flags; };
    const Case cases[] = {
        {"2 mm up is too short", 0, 12.6f, false, 0},
        {"2.4 mm right is too short", 15.7f, 0, false, 0},
        {"2.6 mm right counts", 16.4f, 0, true, qv::SwipeRight},
        {"straight up", 0, 100, true, qv::SwipeUp},
        {"straight down", 0, -100, true, qv::SwipeDown},
        {"straight left", -100, 0, true, qv::SwipeLeft},
        {"straight right", 100, 0, true, qv::SwipeRight},
        {"just right of the up-right diagonal", 100, 99, true, qv::SwipeRight},
        {"just above the up-right diagonal", 99, 100, true, qv::SwipeUp},
        {"up-right diagonal", 100, 100, true, 0},
        {"up-left diagonal", -100, 100, true, 0},
        {"down-left diagonal", -100, -100, true, 0},
        {"down-right diagonal", 30, -30, true, 0},
        {"mostly left, a little down", -100, -20, true, qv::SwipeLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qv::SwipeResult r = qv::swipeDirection(eng::Vec2(c.dx, c.dy), 1, 1, 160);
        EXPECT_EQ(r.swiped, c.swiped);
        EXPECT_EQ(r.flags, c.flags);
    }
}

TEST(SwipeDirectionTest, LengthIsMeasuredInInchesOfTheScreen)
{
    // 20 points: 0.125 in at 160 dpi, 0.0625 in at 320 dpi, and back to 0.125 in with a
    // view scale of 2.
    EXPECT_TRUE(qv::swipeDirection(eng::Vec2(20, 0), 1, 1, 160).swiped);
    EXPECT_FALSE(qv::swipeDirection(eng::Vec2(20, 0), 1, 1, 320).swiped);
    EXPECT_TRUE(qv::swipeDirection(eng::Vec2(20, 0), 2, 2, 320).swiped);
    // A squeezed view: 30 points up count as 15 pixels (under 2.5 mm at 160 dpi).
    EXPECT_FALSE(qv::swipeDirection(eng::Vec2(0, 30), 1, 0.5f, 160).swiped);
    // The scales also tilt the angle: 100 right and 60 up with y doubled is up.
    EXPECT_EQ(qv::swipeDirection(eng::Vec2(100, 60), 1, 2, 160).flags, qv::SwipeUp);
}

TEST(SwipeDirectionTest, UnknownDensityDoesNotDivideByZero)
{
    for (int dpi : {0, -40}) {
        SCOPED_TRACE(dpi);
        qv::SwipeResult r = qv::swipeDirection(eng::Vec2(0, 100), 1, 1, dpi);
        EXPECT_TRUE(r.swiped);
        EXPECT_EQ(r.flags, qv::SwipeUp);
        EXPECT_FALSE(qv::swipeDirection(eng::Vec2(0, 12), 1, 1, dpi).swiped);  // as at 160 dpi
    }
}

}  // namespace
