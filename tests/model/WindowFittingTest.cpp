// Fitting many windows at once must leave every rectangle as fitting them one by one in list
// order leaves it: random forests, lists that hold whole trees or only the lower part of one
// (whose ancestors above were never fitted), rectangles that stick out or not.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "model/FileKav.h"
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

// A parent may lie in another file than the child that grows it, a library's window above a
// control of the main file: each file whose window grew is marked, so that Undo takes it back
// and Save writes it; a file whose window already held the child is left alone.
TEST(WindowFitting, EachParentThatGrowsMarksItsFile) {
    CFileKav top("Top"), middle("Middle"), bottom("Bottom");
    const auto a = MakeWindow("A", kWndDialogBox), b = MakeWindow("B", kWndGroupBox), c = MakeWindow("C", kWndPushButton);
    a->SetRect({0, 0, 500, 500});
    b->SetRect({10, 10, 110, 110});
    c->SetRect({50, 50, 150, 150});
    a->AddChild(b.get());
    b->AddChild(c.get());
    a->SetFile(&top);
    b->SetFile(&middle);
    c->SetFile(&bottom);
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "all at once" : "one by one");
        for (CFileKav* file : {&top, &middle, &bottom}) file->ClearChangeMark();
        b->SetRect({10, 10, 110, 110});
        if (all)
            CWindowList::FitParentsOfAll({b.get(), c.get()});
        else
            CWindowList::FitParents(c.get());
        EXPECT_EQ(b->GetRect(), (WindowRect{10, 10, 160, 160}));
        EXPECT_TRUE(middle.IsMarkedChanged());
        EXPECT_FALSE(top.IsMarkedChanged());
        EXPECT_FALSE(bottom.IsMarkedChanged());
    }
}

}  // namespace
