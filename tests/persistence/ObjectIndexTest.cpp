// The index of objects by their own identifier that linking looks references up in.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "persistence/ObjectIndex.h"

namespace {

struct Named {
    std::string id;
    const std::string& GetId() const { return id; }
};

// Entered without room made first and far beyond the room Reset made, so that the index grows
// from nothing and again while full; the first object of an identifier stays, and an object
// without identifier is never found.
TEST(ObjectIndexTest, KeepsTheFirstObjectOfEachIdentifierWhileItGrows) {
    for (const std::size_t room : {std::size_t{0}, std::size_t{3}, std::size_t{5000}}) {
        std::deque<Named> objects;
        ObjectIndex<Named, &Named::GetId> index;
        if (room > 0) index.Reset(room);
        EXPECT_EQ(index.Find("w0"), nullptr);
        for (int i = 0; i < 5000; ++i) EXPECT_TRUE(index.AddFirst(&objects.emplace_back(Named{"w" + std::to_string(i)})));
        EXPECT_FALSE(index.AddFirst(&objects.emplace_back(Named{""})));
        for (int i = 0; i < 5000; i += 7) EXPECT_FALSE(index.AddFirst(&objects.emplace_back(Named{"w" + std::to_string(i)})));
        for (int i = 0; i < 5000; ++i) EXPECT_EQ(index.Find("w" + std::to_string(i)), &objects[i]) << i;
        EXPECT_EQ(index.Find(""), nullptr);
        EXPECT_EQ(index.Find("w5000"), nullptr);
        EXPECT_EQ(index.Find("w1 "), nullptr);
        EXPECT_EQ(index.Find("W1"), nullptr);

        index.Reset(1);
        EXPECT_EQ(index.Find("w1"), nullptr);
        EXPECT_TRUE(index.AddFirst(&objects[1]));
        EXPECT_EQ(index.Find("w1"), &objects[1]);
    }
}

}  // namespace
