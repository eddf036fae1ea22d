#pragma once

#include <mutex>
#include <utility>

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
        std::lock_guard<std::mutex> lock(mutex_);
        return value_;
    }

    void set(T value)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        value_ = std::move(value);
    }

    // Replaces the value only when it differs; true when it did.
    bool setIfChanged(const T& value)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (value_ == value) return false;
        value_ = value;
        return true;
    }

private:
    mutable std::mutex mutex_;
    T value_{};
};

}  // namespace tolvane
