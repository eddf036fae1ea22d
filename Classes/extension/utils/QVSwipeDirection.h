#pragma once
// Which way a swipe went, from its length on the screen in inches: the flags of the swipe
// tool (1 left, 2 right, 4 up, 8 down).

#include "engine/Types.h"

namespace qv {

enum SwipeDirectionFlag { SwipeLeft = 1, SwipeRight = 2, SwipeUp = 4, SwipeDown = 8 };

// Swipes shorter than this (2.5 mm) are no swipe.
constexpr double kMinimumSwipeInches = 0.098425195;

struct SwipeResult {
    bool swiped = false;  // long enough to count
    int flags = 0;        // 0 for a swipe exactly along a diagonal
    double angle = 0;     // degrees, counter-clockwise from the right
};

// `delta` is the end location less the began location in points; the view's scales turn
// points into pixels and the screen's dots per inch turn pixels into inches. A DPI of 0 or
// less (unknown) counts as the default density.
SwipeResult swipeDirection(const eng::Vec2& delta, float viewScaleX, float viewScaleY, int dpi);

}  // namespace qv
