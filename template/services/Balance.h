#pragma once
// Saturating arithmetic of the stored balances: a sum past the ends of int stops there.
#include <climits>

namespace balance {

inline int plus(int balance, int n)
{
    const long long sum = static_cast<long long>(balance) + n;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

}  // namespace balance
