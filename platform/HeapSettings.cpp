/*
 * Sets glibc malloc to keep freed memory: trim only above 512 MiB, mmap from 32 MiB, pad each heap
 * growth by 16 MiB.
 */
#include "platform/HeapSettings.h"

#include <malloc.h>

void KeepFreedMemory() {
    constexpr int kTrimThreshold = 512 << 20;
    constexpr int kMmapThreshold = 32 << 20;  // the largest glibc accepts
    constexpr int kTopPad = 16 << 20;
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    mallopt(M_TOP_PAD, kTopPad);
}
