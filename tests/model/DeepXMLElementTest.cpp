// Tool-data elements nested far deeper than a walk with a call per level survives on a small
// stack, as a window's tool data read from a file may nest: searched, removed, copied, compared
// and freed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/XMLElement.h"
#include "tests/import/SmallStack.h"
#include "tests/support/TaskChain.h"
#include "tests/support/WindowBuilder.h"

namespace {

// "level" elements each inside the one before, the deepest holding a "qtpRep:PropertyRef"
// "text" with the attribute name=text.
struct DeepElements {
    // top owns every level through the chain of child lists, so a DeepElements destroyed inside
    // RunOnSmallStack frees the whole depth on that small stack too.
    std::unique_ptr<CXMLElement> top = std::make_unique<CXMLElement>("level");
    CXMLElement* deepest = top.get();

    // The loop adds levels - 1 children below top, so there are levels "level" elements and the
    // match sits one below them; with levels = 3, top plus two added makes three, and the match is
    // the fourth element down.
    explicit DeepElements(int levels = kDeepHierarchyLevels) {
        for (int level = 1; level < levels; ++level)
            deepest = deepest->GetChildren().Add(new CXMLElement("level"));
        deepest->GetChildren().Add(MakeElement("qtpRep:PropertyRef", "text", {{"name", "text"}}));
    }
    // Null once a removal has taken the deepest level's only child, which is how the removal test
    // sees that the match is gone.
    CXMLElement* Match() const { return deepest->GetChildren().empty() ? nullptr : deepest->GetChildren()[0]; }
};

}  // namespace

TEST(DeepXMLElement, SearchesReachTheDeepestElement) {
    RunOnSmallStack([] {
        DeepElements elements;
        // Names, values and attribute names are given here in another case than they were stored,
        // and each search is still expected to reach the match.
        EXPECT_EQ(elements.top->FindByName("QTPREP:PROPERTYREF"), elements.Match());
        EXPECT_EQ(elements.top->FindNamedValue("qtpRep:PropertyRef", "TEXT"), elements.Match());
        EXPECT_EQ(elements.top->FindByAttribute("qtpRep:PropertyRef", "NAME", "text"), elements.Match());
        // A name found nowhere can only give nullptr after every level has been searched, so this
        // search crosses the whole depth too.
        EXPECT_EQ(elements.top->FindByName("absent"), nullptr);
    });
}

TEST(DeepXMLElement, RemovalsReachTheDeepestElement) {
    using Remove = std::function<bool(CXMLElement&)>;
    const std::pair<const char*, Remove> removals[] = {
        {"by name", [](CXMLElement& top) { return top.RemoveByName("qtpRep:PropertyRef"); }},
        {"by name and value", [](CXMLElement& top) { return top.RemoveByNameAndValue("qtpRep:PropertyRef", "TEXT"); }},
        {"by attribute",
         [](CXMLElement& top) { return top.RemoveByAttribute("qtpRep:PropertyRef", "name", "TEXT"); }},
    };
    // Each kind gets a fresh DeepElements inside its own small-stack run, so one removal's success
    // cannot hide another's.
    for (const auto& [kind, remove] : removals) {
        SCOPED_TRACE(kind);
        RunOnSmallStack([&] {
            DeepElements elements;
            // The first call takes the only match and reports true; the second finds nothing left
            // and reports false.
            EXPECT_TRUE(remove(*elements.top));
            EXPECT_FALSE(remove(*elements.top));
            EXPECT_EQ(elements.Match(), nullptr);
        });
    }
}

TEST(DeepXMLElement, ACopyEqualsTheOriginalUntilItsDeepestElementChanges) {
    using Change = std::function<void(CXMLElement&)>;
    const std::pair<const char*, Change> changes[] = {
        {"name", [](CXMLElement& e) { e.SetName("qtpRep:propertyref"); }},
        {"value", [](CXMLElement& e) { e.SetValue("TEXT"); }},
        {"attribute value", [](CXMLElement& e) { e.SetAttributeValue("name", "TEXT"); }},
        {"one more attribute", [](CXMLElement& e) { e.GetAttributes().Add(new CXMLAttribute("name", "text")); }},
        {"one more child", [](CXMLElement& e) { e.GetChildren().Add(new CXMLElement("level")); }},
    };
    for (const auto& [kind, change] : changes) {
        SCOPED_TRACE(kind);
        RunOnSmallStack([&] {
            const DeepElements elements;
            std::unique_ptr<CXMLElement> copy(elements.top->Clone());
            EXPECT_TRUE(elements.top->IsEqual(copy.get()));
            CXMLElement* copied = copy->FindByName("qtpRep:PropertyRef");
            ASSERT_NE(copied, nullptr);
            // The copy's match is an object of its own, so changing it must leave the original's
            // value as it was.
            EXPECT_NE(copied, elements.Match());
            EXPECT_EQ(copied->GetValue(), "text");
            EXPECT_EQ(copied->GetAttributeValue("name"), "text");
            change(*copied);
            EXPECT_FALSE(elements.top->IsEqual(copy.get()));
            EXPECT_FALSE(copy->IsEqual(elements.top.get()));
            EXPECT_EQ(elements.Match()->GetValue(), "text");
        });
    }
    // A comparison takes little stack per level: deeper still.
    RunOnSmallStack([] {
        // Ten times the usual depth, for the comparison alone.
        const DeepElements elements(10 * kDeepHierarchyLevels);
        std::unique_ptr<CXMLElement> copy(elements.top->Clone());
        EXPECT_TRUE(copy->IsEqual(elements.top.get()));
        elements.Match()->SetValue("TEXT");
        EXPECT_FALSE(copy->IsEqual(elements.top.get()));
    });
}

TEST(DeepXMLElement, SearchesTakeTheFirstMatchInDocumentOrder) {
    // The match deep inside the first child comes before the shallow one in the second.
    std::unique_ptr<CXMLElement> root(MakeElement(
        "root", "", {},
        {MakeElement("a", "", {}, {MakeElement("b", "", {}, {MakeElement("x", "deep", {{"k", "v"}})})}),
         MakeElement("x", "shallow", {{"k", "v"}})}));
    // The search goes into the first child's whole subtree before the second child, so the deeper
    // "x" comes first.
    EXPECT_EQ(root->FindByName("x")->GetValue(), "deep");
    // The value must match as well, which skips the deep "x" and leaves the shallow one.
    EXPECT_EQ(root->FindNamedValue("X", "SHALLOW"), root->GetChildren()[1]);
    EXPECT_EQ(root->FindByAttribute("x", "k", "v")->GetValue(), "deep");
    // The element searched from is itself checked first.
    EXPECT_EQ(root->FindByName("ROOT"), root.get());
}
