#pragma once
// The stored balances and their arithmetic. A balance is never negative: a stored value below
// 0 (a damaged or hand-edited settings file) reads as 0 with an error line naming the key, and
// sums stop at 0 and at the top of int.
#include <climits>
#include <set>
#include <string>

#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace balance {

inline int clamped(long long value)
{
    if (value > INT_MAX) return INT_MAX;
    if (value < 0) return 0;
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

// The balance stored under key (range-checked by the store: def when absent or not a number).
inline int read(const char* key, int def)
{
    const int stored = eng::UserDefault::getInstance()->getIntegerForKey(key, def);
    if (stored >= 0) return stored;
    static std::set<std::string> told;  // once per key and value: screens read balances often
    if (told.insert(std::string(key) + '=' + std::to_string(stored)).second) {
        eng::log("error: balance %s is stored as %d; 0 is used", key, stored);
    }
    return 0;
}

}  // namespace balance
