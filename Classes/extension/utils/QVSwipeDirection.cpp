#include "extension/utils/QVSwipeDirection.h"

#include <cmath>

#include "engine/render/Screen.h"

namespace qv {

SwipeResult swipeDirection(const eng::Vec2& delta, float viewScaleX, float viewScaleY, int dpi)
{
    SwipeResult r;
    const double density = dpi > 0 ? dpi : eng::Screen::kDefaultDPI;
    const double dx = static_cast<double>(delta.x) * viewScaleX / density;
    const double dy = static_cast<double>(delta.y) * viewScaleY / density;
    if (std::sqrt(dx * dx + dy * dy) < kMinimumSwipeInches) return r;
    r.swiped = true;
    // In double with the exact pi, so a swipe along a diagonal lands on 45 degrees exactly.
    r.angle = std::atan2(dy, dx) * 180.0 / M_PI;
    const double a = r.angle;
    if (a > -45 && a < 45)
        r.flags = SwipeRight;
    else if (a < -135 || a > 135)
        r.flags = SwipeLeft;
    else if (a > 45 && a < 135)
        r.flags = SwipeUp;
    else if (a > -135 && a < -45)
        r.flags = SwipeDown;
    return r;
}

}  // namespace qv
