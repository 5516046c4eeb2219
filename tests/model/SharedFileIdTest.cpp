/*
 * Tests SharedFileId, a holder of a file id text. Each holder must read back the text it was last
 * set to while other holders change, are destroyed or take over freed storage. The same holds when
 * it was copied from a holder that is gone, and when hundreds of holders are dropped in any order.
 */
#include "model/SharedFileId.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Setting a holder to itself keeps its text, whether empty or not.
TEST(SharedFileId, EachHolderKeepsItsOwnTextWhileOthersChange) {
    SharedFileId a, b, c;
    EXPECT_EQ(a.Get(), "");
    a.Set("f1");
    b.Set("f1");
    c.Set("f2");
    a.Set("f2");
    EXPECT_EQ(a.Get(), "f2");
    EXPECT_EQ(b.Get(), "f1");
    EXPECT_EQ(c.Get(), "f2");
    a.Set("");
    EXPECT_EQ(a.Get(), "");
    EXPECT_EQ(c.Get(), "f2");
    a.Set(a);
    c.Set(c);
    EXPECT_EQ(a.Get(), "");
    EXPECT_EQ(c.Get(), "f2");
}

TEST(SharedFileId, ATextWhoseLastHolderWentIsStoredAfresh) {
    // A freed place taken by another text must not answer for the text it held before, whether
    // that text was the last one set or not.
    auto first = std::make_unique<SharedFileId>();
    first->Set("gone");
    first.reset();
    SharedFileId other, again;
    other.Set("new");
    again.Set("gone");
    EXPECT_EQ(other.Get(), "new");
    EXPECT_EQ(again.Get(), "gone");

    SharedFileId x, y;
    x.Set("p");
    y.Set("q");
    x.Set("r");  // "p" freed while "q" was set last
    y.Set("p");
    EXPECT_EQ(x.Get(), "r");
    EXPECT_EQ(y.Get(), "p");
}

// The copy is set over an empty text, over another text, as empty over a text, and over the same
// text. Each must keep the source's text after the source goes, and a later holder setting that
// text must read it back.
TEST(SharedFileId, ACopiedIdOutlivesItsSource) {
    struct Case {
        const char* text;
        const char* before;  // what the copy held before
    };
    for (const Case& c : {Case{"f7", ""}, Case{"f7", "f8"}, Case{"", "f8"}, Case{"f7", "f7"}}) {
        auto source = std::make_unique<SharedFileId>();
        source->Set(c.text);
        SharedFileId copy;
        copy.Set(c.before);
        copy.Set(*source);
        source.reset();
        EXPECT_EQ(copy.Get(), c.text) << c.text << " over " << c.before;
        SharedFileId later;
        later.Set(c.text);
        EXPECT_EQ(later.Get(), c.text);
    }
}

// 300 holders share seven texts; every third is dropped and 50 new texts are stored, yet each
// remaining holder still reads its own.
TEST(SharedFileId, ManyHoldersOfManyTextsDroppedInAnyOrder) {
    std::vector<std::unique_ptr<SharedFileId>> ids;
    for (int i = 0; i < 300; ++i) {
        ids.push_back(std::make_unique<SharedFileId>());
        ids.back()->Set("file" + std::to_string(i % 7));
    }
    for (std::size_t i = 0; i < ids.size(); i += 3) ids[i].reset();
    for (int i = 0; i < 50; ++i) {
        SharedFileId fresh;
        fresh.Set("other" + std::to_string(i));
        EXPECT_EQ(fresh.Get(), "other" + std::to_string(i));
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i]) {
            EXPECT_EQ(ids[i]->Get(), "file" + std::to_string(i % 7)) << i;
        }
    }
}
