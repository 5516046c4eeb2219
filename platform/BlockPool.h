#pragma once
// Blocks of one size for objects that a generation makes and frees by the ten thousand. The
// heap's search of its bins slows as a big heap's freed chunks scatter; a pool takes blocks
// from chunks of many blocks and keeps freed ones on a list of its own, so each costs the same
// however many there are. The chunks go back once every block is free again.
//
// A pool that has grown past a huge page of small chunks takes chunks of a huge page each: a
// large generation's objects would otherwise cross a small page every few objects, and each
// crossing costs a translation miss and stops the processor's prefetching. Huge chunks are kept
// for the next pool that grows, as the program keeps freed heap memory.
//
// Under AddressSanitizer the classes give each object a heap block of its own (PooledByDefault),
// so that a leaked or overrun object is still caught; a pool made there poisons its free blocks,
// so that an object used after its delete is caught too.
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

#include <sys/single_threaded.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPooledByDefault = false;
inline void PoisonBlock(void* block, std::size_t size) { ASAN_POISON_MEMORY_REGION(block, size); }
inline void UnpoisonBlock(void* block, std::size_t size) { ASAN_UNPOISON_MEMORY_REGION(block, size); }
#else
inline constexpr bool kPooledByDefault = true;
inline void PoisonBlock(void*, std::size_t) {}
inline void UnpoisonBlock(void*, std::size_t) {}
#endif

inline constexpr std::size_t kHugeChunkSize = std::size_t{2} << 20;
// A chunk of kHugeChunkSize bytes aligned to its size, marked for a huge page; throws
// std::bad_alloc. A returned chunk is handed out again.
void* TakeHugeChunk();
void ReturnHugeChunk(void* chunk);

// Locks the pool's mutex only while another thread may run: the C library clears its
// single-thread flag for good before a second thread starts.
class PoolLock {
public:
    explicit PoolLock(std::mutex& mutex) : mutex_(mutex), locked_(!__libc_single_threaded) {
        if (locked_) mutex_.lock();
    }
    ~PoolLock() {
        if (locked_) mutex_.unlock();
    }
    PoolLock(const PoolLock&) = delete;
    PoolLock& operator=(const PoolLock&) = delete;

private:
    std::mutex& mutex_;
    const bool locked_;
};

template <std::size_t ObjectSize>
class BlockPool {
public:
    // Unpooled, every block is the heap's own.
    explicit BlockPool(bool pooled = kPooledByDefault) : pooled_(pooled) {}
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool() { ReleaseChunks(); }

    void* Allocate() {
        if (!pooled_) return ::operator new(kBlockSize);
        const PoolLock lock(mutex_);
        ++live_;
        if (FreeBlock* block = freeBlocks_) {
            UnpoisonBlock(block, kBlockSize);
            freeBlocks_ = block->next;
            return block;
        }
        if (unused_ == 0) {
            try {
                chunks_.reserve(chunks_.size() + 1);
                const bool huge = IsHuge(chunks_.size());
                chunks_.push_back(static_cast<std::byte*>(huge ? TakeHugeChunk() : ::operator new(kChunkSize)));
            } catch (...) {
                --live_;
                throw;
            }
            unused_ = BlocksIn(chunks_.size() - 1);
        }
        return chunks_.back() + (BlocksIn(chunks_.size() - 1) - unused_--) * kBlockSize;
    }

    void Free(void* block) {
        if (!block) return;
        if (!pooled_) {
            ::operator delete(block);
            return;
        }
        const PoolLock lock(mutex_);
        if (--live_ == 0) {
            ReleaseChunks();
            return;
        }
        freeBlocks_ = ::new (block) FreeBlock{freeBlocks_};
        PoisonBlock(block, kBlockSize);
    }

    // Blocks handed out and not yet freed, and chunks held; both 0 when unpooled.
    std::size_t LiveBlocks() const {
        const std::lock_guard lock(mutex_);
        return live_;
    }
    std::size_t Chunks() const {
        const std::lock_guard lock(mutex_);
        return chunks_.size();
    }

    static constexpr std::size_t kBlockSize =
        (ObjectSize + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
    // About 64 KiB a chunk: few enough chunks, and little held beyond the blocks in use.
    static constexpr std::size_t kBlocksPerChunk = kBlockSize >= 65536 ? 1 : 65536 / kBlockSize;
    static constexpr std::size_t kChunkSize = kBlocksPerChunk * kBlockSize;
    // Small chunks taken before the huge ones: together about a huge page.
    static constexpr std::size_t kSmallChunks = 32;
    static constexpr std::size_t kBlocksPerHugeChunk = kHugeChunkSize / kBlockSize;

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    static bool IsHuge(std::size_t chunk) { return chunk >= kSmallChunks && kBlocksPerHugeChunk > kBlocksPerChunk; }
    static std::size_t BlocksIn(std::size_t chunk) { return IsHuge(chunk) ? kBlocksPerHugeChunk : kBlocksPerChunk; }

    void ReleaseChunks() {
        for (std::size_t chunk = 0; chunk < chunks_.size(); ++chunk) {
            UnpoisonBlock(chunks_[chunk], BlocksIn(chunk) * kBlockSize);
            if (IsHuge(chunk)) ReturnHugeChunk(chunks_[chunk]);
            else ::operator delete(chunks_[chunk]);
        }
        chunks_.clear();
        freeBlocks_ = nullptr;
        unused_ = 0;
        live_ = 0;
    }

    const bool pooled_;
    mutable std::mutex mutex_;
    std::vector<std::byte*> chunks_;
    FreeBlock* freeBlocks_ = nullptr;
    std::size_t unused_ = 0;  // blocks never handed out at the end of the last chunk
    std::size_t live_ = 0;
};

// A base that makes a class's objects come from a pool of their own; objects of a larger
// subclass come from the heap.
template <class Object>
class PooledObject {
public:
    static void* operator new(std::size_t size) {
        return size == sizeof(Object) ? Pool().Allocate() : ::operator new(size);
    }
    static void operator delete(void* object, std::size_t size) {
        if (size == sizeof(Object)) Pool().Free(object);
        else ::operator delete(object);
    }

private:
    // Never destroyed: objects still alive at exit go back to it.
    // Its type is known only once the class is complete.
    static auto& Pool() {
        static auto* pool = new BlockPool<sizeof(Object)>;
        return *pool;
    }
};
