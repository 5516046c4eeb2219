// Lookups by name go through a side index of the buckets; they must find what a walk through
// the name's bucket finds, and leave the cursor where that walk would, whatever the table went
// through.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "platform/TextUtil.h"
#include "tests/support/ProjectBuilder.h"

namespace {

class WindowNameIndex : public ProjectTest {
protected:
    CWindowList& table = app.GetWindowList();

    // Every lookup, of every name in any case and of every file, against the walk order: the
    // first window of that name and file in walk order, and behind it the cursor.
    void ExpectLookupsMatchTheWalk(const std::vector<std::string>& names) {
        const std::vector<CWindowKav*> walk = table.Snapshot();
        for (const std::string& name : names) {
            for (const CFileKav* file : std::vector<const CFileKav*>{nullptr, project.Main(), project.Lib()}) {
                const auto expected = std::find_if(walk.begin(), walk.end(), [&](const CWindowKav* w) {
                    return (!file || w->GetFile() == file) && EqualsNoCase(w->GetName(), name);
                });
                table.GetFirst();
                CWindowKav* found = table.FindByName(name, file);
                if (expected == walk.end()) {
                    EXPECT_EQ(found, nullptr) << name;
                    EXPECT_EQ(table.GetNext(), walk.size() > 1 ? walk[1] : nullptr) << name;  // cursor untouched
                    continue;
                }
                EXPECT_EQ(found, *expected) << name;
                EXPECT_EQ(table.GetNext(), expected + 1 == walk.end() ? nullptr : *(expected + 1)) << name;
            }
        }
    }
};

TEST_F(WindowNameIndex, FindsWhatTheBucketWalkFindsThroughEveryChange) {
    // "ab" and "ba" share a bucket; so do names that differ only in case.
    std::vector<std::string> names = {"ab", "ba", "Main", "main2", "X", "Y1", "y2", "Other", "AB", "Missing"};
    for (int i = 0; i < 40; ++i) {
        const std::string name = names[i % 8] + (i < 8 ? "" : std::to_string(i));
        project.AddWindow(name, nullptr, kWndMain, i % 3 == 0 ? project.Lib() : project.Main());
        names.push_back(name);
    }
    project.AddWindow("AB", nullptr, kWndMain, project.Main());  // "ab" also stands in the library
    ExpectLookupsMatchTheWalk(names);

    CWindowKav* renamed = table.FindByName("ba", nullptr);
    ASSERT_TRUE(table.RenameWindow(renamed, "Renamed"));
    ASSERT_TRUE(table.RenameWindow(table.FindByName("main2", nullptr), "MAIN2"));  // only the case changes
    std::unique_ptr<CWindowKav> removed(table.FindByName("X", nullptr));
    ASSERT_TRUE(table.Remove(removed.get()));
    ASSERT_TRUE(table.DeleteWindow("y1", project.Main()));
    CWindowKav* changed = table.ChangeType(table.FindByName("Other", nullptr), kWndDialogBox);
    ASSERT_NE(changed, nullptr);
    names.push_back("Renamed");
    ExpectLookupsMatchTheWalk(names);
    EXPECT_EQ(table.FindByName("renamed", project.Main()), renamed);
    EXPECT_EQ(table.FindByName("other", nullptr), changed);

    const std::vector<CWindowKav*> windows = table.Snapshot();
    table.RemoveAll();
    EXPECT_EQ(table.FindByName("Main", nullptr), nullptr);
    ASSERT_TRUE(table.Add(renamed));
    EXPECT_EQ(table.FindByName("RENAMED", nullptr), renamed);
    for (CWindowKav* window : windows)
        if (window != renamed) delete window;
}

// A name held by several windows at once (in both files, and twice in one file where whole
// models are copied in unchecked), under several cases: each change below takes out or brings
// back one of them, first, middle or last of its name, and every lookup must still match the walk.
TEST_F(WindowNameIndex, FollowsEveryWindowOfANameThroughRemovalsRenamesAndReentries) {
    CWindowKav* first = project.AddWindow("Dup", nullptr, kWndMain, project.Main());
    CWindowKav* second = project.AddWindow("DUP", nullptr, kWndMain, project.Lib());
    project.AddWindow("Other", nullptr, kWndMain, project.Main());
    auto* third = CreateWindowOfType(kWndMain, {.id = "dUp"});
    third->SetFile(project.Main());
    table.AddUnchecked(third);
    const std::vector<std::string> names = {"dup", "Dup2", "other", "Away", "AWAY", "elsewhere"};
    ExpectLookupsMatchTheWalk(names);

    struct Change {
        const char* what;
        std::function<bool()> apply;
    };
    std::unique_ptr<CWindowKav> keep;
    const std::vector<Change> changes = {
        {"the first of three leaves", [&] { return table.Remove(first); }},
        {"it comes back last, under another case", [&] { first->SetName("dUP"); table.AddUnchecked(first); return true; }},
        {"the middle one is renamed away", [&] { return table.RenameWindow(second, "Away"); }},
        {"and back under yet another case", [&] { return table.RenameWindow(second, "duP"); }},
        {"and away again", [&] { return table.RenameWindow(second, "AWAY"); }},
        {"the last one leaves", [&] { return table.Remove(first); }},
        {"only its case changes while alone in its file", [&] { return table.RenameWindow(third, "DUP"); }},
        {"the last of the name leaves", [&] { keep.reset(third); return table.Remove(third); }},
        {"a new window takes the name", [&] { return project.AddWindow("Dup2", nullptr, kWndMain, project.Lib()) != nullptr; }},
        {"the renamed one takes the old name back", [&] { return table.RenameWindow(second, "dup"); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ASSERT_TRUE(change.apply());
        ExpectLookupsMatchTheWalk(names);
    }
    EXPECT_EQ(table.FindAllByName("DUP"), std::vector<CWindowKav*>{second});
    delete first;
}

// Window names are ASCII, but names looked up or hashed need not be: beyond ASCII a name folds as
// its UTF-16 units do (a unit outside the basic plane as its two surrogates), and no such name
// meets an ASCII one.
TEST_F(WindowNameIndex, NamesBeyondAsciiFoldAsTheirUtf16UnitsDo) {
    project.AddWindow("Arger", nullptr, kWndMain, project.Main());
    project.AddWindow("e", nullptr, kWndMain, project.Lib());
    ExpectLookupsMatchTheWalk({"ARGER", "E", "\u00E4rger", "\u00C4RGER", "\u00E9", "e\U0001D538"});
    EXPECT_TRUE(table.FindAllByName("\u00C4rger").empty());
    EXPECT_EQ(CWindowList::HashName("\u0178"), CWindowList::HashName("\u00FF"));
    EXPECT_EQ(CWindowList::HashName("\u00C4rger"), (0xE4 + 'r' + 'g' + 'e' + 'r') % CWindowList::kBucketCount);
    EXPECT_EQ(CWindowList::HashName("x\U0001D538"), ('x' + 0xD835 + 0xDD38) % CWindowList::kBucketCount);
}

}  // namespace
