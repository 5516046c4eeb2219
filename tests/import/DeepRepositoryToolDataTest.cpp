// Tool data nested far deeper than a walk with a call per level survives on a small stack, as a
// repository file may nest it: imported, saved, loaded again and closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "conversion/ranorex/Ranorex.h"
#include "tests/import/SavedProjectFixture.h"
#include "tests/import/SmallStack.h"
#include "tests/support/TaskChain.h"

namespace {

class DeepRepositoryToolData : public SavedProjectTest {
protected:
    // "level" elements each inside the one before, the deepest holding the text "bottom".
    static std::string Nested() {
        // Opening tags, then the text, then the same number of closing tags, so the nesting depth
        // is kDeepHierarchyLevels.
        std::string text;
        for (int level = 0; level < kDeepHierarchyLevels; ++level) text += "<level>";
        text += "bottom";
        for (int level = 0; level < kDeepHierarchyLevels; ++level) text += "</level>";
        return text;
    }

    static int Count(const std::string& text, const std::string& part) {
        int count = 0;
        // Searching again from one past each match counts overlapping matches as well.
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }
};

TEST_F(DeepRepositoryToolData, AnImportedWindowKeepsItsToolDataThroughASaveAndALoad) {
    struct Case {
        const char* format;
        std::function<std::string()> write;
        std::function<int(const std::string&)> import;
    };
    const Case cases[] = {
        {"UFT",
         [&] {
             // A UFT window of 400 by 300 with the nested elements placed as extra data inside the
             // object.
             return WriteUft("deep.xml", "<qtpRep:Object Class=\"Window\" Name=\"Main\"><qtpRep:Properties>"
                                             "<qtpRep:Property Name=\"width\" Type=\"NUMBER\">"
                                             "<qtpRep:Value>400</qtpRep:Value></qtpRep:Property>"
                                             "<qtpRep:Property Name=\"height\" Type=\"NUMBER\">"
                                             "<qtpRep:Value>300</qtpRep:Value></qtpRep:Property>"
                                             "</qtpRep:Properties>" +
                                             Nested() + "<qtpRep:ChildObjects/></qtpRep:Object>\n");
         },
         [&](const std::string& path) { return ImportUft(path); }},
        {"Ranorex",
         [&] {
             return WriteRanorex("deep.rxrep", "<appfolder name=\"Main\" capname=\"form\" addcaps=\"form\">" +
                                                   Nested() + "</appfolder>\n");
         },
         [&](const std::string& path) { return CRanorex(0, &log).ImportRepository(path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        RunOnSmallStack([&] {
            CurrentApplication = &app;
            // Both writing and importing happen inside the small stack, so parsing the deep
            // nesting is covered as well.
            ASSERT_EQ(c.import(c.write()), 1) << GetGlobalMessageBuffer();
            ASSERT_EQ(app.GetWindowList().GetCount(), 1u);
            const CWindowKav* imported = app.GetWindowList().Snapshot()[0];
            ASSERT_NE(imported->GetToolData(), nullptr);
            const CXMLElement* bottom = imported->GetToolData()->FindNamedValue("level", "bottom");
            ASSERT_NE(bottom, nullptr);
            // The deepest element holds only text, so the whole depth was kept.
            EXPECT_TRUE(bottom->GetChildren().empty());

            const std::string saved = ScratchFolder::Read(Save(app, "first.xml"));
            // Each level is saved once, and the text appears only at the bottom.
            EXPECT_EQ(Count(saved, "<XML_ELEMENT Name=\"level\""), kDeepHierarchyLevels);
            EXPECT_EQ(Count(saved, "Value=\"bottom\""), 1);
            {
                CApplicationKav loaded;
                ASSERT_EQ(Load((folder.Path() / "first.xml").string(), loaded), 1) << GetGlobalMessageBuffer();
                const CWindowKav* again = loaded.GetWindowList().FindByID(imported->GetInternalID());
                ASSERT_NE(again, nullptr);
                EXPECT_TRUE(again->IsEqual(imported));
                // A second save of the loaded project gives the same text, so loading loses
                // nothing.
                EXPECT_EQ(ScratchFolder::Read(Save(loaded, "second.xml")), saved);
            }
            // Pointed back at the fixture's application before its windows are deleted, so the
            // next format starts with an empty list and again finds one window.
            CurrentApplication = &app;
            app.GetWindowList().DeleteAll();
        });
    }
}

}  // namespace
