#pragma once
// The kit's mutexes, marked for clang's thread-safety analysis (-Wthread-safety): a field the
// mutex guards carries GUARDED_BY(mutex), a function that expects the lock held REQUIRES(mutex),
// and clang fails the build on an access it cannot prove is under the lock. libstdc++'s
// std::mutex carries no such marks, hence these wrappers; other compilers see plain mutexes.
//
//   mutable Mutex mutex_;
//   int count_ GUARDED_BY(mutex_) = 0;
//   void bumpLocked() REQUIRES(mutex_);
//   int count() const { Lock lock(mutex_); return count_; }
//
// The analysis cannot see into lambdas run under a caller's lock, nor prove a lock held by
// another object; a wait with a predicate is written as a loop around CondVar::wait.

#include <chrono>
#include <condition_variable>
#include <mutex>

#if defined(__clang__)
#define TOLVANE_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define TOLVANE_THREAD_ANNOTATION(x)
#endif

#define CAPABILITY(x) TOLVANE_THREAD_ANNOTATION(capability(x))
#define SCOPED_CAPABILITY TOLVANE_THREAD_ANNOTATION(scoped_lockable)
#define GUARDED_BY(x) TOLVANE_THREAD_ANNOTATION(guarded_by(x))
#define PT_GUARDED_BY(x) TOLVANE_THREAD_ANNOTATION(pt_guarded_by(x))
#define REQUIRES(...) TOLVANE_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define ACQUIRE(...) TOLVANE_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define RELEASE(...) TOLVANE_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
#define EXCLUDES(...) TOLVANE_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
#define NO_THREAD_SAFETY_ANALYSIS TOLVANE_THREAD_ANNOTATION(no_thread_safety_analysis)

namespace tolvane {

class CondVar;

// std::mutex or std::recursive_mutex as a capability. A recursive mutex is taken again only
// through calls the analysis does not follow (one locked operation calling another).
template <class Native>
class CAPABILITY("mutex") BasicMutex {
public:
    BasicMutex() = default;
    BasicMutex(const BasicMutex&) = delete;
    BasicMutex& operator=(const BasicMutex&) = delete;

    void lock() ACQUIRE() { native_.lock(); }
    void unlock() RELEASE() { native_.unlock(); }

private:
    friend class CondVar;
    Native native_;
};

using Mutex = BasicMutex<std::mutex>;
using RecursiveMutex = BasicMutex<std::recursive_mutex>;

// Holds the mutex from construction to destruction; unlock() and lock() let go of it and take
// it again in between.
template <class M>
class SCOPED_CAPABILITY Lock {
public:
    explicit Lock(M& mutex) ACQUIRE(mutex) : mutex_(mutex) { mutex_.lock(); }
    ~Lock() RELEASE()
    {
        if (held_) mutex_.unlock();
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    void unlock() RELEASE()
    {
        mutex_.unlock();
        held_ = false;
    }
    void lock() ACQUIRE()
    {
        mutex_.lock();
        held_ = true;
    }

private:
    M& mutex_;
    bool held_ = true;
};

// A condition variable over a Mutex the caller holds. Waits may wake spuriously: wait in a
// loop over the condition.
class CondVar {
public:
    void wait(Mutex& mutex) REQUIRES(mutex)
    {
        std::unique_lock<std::mutex> native(mutex.native_, std::adopt_lock);
        cv_.wait(native);
        native.release();
    }

    // False once the deadline passed.
    template <class Clock, class Duration>
    bool waitUntil(Mutex& mutex, const std::chrono::time_point<Clock, Duration>& deadline) REQUIRES(mutex)
    {
        std::unique_lock<std::mutex> native(mutex.native_, std::adopt_lock);
        const bool woken = cv_.wait_until(native, deadline) == std::cv_status::no_timeout;
        native.release();
        return woken;
    }

    void notifyOne() noexcept { cv_.notify_one(); }
    void notifyAll() noexcept { cv_.notify_all(); }

private:
    std::condition_variable cv_;
};

}  // namespace tolvane
