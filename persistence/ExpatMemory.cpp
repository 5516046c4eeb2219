/*
 * Gives expat its allocation callbacks. A Header in front of every block records the size asked
 * for and whether the block came from mmap or malloc, so Free and Reallocate release it the way it
 * was taken. Allocate picks by size. Reallocate keeps a mapped block mapped and moves a heap block
 * to pages once it reaches kMappedFrom.
 */
#include "persistence/ExpatMemory.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Requests of 1 MiB or more get their own mapping.
constexpr std::size_t kMappedFrom = std::size_t{1} << 20;

// Before each block; keeps the block aligned as malloc's are.
struct alignas(alignof(std::max_align_t)) Header {
    std::size_t size;  // what the block was asked for
    bool mapped;
};

Header* HeaderOf(void* block) { return static_cast<Header*>(block) - 1; }

void* Mapped(std::size_t size) {
    void* pages = ::mmap(nullptr, sizeof(Header) + size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) return nullptr;
    // The Header sits at the start of the pages, and the caller's block begins just past it.
    return new (pages) Header{size, true} + 1;
}

void* FromHeap(std::size_t size) {
    void* memory = std::malloc(sizeof(Header) + size);
    return memory ? new (memory) Header{size, false} + 1 : nullptr;
}

void* Allocate(std::size_t size) { return size >= kMappedFrom ? Mapped(size) : FromHeap(size); }

void Free(void* block) {
    if (!block) return;
    Header* header = HeaderOf(block);
    if (header->mapped)
        ::munmap(header, sizeof(Header) + header->size);
    else
        std::free(header);
}

// A failure leaves the block as it was.
void* Reallocate(void* block, std::size_t size) {
    if (!block) return Allocate(size);
    Header* header = HeaderOf(block);
    if (header->mapped) {
        // MREMAP_MAYMOVE lets the pages move when they cannot grow in place. A mapped block stays
        // mapped even when it shrinks below kMappedFrom.
        void* pages = ::mremap(header, sizeof(Header) + header->size, sizeof(Header) + size, MREMAP_MAYMOVE);
        if (pages == MAP_FAILED) return nullptr;
        return new (pages) Header{size, true} + 1;
    }
    if (size < kMappedFrom) {
        void* memory = std::realloc(header, sizeof(Header) + size);
        return memory ? new (memory) Header{size, false} + 1 : nullptr;
    }
    void* grown = Mapped(size);
    if (!grown) return nullptr;
    // The old size is always below kMappedFrom here, because heap blocks are only made smaller
    // than it, so the copy fits the new block.
    std::memcpy(grown, block, header->size);
    std::free(header);
    return grown;
}

}  // namespace

const XML_Memory_Handling_Suite& ExpatMemory() {
    static const XML_Memory_Handling_Suite suite{Allocate, Reallocate, Free};
    return suite;
}
