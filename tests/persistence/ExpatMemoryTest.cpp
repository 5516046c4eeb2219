#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "persistence/ExpatMemory.h"

namespace {

// Fills the block with a pattern that tells its bytes apart; checks the first count bytes.
void Fill(void* block, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(block);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + i / 251);
}

bool Holds(const void* block, std::size_t count) {
    const auto* bytes = static_cast<const unsigned char*>(block);
    for (std::size_t i = 0; i < count; ++i)
        if (bytes[i] != static_cast<unsigned char>(i * 7 + i / 251)) return false;
    return true;
}

}  // namespace

// A block keeps its bytes through every change of size, between the heap and pages of its own
// and back, and is aligned as malloc's are.
TEST(ExpatMemory, ABlockKeepsItsBytesThroughEveryChangeOfSize) {
    const XML_Memory_Handling_Suite& memory = ExpatMemory();
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    const std::size_t steps[][2] = {
        {16, 1000},           {1000, kMiB - 1},  {kMiB - 1, kMiB},      {kMiB, 3 * kMiB},
        {3 * kMiB, 17},       {100, 5 * kMiB},   {5 * kMiB, 2 * kMiB},  {4096, 4096},
    };
    for (const auto& [from, to] : steps) {
        void* block = memory.malloc_fcn(from);
        ASSERT_NE(block, nullptr) << from;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u) << from;
        Fill(block, from);
        void* changed = memory.realloc_fcn(block, to);
        ASSERT_NE(changed, nullptr) << from << " to " << to;
        EXPECT_TRUE(Holds(changed, std::min(from, to))) << from << " to " << to;
        Fill(changed, to);
        memory.free_fcn(changed);
    }
    memory.free_fcn(nullptr);
    void* fresh = memory.realloc_fcn(nullptr, 2 * kMiB);
    ASSERT_NE(fresh, nullptr);
    Fill(fresh, 2 * kMiB);
    memory.free_fcn(fresh);
}
