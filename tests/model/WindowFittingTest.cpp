// Fitting many windows at once must leave every rectangle as fitting them one by one in list
// order leaves it: random forests, lists that hold whole trees or only the lower part of one
// (whose ancestors above were never fitted), rectangles that stick out or not.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "tests/support/WindowBuilder.h"

namespace {

// Two copies of one random forest; the list names the same windows in both, parents first.
struct Forests {
    std::vector<std::unique_ptr<CWindowKav>> one, other;
    std::vector<CWindowKav*> listOne, listOther;

    Forests(unsigned seed, int windows, bool lowerPartOnly) {
        std::mt19937 random(seed);
        auto draw = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
        for (int i = 0; i < windows; ++i) {
            const int left = draw(-5, 30), top = draw(-5, 30);
            const WindowRect rect{left, top, left + draw(0, 60), top + draw(0, 60)};
            // Mostly deep chains, now and then a new top or a sibling further up.
            const int parent = i == 0 || draw(0, 9) == 0 ? -1 : draw(0, 3) == 0 ? draw(0, i - 1) : i - 1;
            for (auto* forest : {&one, &other}) {
                forest->push_back(MakeWindow("W" + std::to_string(i), kWndChild));
                forest->back()->SetRect(rect);
                if (parent >= 0) (*forest)[static_cast<size_t>(parent)]->AddChild(forest->back().get());
            }
            // Windows created in order come after their parents; the lower part leaves the first
            // third out, with every rectangle above it unfitted.
            if (!lowerPartOnly || i >= windows / 3) {
                listOne.push_back(one.back().get());
                listOther.push_back(other.back().get());
            }
        }
    }
};

TEST(WindowFitting, FittingAllAtOnceEndsAsFittingOneByOne) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        for (bool lowerPartOnly : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << (lowerPartOnly ? ", lower part" : ""));
            Forests forests(seed, 60, lowerPartOnly);
            for (CWindowKav* window : forests.listOne) CWindowList::FitParents(window);
            CWindowList::FitParentsOfAll(forests.listOther);
            for (size_t i = 0; i < forests.one.size(); ++i)
                EXPECT_EQ(forests.one[i]->GetRect(), forests.other[i]->GetRect()) << "W" << i;
        }
    }
}

TEST(WindowFitting, AChainGrowsFromTheBottomUp) {
    std::vector<std::unique_ptr<CWindowKav>> chain;
    std::vector<CWindowKav*> list;
    for (int i = 0; i < 4; ++i) {
        chain.push_back(MakeWindow("W" + std::to_string(i), kWndChild));
        chain.back()->SetRect({5, 5, 105, 105});
        if (i > 0) chain[static_cast<size_t>(i - 1)]->AddChild(chain.back().get());
        list.push_back(chain.back().get());
    }
    CWindowList::FitParentsOfAll(list);
    EXPECT_EQ(chain[3]->GetRect(), (WindowRect{5, 5, 105, 105}));
    EXPECT_EQ(chain[2]->GetRect(), (WindowRect{5, 5, 110, 110}));
    EXPECT_EQ(chain[1]->GetRect(), (WindowRect{5, 5, 115, 115}));
    EXPECT_EQ(chain[0]->GetRect(), (WindowRect{5, 5, 120, 120}));
}

}  // namespace
