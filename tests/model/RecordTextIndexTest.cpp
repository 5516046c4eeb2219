#include "model/RecordTextIndex.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <random>

namespace {

// Whether the index finds the number under its hash.
bool Finds(const RecordTextIndex& index, RecordTextIndex::Number number, std::uint32_t hash) {
    return index.Find(hash, [number](RecordTextIndex::Number candidate) { return candidate == number; }) == number;
}

}  // namespace

// Numbers held and let go at random against a plain map: hashes drawn from a few values make
// long runs of one start, and starts near the table's end make runs that wrap to its front, where
// closing a gap after an erase goes wrong first; room reserved now and then moves them all.
TEST(RecordTextIndexTest, FindsEveryNumberHeldAfterAnyOrderOfInsertsAndErases) {
    struct Case {
        const char* name;
        std::uint32_t (*hashOf)(std::mt19937&);
    };
    const Case cases[] = {
        {"all one hash", [](std::mt19937&) { return std::uint32_t{7}; }},
        {"a few hashes at the end", [](std::mt19937& random) { return static_cast<std::uint32_t>(0xfffffffc + random() % 4); }},
        {"a few hashes spread", [](std::mt19937& random) { return static_cast<std::uint32_t>(random() % 5 * 0x01000001u); }},
        {"any hash", [](std::mt19937& random) { return static_cast<std::uint32_t>(random()); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::mt19937 random(2024);
        RecordTextIndex index;
        std::map<RecordTextIndex::Number, std::uint32_t> held;
        RecordTextIndex::Number next = 0;
        for (int step = 0; step < 1200; ++step) {
            if (held.empty() || random() % 3) {
                const std::uint32_t hash = test.hashOf(random);
                index.Insert(next, hash);
                held[next++] = hash;
            } else {
                auto gone = held.lower_bound(static_cast<RecordTextIndex::Number>(random() % next));
                if (gone == held.end()) gone = held.begin();
                index.Erase(gone->first, gone->second);
                EXPECT_FALSE(Finds(index, gone->first, gone->second));
                held.erase(gone);
            }
            // Room made ahead moves every slot at once, in the middle of the runs.
            if (step % 300 == 150) index.Reserve(held.size() + static_cast<std::size_t>(step));
            if (step % 97 == 0) {
                for (const auto& [number, hash] : held) ASSERT_TRUE(Finds(index, number, hash)) << number;
            }
        }
        EXPECT_EQ(index.size(), held.size());
        for (const auto& [number, hash] : held) EXPECT_TRUE(Finds(index, number, hash)) << number;
        for (const auto& [number, hash] : held) index.Erase(number, hash);
        EXPECT_EQ(index.size(), 0u);
        EXPECT_EQ(index.Find(7, [](RecordTextIndex::Number) { return true; }), RecordTextIndex::kNone);
    }
}
