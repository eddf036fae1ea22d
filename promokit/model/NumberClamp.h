#pragma once
// Server numbers that are scaled or narrowed are computed wide and clamped, so no reply can
// cause an overflow or an undefined conversion.
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

namespace tolvane {

inline float clampToFloat(double v)
{
    if (std::isnan(v)) return 0.0f;
    if (v > FLT_MAX) return FLT_MAX;
    if (v < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(v);
}

// Truncates toward zero.
inline int clampToInt(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT_MAX;
    if (v <= -2147483648.0) return INT_MIN;
    return static_cast<int>(v);
}

inline int clampToInt(std::int64_t v)
{
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

inline int minutesToSeconds(int minutes)
{
    return clampToInt(static_cast<std::int64_t>(minutes) * 60);
}

}  // namespace tolvane
