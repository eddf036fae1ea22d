#pragma once
// Clips a line segment to a rectangle (Cohen-Sutherland).

#include "engine/Types.h"

class LineCutOut {
public:
    enum Region { Inside = 0, Left = 1, Right = 2, Bottom = 4, Top = 8 };

    // The region code of a point against the box [min, max].
    static int encode(const eng::Vec2& p, const eng::Vec2& min, const eng::Vec2& max);
    // The part of the segment p1-p2 inside the rectangle as (x1, y1, x2 - x1, y2 - y1);
    // the zero rectangle when the segment misses it. The points may come back swapped.
    static eng::Rect lineClip(const eng::Rect& rect, eng::Vec2 p1, eng::Vec2 p2);
};
