#pragma once

namespace tolvane {

// The kit's service access point: one instance per class, built on first use (the static guard
// makes a first use from two threads build it once) and destroyed at process exit. Services that
// detached threads may still reach while the process exits (scheduler, worker, HTTP client) do
// not use this template: they are allocated once and never destroyed.
template <typename T>
class Singleton {
public:
    static T* getInstance()
    {
        static T instance;
        return &instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};

}  // namespace tolvane
