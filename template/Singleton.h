#pragma once

namespace qv {

// The service access point of the template and the game above it: one function-local static
// instance per class, built on the first call (the static guard makes that happen once) and
// destroyed at process exit. A class either derives from Singleton<T> or is simply reached
// through it.
template <class T>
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

}  // namespace qv
