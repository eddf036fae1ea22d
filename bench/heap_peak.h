#pragma once
// Heap accounting for the reply benchmark: the program's malloc family is wrapped so that the
// bytes in use, and their peak since the last reset, can be read. Threads that call
// heap_peak_exclude_this_thread (the local server's) are not counted. Without the wrapper (a
// sanitizer build) every figure is 0.
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

int heap_peak_available(void);
void heap_peak_reset(void);
// Bytes of the peak since the last reset above what was in use at that reset.
long long heap_peak_above_reset(void);
void heap_peak_exclude_this_thread(void);

#ifdef __cplusplus
}
#endif
