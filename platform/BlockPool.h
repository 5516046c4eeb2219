#pragma once
// Blocks of one size for objects that a generation makes and frees by the ten thousand. The
// heap's search of its bins slows as a big heap's freed chunks scatter; a pool takes blocks
// from chunks of many blocks and keeps freed ones on a list of its own, so each costs the same
// however many there are. The chunks go back to the heap once every block is free again.
//
// Under AddressSanitizer the classes give each object a heap block of its own (PooledByDefault),
// so that a leaked or overrun object is still caught; a pool made there poisons its free blocks,
// so that an object used after its delete is caught too.
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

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
        const std::lock_guard lock(mutex_);
        ++live_;
        if (FreeBlock* block = freeBlocks_) {
            UnpoisonBlock(block, kBlockSize);
            freeBlocks_ = block->next;
            return block;
        }
        if (unused_ == 0) {
            try {
                chunks_.reserve(chunks_.size() + 1);
                chunks_.push_back(static_cast<std::byte*>(::operator new(kChunkSize)));
            } catch (...) {
                --live_;
                throw;
            }
            unused_ = kBlocksPerChunk;
        }
        return chunks_.back() + (kBlocksPerChunk - unused_--) * kBlockSize;
    }

    void Free(void* block) {
        if (!block) return;
        if (!pooled_) {
            ::operator delete(block);
            return;
        }
        const std::lock_guard lock(mutex_);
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

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    void ReleaseChunks() {
        for (std::byte* chunk : chunks_) {
            UnpoisonBlock(chunk, kChunkSize);
            ::operator delete(chunk);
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
