/*
 * Gives fuzz targets a check that, unlike assert, stays active when NDEBUG is defined.
 */
#pragma once
// A failed check aborts, which libFuzzer reports as a crash.
#include <cstdio>
#include <cstdlib>

// The do/while (0) makes the macro a single statement, so it also works in an unbraced if with an
// else.
#define FUZZ_CHECK(cond)                                                                   \
    do {                                                                                   \
        if (!(cond)) {                                                                     \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (0)
