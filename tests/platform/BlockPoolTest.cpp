#include "platform/BlockPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kObjectSize = 40;
using Pool = BlockPool<kObjectSize>;

// Each live block holds its own number in every byte, so a block handed out twice, or a free
// list written over a live block, shows as a changed byte.
void Fill(void* block, unsigned char mark) { std::memset(block, mark, kObjectSize); }
bool Holds(const void* block, unsigned char mark) {
    const auto* bytes = static_cast<const unsigned char*>(block);
    for (std::size_t i = 0; i < kObjectSize; ++i)
        if (bytes[i] != mark) return false;
    return true;
}

// Random holds and drops over several chunks, pooled and not: every live block keeps its bytes
// and its alignment, and the pool counts what is live.
TEST(BlockPoolTest, LiveBlocksKeepTheirBytesThroughHoldsAndDrops) {
    for (const bool pooled : {true, false}) {
        SCOPED_TRACE(pooled ? "pooled" : "unpooled");
        Pool pool(pooled);
        std::mt19937 random(7);
        std::map<void*, unsigned char> live;
        const std::size_t most = 3 * Pool::kBlocksPerChunk;
        for (int round = 0; round < 6000; ++round) {
            const bool hold = live.empty() || (live.size() < most && random() % 3 != 0);
            if (hold) {
                void* block = pool.Allocate();
                ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
                ASSERT_FALSE(live.contains(block));
                const auto mark = static_cast<unsigned char>(round);
                Fill(block, mark);
                live[block] = mark;
            } else {
                auto drop = std::next(live.begin(), static_cast<std::ptrdiff_t>(random() % live.size()));
                pool.Free(drop->first);
                live.erase(drop);
            }
            if (round % 500 == 0) {
                for (const auto& [block, mark] : live) ASSERT_TRUE(Holds(block, mark));
            }
        }
        for (const auto& [block, mark] : live) EXPECT_TRUE(Holds(block, mark));
        EXPECT_EQ(pool.LiveBlocks(), pooled ? live.size() : 0u);
        if (pooled) {
            EXPECT_LE(pool.Chunks(), 3u);
        }
        for (const auto& [block, mark] : live) pool.Free(block);
    }
}

// A freed block is handed out again before a new chunk is taken; once every block is free, the
// chunks go back, and the pool starts afresh.
TEST(BlockPoolTest, ReusesFreedBlocksAndReturnsChunksWhenEmpty) {
    Pool pool(true);
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < Pool::kBlocksPerChunk + 1; ++i) blocks.push_back(pool.Allocate());
    EXPECT_EQ(pool.Chunks(), 2u);
    void* freed = blocks[3];
    pool.Free(freed);
    blocks[3] = pool.Allocate();
    EXPECT_EQ(blocks[3], freed);
    EXPECT_EQ(pool.Chunks(), 2u);

    for (void* block : blocks) pool.Free(block);
    EXPECT_EQ(pool.Chunks(), 0u);
    EXPECT_EQ(pool.LiveBlocks(), 0u);
    void* again = pool.Allocate();
    Fill(again, 1);
    EXPECT_EQ(pool.Chunks(), 1u);
    pool.Free(again);
    pool.Free(nullptr);
    EXPECT_EQ(pool.Chunks(), 0u);
}

// A pool grown past its small chunks into huge ones: every block stays apart from every other
// and keeps its bytes, and the huge chunks are taken again by the next pool that grows.
TEST(BlockPoolTest, BlocksOfHugeChunksKeepTheirBytes) {
    const std::size_t count = 32 * Pool::kBlocksPerChunk + 3 * (kHugeChunkSize / Pool::kBlockSize) + 5;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        Pool pool(true);
        std::vector<void*> blocks;
        for (std::size_t i = 0; i < count; ++i) {
            blocks.push_back(pool.Allocate());
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(blocks.back()) % alignof(std::max_align_t), 0u);
            Fill(blocks.back(), static_cast<unsigned char>(i * 7 + pass));
        }
        EXPECT_EQ(pool.Chunks(), 32u + 4u);
        std::vector<void*> sorted = blocks;
        std::sort(sorted.begin(), sorted.end(), std::less<>());
        for (std::size_t i = 1; i < count; ++i)
            ASSERT_GE(static_cast<std::size_t>(static_cast<char*>(sorted[i]) - static_cast<char*>(sorted[i - 1])),
                      Pool::kBlockSize);
        for (std::size_t i = 0; i < count; ++i) ASSERT_TRUE(Holds(blocks[i], static_cast<unsigned char>(i * 7 + pass)));
        // Freed blocks of a huge chunk are handed out again like any other.
        for (std::size_t i = count - 1000; i < count; ++i) pool.Free(blocks[i]);
        for (std::size_t i = count - 1000; i < count; ++i) Fill(blocks[i] = pool.Allocate(), 0xEE);
        EXPECT_EQ(pool.Chunks(), 32u + 4u);
        for (std::size_t i = 0; i < count - 1000; ++i) ASSERT_TRUE(Holds(blocks[i], static_cast<unsigned char>(i * 7 + pass)));
        for (void* block : blocks) pool.Free(block);
        EXPECT_EQ(pool.Chunks(), 0u);
    }
}

#if defined(__SANITIZE_ADDRESS__)
// An object used after its delete is still caught: its block lies poisoned on the free list.
TEST(BlockPoolTest, FreedBlocksArePoisoned) {
    Pool pool(true);
    void* kept = pool.Allocate();
    void* freed = pool.Allocate();
    pool.Free(freed);
    EXPECT_TRUE(__asan_address_is_poisoned(freed));
    EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(freed) + kObjectSize - 1));
    EXPECT_FALSE(__asan_address_is_poisoned(kept));
    EXPECT_EQ(pool.Allocate(), freed);
    EXPECT_FALSE(__asan_address_is_poisoned(freed));
    pool.Free(freed);
    pool.Free(kept);
}
#endif

struct Pooled : PooledObject<Pooled> {
    virtual ~Pooled() = default;
    int value = 0;
};
struct Larger : Pooled {
    char more[100] = {};
};

// Objects of the class and of a larger subclass, made and deleted through the base, each by
// its own size.
TEST(BlockPoolTest, PooledClassesAndLargerSubclasses) {
    std::vector<std::unique_ptr<Pooled>> objects;
    for (int i = 0; i < 300; ++i) {
        objects.push_back(i % 3 ? std::make_unique<Pooled>() : std::make_unique<Larger>());
        objects.back()->value = i;
    }
    for (int i = 0; i < 300; ++i) EXPECT_EQ(objects[static_cast<std::size_t>(i)]->value, i);
    objects.clear();
    auto again = std::make_unique<Larger>();
    again->more[99] = 1;
    EXPECT_EQ(again->more[99], 1);
}

}  // namespace
