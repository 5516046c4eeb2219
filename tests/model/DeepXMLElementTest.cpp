// Tool-data elements nested far deeper than a search or removal with a call per level survives
// on a small stack, as a window's tool data read from a file may nest.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/XMLElement.h"
#include "tests/import/SmallStack.h"
#include "tests/support/TaskChain.h"
#include "tests/support/WindowBuilder.h"

namespace {

// "level" elements each inside the one before, the deepest holding a "qtpRep:PropertyRef"
// "text" with the attribute name=text. Built and freed outside the small stack.
struct DeepElements {
    std::unique_ptr<CXMLElement> top = std::make_unique<CXMLElement>("level");
    CXMLElement* deepest = top.get();

    DeepElements() {
        for (int level = 1; level < kDeepHierarchyLevels; ++level)
            deepest = deepest->GetChildren().Add(new CXMLElement("level"));
        deepest->GetChildren().Add(MakeElement("qtpRep:PropertyRef", "text", {{"name", "text"}}));
    }
    CXMLElement* Match() const { return deepest->GetChildren().empty() ? nullptr : deepest->GetChildren()[0]; }
};

}  // namespace

TEST(DeepXMLElement, SearchesReachTheDeepestElement) {
    DeepElements elements;
    RunOnSmallStack([&] {
        EXPECT_EQ(elements.top->FindByName("QTPREP:PROPERTYREF"), elements.Match());
        EXPECT_EQ(elements.top->FindNamedValue("qtpRep:PropertyRef", "TEXT"), elements.Match());
        EXPECT_EQ(elements.top->FindByAttribute("qtpRep:PropertyRef", "NAME", "text"), elements.Match());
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
    for (const auto& [kind, remove] : removals) {
        SCOPED_TRACE(kind);
        DeepElements elements;
        bool removed = false;
        bool removedAgain = true;
        RunOnSmallStack([&] {
            removed = remove(*elements.top);
            removedAgain = remove(*elements.top);
        });
        EXPECT_TRUE(removed);
        EXPECT_FALSE(removedAgain);
        EXPECT_EQ(elements.Match(), nullptr);
    }
}

TEST(DeepXMLElement, SearchesTakeTheFirstMatchInDocumentOrder) {
    // The match deep inside the first child comes before the shallow one in the second.
    std::unique_ptr<CXMLElement> root(MakeElement(
        "root", "", {},
        {MakeElement("a", "", {}, {MakeElement("b", "", {}, {MakeElement("x", "deep", {{"k", "v"}})})}),
         MakeElement("x", "shallow", {{"k", "v"}})}));
    EXPECT_EQ(root->FindByName("x")->GetValue(), "deep");
    EXPECT_EQ(root->FindNamedValue("X", "SHALLOW"), root->GetChildren()[1]);
    EXPECT_EQ(root->FindByAttribute("x", "k", "v")->GetValue(), "deep");
    EXPECT_EQ(root->FindByName("ROOT"), root.get());
}
