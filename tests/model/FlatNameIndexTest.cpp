// The flat name index against a std::map through runs of additions and erasures, with hashes
// that spread and hashes that collide, so that searches cross runs, wrap around the table and
// meet holes that erasure closed.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "model/FlatNameIndex.h"

namespace {

struct SameHash {
    std::size_t operator()(std::string_view) const { return 7; }
};
// Eight homes only: long runs that wrap around the end of the table.
struct FewHomes {
    std::size_t operator()(std::string_view key) const { return 0xFFFFFFF8u + key.size() % 8; }
};

template <class Hash>
void CheckAgainstMap(unsigned seed, int keys, int operations) {
    FlatNameIndex<int, Hash> index;
    std::map<std::string, typename FlatNameIndex<int, Hash>::Node*> model;
    std::mt19937 random(seed);
    for (int i = 0; i < operations; ++i) {
        const std::string key = "k" + std::to_string(random() % keys);
        const auto known = model.find(key);
        if (random() % 3 == 0 && known != model.end()) {
            index.Erase(*known->second);
            model.erase(known);
        } else {
            auto& node = index.FindOrAdd(std::string(key), int{i});
            if (known != model.end()) {
                EXPECT_EQ(&node, known->second) << key;  // found, not made again, and never moved
            } else {
                EXPECT_EQ(node.value, i) << key;
                model.emplace(key, &node);
            }
        }
        if (i % 16 == 0 || i + 1 == operations) {
            ASSERT_EQ(index.Size(), model.size());
            for (int k = 0; k < keys; ++k) {
                const std::string probe = "k" + std::to_string(k);
                const auto expected = model.find(probe);
                EXPECT_EQ(index.Find(probe), expected == model.end() ? nullptr : expected->second) << probe;
            }
        }
    }
    for (auto& [key, node] : model) {
        EXPECT_EQ(node->key, key);
        index.Erase(*node);
    }
    EXPECT_EQ(index.Size(), 0u);
    EXPECT_EQ(index.Find("k0"), nullptr);
}

TEST(FlatNameIndex, FindsExactlyWhatAMapHoldsThroughAdditionsAndErasures) {
    CheckAgainstMap<std::hash<std::string_view>>(1, 300, 3000);  // grows through several sizes
    CheckAgainstMap<SameHash>(2, 40, 800);
    CheckAgainstMap<FewHomes>(3, 60, 1500);
}

TEST(FlatNameIndex, ErasedNodesAreTakenAgainAndClearEmptiesTheIndex) {
    FlatNameIndex<int, SameHash> index;
    auto& first = index.FindOrAdd("a", 1);
    index.FindOrAdd("b", 2);
    index.Erase(first);
    EXPECT_EQ(index.Find("a"), nullptr);
    EXPECT_EQ(index.Find("b")->value, 2);  // behind the erased one in the same run
    auto& again = index.FindOrAdd("A", 3);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.key, "A");
    EXPECT_EQ(again.value, 3);
    index.Clear();
    EXPECT_EQ(index.Size(), 0u);
    EXPECT_EQ(index.Find("b"), nullptr);
    EXPECT_EQ(index.FindOrAdd("b", 4).value, 4);
}

// Keys are held in place up to 15 bytes and on the heap beyond: every length around that edge, a
// key that moves between the two forms when its node is taken again, and bytes of any value.
TEST(FlatNameIndex, KeysOfEveryLengthKeepTheirBytes) {
    FlatNameIndex<int> index;
    std::vector<std::string> keys;
    for (std::size_t length = 0; length <= 40; ++length) {
        std::string key(length, 'x');
        for (std::size_t i = 0; i < length; ++i) key[i] = static_cast<char>(length * 7 + i * 31);
        keys.push_back(key);
        index.FindOrAdd(key, static_cast<int>(length));
    }
    const auto expectAll = [&](int round) {
        ASSERT_EQ(index.Size(), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            auto* node = index.Find(keys[i]);
            ASSERT_NE(node, nullptr) << round << " " << i;
            EXPECT_EQ(std::string_view(node->key), keys[i]) << round << " " << i;
        }
    };
    expectAll(0);
    // Each erased node is taken again by a key of another form: short for long and long for short.
    for (int round = 1; round <= 2; ++round) {
        for (std::size_t i = 0; i < keys.size(); i += 2) {
            index.Erase(*index.Find(keys[i]));
            const std::string number = std::to_string(i);
            keys[i] = keys[i].size() > 15 ? "s" + number : "long " + number + std::string(20, '\0');
            index.FindOrAdd(keys[i], int{round});
        }
        expectAll(round);
    }
}

}  // namespace
