#pragma once

#include <utility>

#include "promokit/core/runtime/Mutex.h"

namespace tolvane {

// A value that threads read and write whole: each get copies it under its lock, each set
// replaces it under the same lock. For what the kit's loop, Java's threads and the game share
// one field at a time (a presenter's item, its callbacks).
template <class T>
class Guarded {
public:
    Guarded() = default;
    explicit Guarded(T value) : value_(std::move(value)) {}
    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;

    T get() const
    {
        Lock lock(mutex_);
        return value_;
    }

    void set(T value)
    {
        Lock lock(mutex_);
        value_ = std::move(value);
    }

    // Replaces the value only when it differs; true when it did.
    bool setIfChanged(const T& value)
    {
        Lock lock(mutex_);
        if (value_ == value) return false;
        value_ = value;
        return true;
    }

private:
    mutable Mutex mutex_;
    T value_ GUARDED_BY(mutex_){};
};

}  // namespace tolvane
