#pragma once
// Saturating arithmetic of the stored balances: a sum past the ends of int stops there.
#include <climits>

namespace balance {

inline int clamped(long long value)
{
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

inline int plus(int balance, int n)
{
    return clamped(static_cast<long long>(balance) + n);
}

inline int minus(int balance, int n)
{
    return clamped(static_cast<long long>(balance) - n);
}

}  // namespace balance
