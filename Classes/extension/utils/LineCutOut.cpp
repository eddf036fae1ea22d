/*
 * Gives each end of the segment a code of the sides it lies beyond, then moves an outside end onto
 * one of those sides per pass. It stops when both ends are inside or both lie beyond a common
 * side.
 */
#include "extension/utils/LineCutOut.h"

#include <utility>

int LineCutOut::encode(const eng::Vec2& p, const eng::Vec2& min, const eng::Vec2& max)
{
    int code = Inside;
    if (p.x < min.x) code |= Left;
    if (p.x > max.x) code |= Right;
    if (p.y < min.y) code |= Bottom;
    if (p.y > max.y) code |= Top;
    return code;
}

eng::Rect LineCutOut::lineClip(const eng::Rect& rect, eng::Vec2 p1, eng::Vec2 p2)
{
    const eng::Vec2 min = rect.origin;
    const eng::Vec2 max(rect.origin.x + rect.size.width, rect.origin.y + rect.size.height);
    float k = 0;
    // Each pass puts one coordinate exactly on a boundary; a few passes always settle it.
    for (int pass = 0; pass < 16; ++pass) {
        int c1 = encode(p1, min, max);
        int c2 = encode(p2, min, max);
        if (c1 == Inside && c2 == Inside) return eng::Rect(p1.x, p1.y, p2.x - p1.x, p2.y - p1.y);
        if (c1 & c2) return eng::Rect::ZERO;
        // Only p1 is ever moved, so an outside p2 is swapped in first. With the box (0,0)-(10,10),
        // the segment (5,5)-(15,5) comes back as (10,5,-5,0).
        if (c1 == Inside) {
            std::swap(p1, p2);
            std::swap(c1, c2);
        }
        const bool slanted = p2.x != p1.x;
        if (slanted) k = (p2.y - p1.y) / (p2.x - p1.x);
        if (c1 & Left) {
            p1 = eng::Vec2(min.x, p1.y + (min.x - p1.x) * k);
        } else if (c1 & Right) {
            p1 = eng::Vec2(max.x, p1.y + (max.x - p1.x) * k);
        } else if (c1 & Bottom) {
            // A vertical segment keeps its x, having no slope to divide by. A slanted one has a
            // nonzero k here, because p2 is not below the box too.
            p1 = eng::Vec2(slanted ? p1.x + (min.y - p1.y) / k : p1.x, min.y);
        } else if (c1 & Top) {
            p1 = eng::Vec2(slanted ? p1.x + (max.y - p1.y) / k : p1.x, max.y);
        }
    }
    return eng::Rect::ZERO;
}
