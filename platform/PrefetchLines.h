#pragma once
// Asking for memory some reads ahead lets it arrive while the reader works on what it has; it
// changes nothing the reader computes.
#include <cstddef>

// The cache lines of [start, start + bytes), to be read. Locality 3 keeps them in every cache
// level; 2 keeps them out of the first, for a reader with much in flight that would crowd it.
// Inlined by force: a call would cost more than the few prefetches it makes.
template <int Locality = 3>
[[gnu::always_inline]] inline void PrefetchLines(const void* start, std::size_t bytes) {
    constexpr std::size_t kCacheLine = 64;
    const char* at = static_cast<const char*>(start);
    for (std::size_t offset = 0; offset < bytes; offset += kCacheLine) __builtin_prefetch(at + offset, 0, Locality);
}
