// Wraps glibc's allocator (every malloc, calloc, realloc, memalign and free of the program and
// its libraries) and keeps the bytes in use, as malloc_usable_size counts them, with their peak.
#include "heap_peak.h"

#include <stdlib.h>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

#include <errno.h>
#include <malloc.h>
#include <stdatomic.h>
#include <stdint.h>
#include <string.h>

// Hands each allocation call to glibc's own __libc_ entry points and keeps a shared atomic total
// of usable block sizes. Sizes are added after a block is obtained and subtracted before it is
// released, as they can be read only while it is live. A reset makes the current total both
// baseline and peak.
extern void* __libc_malloc(size_t size);
extern void* __libc_calloc(size_t count, size_t size);
extern void* __libc_realloc(void* ptr, size_t size);
extern void* __libc_memalign(size_t alignment, size_t size);
extern void __libc_free(void* ptr);

static _Atomic long long inUse;
static _Atomic long long peak;
static _Atomic long long atReset;
static _Thread_local int excluded;

static void grew(void* p)
{
    if (p == NULL || excluded) return;
    // The fetch returns the total before the addition, so the size is added again: 100 in use plus
    // a 24-byte block gives 124.
    long long now = atomic_fetch_add(&inUse, (long long)malloc_usable_size(p)) + (long long)malloc_usable_size(p);
    long long seen = atomic_load(&peak);
    // A failed exchange reloads seen, so the loop ends once another thread has stored an equal or
    // higher peak.
    while (now > seen && !atomic_compare_exchange_weak(&peak, &seen, now)) {}
}

static void shrank(void* p)
{
    if (p == NULL || excluded) return;
    atomic_fetch_sub(&inUse, (long long)malloc_usable_size(p));
}

void* malloc(size_t size)
{
    void* p = __libc_malloc(size);
    grew(p);
    return p;
}

void* calloc(size_t count, size_t size)
{
    void* p = __libc_calloc(count, size);
    grew(p);
    return p;
}

void* realloc(void* ptr, size_t size)
{
    // Must precede the call, which may free the old block. With size 0 a NULL result is no
    // failure, and the subtraction stands.
    shrank(ptr);
    void* p = __libc_realloc(ptr, size);
    if (p == NULL && size != 0) {
        grew(ptr);  // the old block is still there
        return NULL;
    }
    grew(p);
    return p;
}

void* memalign(size_t alignment, size_t size)
{
    void* p = __libc_memalign(alignment, size);
    grew(p);
    return p;
}

void* aligned_alloc(size_t alignment, size_t size)
{
    // memalign does the counting; a grew here would count the block twice.
    return memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size)
{
    // A power of two shares no bit with its predecessor: 16 & 15 is 0, but 24 & 23 is 16.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* p = memalign(alignment, size);
    if (p == NULL) return ENOMEM;
    *out = p;
    return 0;
}

void free(void* ptr)
{
    shrank(ptr);
    __libc_free(ptr);
}

int heap_peak_available(void)
{
    return 1;
}

void heap_peak_reset(void)
{
    long long now = atomic_load(&inUse);
    atomic_store(&atReset, now);
    atomic_store(&peak, now);
}

long long heap_peak_above_reset(void)
{
    // With 500 bytes in use at the reset and a later peak of 800, this gives 300.
    return atomic_load(&peak) - atomic_load(&atReset);
}

void heap_peak_exclude_this_thread(void)
{
    excluded = 1;
}

#else

int heap_peak_available(void)
{
    return 0;
}
void heap_peak_reset(void) {}
long long heap_peak_above_reset(void)
{
    return 0;
}
void heap_peak_exclude_this_thread(void) {}

#endif
