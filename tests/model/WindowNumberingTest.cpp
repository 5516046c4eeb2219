// Unique window names numbered on within a naming pass: every name, and the cursor after it,
// must be those of a search from 1 at that moment, whatever the table went through in between.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ProjectBuilder.h"

namespace {

struct Step {
    std::string what;  // name, add, addlib, remove, delete, rename, retype, newmain
    std::string name;
    std::string other = {};  // the name MakeUniqueName must give, or a rename's new name
};

class WindowNumbering : public ProjectTest {
protected:
    CWindowList& table = app.GetWindowList();

    // The names as a search from 1 finds them, and where it leaves the cursor.
    std::string SearchFromOne(const std::string& base) {
        std::string candidate = base;
        for (int n = 1; table.FindByName(candidate, app.GetMainFile()); ++n) candidate = base + std::to_string(n);
        return candidate;
    }

    void Run(const std::vector<Step>& steps) {
        std::vector<std::unique_ptr<CWindowKav>> removed;
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what + " " + step.name);
            if (step.what == "name") {
                table.GetFirst();
                const std::string expected = SearchFromOne(step.name);
                const WindowListCursor expectedCursor = table.GetCursor();
                table.GetFirst();
                EXPECT_EQ(table.MakeUniqueName(step.name), expected);
                EXPECT_EQ(expected, step.other);
                EXPECT_EQ(table.GetCursor().bucket, expectedCursor.bucket);
                EXPECT_TRUE(table.GetCursor().position == expectedCursor.position);
            } else if (step.what == "add" || step.what == "addlib") {
                project.AddWindow(step.name, nullptr, kWndMain, step.what == "add" ? app.GetMainFile() : project.Lib());
            } else if (step.what == "remove") {
                removed.emplace_back(table.FindByName(step.name, nullptr));
                ASSERT_TRUE(table.Remove(removed.back().get()));
            } else if (step.what == "delete") {
                ASSERT_TRUE(table.DeleteWindow(step.name, project.Main()));
            } else if (step.what == "rename") {
                ASSERT_TRUE(table.RenameWindow(table.FindByName(step.name, nullptr), step.other));
            } else if (step.what == "retype") {
                ASSERT_NE(table.ChangeType(table.FindByName(step.name, nullptr), kWndDialogBox), nullptr);
            } else if (step.what == "newmain") {
                app.GetFiles().InsertAt(0, new CFileKav("New", "New.xml", "/p/New.xml"));
            }
        }
    }
};

const std::vector<Step> kSteps = {
    {"name", "Button", "Button"},
    {"add", "Button"},
    {"add", "button1"},
    {"add", "BUTTON2"},
    {"name", "Button", "Button3"},
    {"name", "Button", "Button3"},  // a name handed out but not taken stays free
    {"add", "Button3"},
    {"name", "bUTTON", "bUTTON4"},  // the numbers go on whatever the case of the base
    {"remove", "Button1"},
    {"name", "Button", "Button1"},  // a gap is filled first
    {"add", "Button1"},
    {"addlib", "Button4"},  // only the main file's names count
    {"name", "Button", "Button4"},
    {"add", "Button4"},
    {"rename", "Button2", "Renamed"},
    {"name", "Button", "Button2"},
    {"rename", "Renamed", "Button2"},
    {"retype", "Button3"},  // the new object keeps the name
    {"name", "Button", "Button5"},
    {"delete", "Button3"},
    {"name", "Button", "Button3"},
    {"add", "Button3"},
    // Bases that end in digits: Button1 numbers as Button11, Button12, ...
    {"add", "Button12"},
    {"name", "Button1", "Button11"},
    {"add", "Button11"},
    {"name", "Button1", "Button13"},
    {"add", "Button13"},
    {"name", "Button", "Button5"},
    {"add", "Button5"},
    {"add", "Button6"},
    {"add", "Button7"},
    {"add", "Button8"},
    {"add", "Button9"},
    {"add", "Button10"},
    {"name", "Button", "Button14"},
    {"remove", "Button12"},  // frees a number of Button and of Button1 alike
    {"name", "Button1", "Button12"},
    {"name", "Button", "Button12"},
    {"add", "Button01"},  // no number of Button; number 1 of Button0
    {"add", "Button0"},
    {"name", "Button0", "Button02"},
    {"remove", "Button01"},
    {"name", "Button0", "Button01"},
    {"name", "Button", "Button12"},
    {"newmain", ""},  // the old main file's names no longer count
    {"name", "Button", "Button"},
    {"add", "Button"},
    {"name", "Button", "Button1"},
};

TEST_F(WindowNumbering, ANamingPassGivesTheNamesOfASearchFromOne) {
    const CWindowList::NamingPass pass(table);
    Run(kSteps);
}

TEST_F(WindowNumbering, WithoutAPassEachNameIsSearchedFromOne) { Run(kSteps); }

TEST_F(WindowNumbering, AnInnerPassLeavesTheOuterOnesNumbers) {
    const CWindowList::NamingPass outer(table);
    Run({{"add", "Edit"}, {"add", "Edit1"}, {"name", "Edit", "Edit2"}});
    {
        const CWindowList::NamingPass inner(table);
        Run({{"add", "Edit2"}, {"name", "Edit", "Edit3"}});
    }
    Run({{"remove", "Edit1"}, {"name", "Edit", "Edit1"}});
}

}  // namespace
