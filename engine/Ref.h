// Reference counting and the autorelease pool.
#pragma once
#include <cstring>
#include <new>
#include <vector>

namespace eng {

// A reference-counted object. Made with a count of 1; release() deletes it at 0.
// autorelease() hands one reference to the current pool, which the frame loop drains
// at the end of every step.
class Ref {
public:
    virtual ~Ref();
    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return refCount_; }

protected:
    Ref();

private:
    unsigned refCount_ = 1;
};

class AutoreleasePool {
public:
    static AutoreleasePool& current();
    void addObject(Ref* object);
    // Releases every pooled reference once (in the order they were added).
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    bool clearing_ = false;
};

// Two-phase creation: allocate without throwing, zero-fill, construct, init(args...).
// A failed init deletes the object and gives nullptr; success gives it autoreleased.
template <class T, class... Args>
T* createObject(Args&&... args)
{
    void* mem = ::operator new(sizeof(T), std::nothrow);
    if (!mem) return nullptr;
    std::memset(mem, 0, sizeof(T));
    T* p = new (mem) T();
    if (p->init(static_cast<Args&&>(args)...)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

template <class T>
inline void safeRelease(T*& p)
{
    if (p) {
        p->release();
        p = nullptr;
    }
}

}  // namespace eng

// Declares `static T* create()` with the two-phase rule (needs a `bool init()`).
#define ENG_CREATE_FUNC(T)               \
    static T* create()                   \
    {                                    \
        return ::eng::createObject<T>(); \
    }
