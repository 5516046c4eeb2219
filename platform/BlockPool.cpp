#include "platform/BlockPool.h"

#include <sys/mman.h>

#include <cstdint>

namespace {

struct SpareHugeChunks {
    std::mutex mutex;
    std::vector<void*> chunks;
    std::size_t mapped = 0;
};

SpareHugeChunks& Spares() {
    static auto* spares = new SpareHugeChunks;  // never destroyed: pools outlive static objects
    return *spares;
}

}  // namespace

void* TakeHugeChunk() {
    SpareHugeChunks& spares = Spares();
    const std::lock_guard lock(spares.mutex);
    if (!spares.chunks.empty()) {
        void* chunk = spares.chunks.back();
        spares.chunks.pop_back();
        return chunk;
    }
    // Room to keep every chunk mapped, so that a return cannot fail.
    spares.chunks.reserve(spares.mapped + 1);
    // The kernel aligns a mapping to a small page only: twice the size is mapped, and what lies
    // outside the aligned chunk is unmapped again.
    constexpr std::uintptr_t kSize = kHugeChunkSize;
    void* mapped = ::mmap(nullptr, 2 * kSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t chunk = (start + kSize - 1) & ~(kSize - 1);
    if (chunk > start) ::munmap(mapped, chunk - start);
    if (start + 2 * kSize > chunk + kSize)
        ::munmap(reinterpret_cast<void*>(chunk + kSize), start + 2 * kSize - (chunk + kSize));
    ::madvise(reinterpret_cast<void*>(chunk), kSize, MADV_HUGEPAGE);
    ++spares.mapped;
    return reinterpret_cast<void*>(chunk);
}

void ReturnHugeChunk(void* chunk) {
    SpareHugeChunks& spares = Spares();
    const std::lock_guard lock(spares.mutex);
    spares.chunks.push_back(chunk);
}
