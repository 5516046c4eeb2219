/*
 * Drives the three search dialogs through a fake host. Each test sets host.session to a callback
 * that fills the dialog's controls and either presses OK or cancels, then calls Search or
 * AskWindowId and checks the result. Search returns no value when the session ends with Cancel,
 * which includes a refused OK. When OK is accepted, Search returns a list, which may be empty. The
 * task and window fixtures build small trees plus one library item, so scope, library and matching
 * rules can be checked by name. The chain tests repeat a search over 5000 nested levels while
 * running on a small stack.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "editors/project/SearchTaskDlg.h"
#include "editors/project/SearchTransDlg.h"
#include "editors/project/SearchWndDlg.h"
#include "model/DisplayTexts.h"
#include "model/FileKav.h"
#include "model/TaskKav.h"
#include "model/WindowKav.h"
#include "platform/TextUtil.h"
#include "tests/editors/FakeEditorHost.h"
#include "tests/editors/Refusals.h"
#include "tests/import/SmallStack.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/TaskChain.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

namespace {

// Turns found tasks into their names, in the order the search returned them, so results can be
// matched as strings.
std::vector<std::string> Names(const std::vector<CTaskKav*>& tasks) {
    std::vector<std::string> names;
    for (const CTaskKav* task : tasks) names.push_back(task->GetName());
    return names;
}

std::vector<std::string> Names(const std::vector<CWindowKav*>& windows) {
    std::vector<std::string> names;
    for (const CWindowKav* window : windows) names.push_back(window->GetName());
    return names;
}

// The tasks Login with the child Logout and its child LOGIC, the task Other, and LibLogin in
// the library.
class SearchTaskDlgTest : public ProjectTest {
protected:
    // The tree gives every match rule a case that must be left out: Logout for some texts, Other
    // for all of them, and LibLogin whenever a project start is searched.
    SearchTaskDlgTest() {
        login = project.AddTask("Login");
        CTaskKav* logout = project.AddTask("Logout", login);
        project.AddTask("LOGIC", logout);
        project.AddTask("Other");
        // LibLogin is added to the library file, so a whole-project search finds it but a search
        // below Login does not.
        project.AddTask("LibLogin", nullptr, kTaskPlain, project.Lib());
    }

    // Types the name, chooses the scope (0 the start, 1 the whole project) and presses OK.
    std::optional<std::vector<CTaskKav*>> Find(const std::string& name, int scope, CTaskKav* start,
                                               CFileKav* library = nullptr) {
        // Find's parameters are captured by reference, so the session must run inside Search,
        // before Find returns.
        host.session = [&](EditorDialog&) {
            dialog.SetText(kSearchTaskName, name);
            // Scope 0 checks only the start option and scope 1 checks only the whole-project
            // option.
            dialog.SetChecked(kSearchTaskSelected, scope == 0);
            dialog.SetChecked(kSearchTaskWhole, scope == 1);
            // A refused OK answers Cancel, so Search then returns no value instead of a list.
            return dialog.OnOK() ? kIdOk : kIdCancel;
        };
        return dialog.Search(start, library);
    }

    FakeEditorHost host;
    CSearchTaskDlg dialog{host, app};
    CTaskKav* login;
};

}  // namespace

// When a library is given, the first option names the library even though a start task is also
// given. Without a start task, the option reads "Selected Task" and is unchecked and disabled, and
// the whole project is checked instead.
TEST_F(SearchTaskDlgTest, TheFirstChoiceNamesTheStartOrTheLibrary) {
    struct Case {
        CTaskKav* start;
        CFileKav* library;
        std::string label;
        bool startChosen;
    };
    const Case cases[] = {
        {login, nullptr, "Task 'Login'", true},
        {login, project.Lib(), "Library 'Lib'", true},
        {nullptr, nullptr, "Selected Task", false},
    };
    for (const Case& c : cases) {
        host.session = [&](EditorDialog&) {
            EXPECT_EQ(dialog.GetTitle(), "Search Task");
            EXPECT_EQ(dialog.GetText(kSearchTaskSelected), c.label);
            EXPECT_EQ(dialog.IsChecked(kSearchTaskSelected), c.startChosen);
            EXPECT_EQ(dialog.IsEnabled(kSearchTaskSelected), c.startChosen);
            EXPECT_EQ(dialog.IsChecked(kSearchTaskWhole), !c.startChosen);
            return kIdCancel;
        };
        // Every session here cancels, so each Search must come back without a value; the label is
        // streamed to identify the failing case.
        EXPECT_FALSE(dialog.Search(c.start, c.library).has_value()) << c.label;
    }
}

TEST_F(SearchTaskDlgTest, FindsTasksWhoseNameContainsTheTextInTheChosenScope) {
    // "OGI" matches regardless of case: Login, LOGIC and LibLogin contain it, but Logout does not.
    // The project's tasks come before the library's.
    EXPECT_THAT(Names(*Find("OGI", 1, login)), ElementsAre("Login", "LOGIC", "LibLogin"));
    // Below the start, however deep.
    EXPECT_THAT(Names(*Find("log", 0, login)), ElementsAre("Login", "Logout", "LOGIC"));
    // With a library given, scope 0 searches that library instead of the tree below Login, so only
    // LibLogin is found.
    EXPECT_THAT(Names(*Find("logi", 0, login, project.Lib())), ElementsAre("LibLogin"));
    // An accepted search that matches nothing still yields a value holding an empty list, not an
    // absent result.
    EXPECT_THAT(*Find("nothing", 1, nullptr), IsEmpty());

    // OK with an empty name is refused and moves focus to the name field; the session then
    // cancels, so Search yields no value.
    host.session = [&](EditorDialog&) {
        EXPECT_EQ(Attempt(dialog, [&] { return dialog.OnOK(); }),
                  (Refused{"Please specify a task name! [W0595]", "Missing Search Criteria", kSearchTaskName}));
        return kIdCancel;
    };
    EXPECT_FALSE(dialog.Search(nullptr, nullptr).has_value());
}

// Names containing "Level4" in a chain Level0 .. Level4999: Level4, Level40-49, Level400-499 and
// Level4000-4999, found from the top in the order of the walk.
constexpr std::size_t kChainNamesWithLevel4 = 1 + 10 + 100 + 1000;

// The walk runs under RunOnSmallStack, so the search must not need stack in proportion to the
// chain's depth. The count of 1111 and the first, second and last names show that every level was
// reached, in top-down order.
TEST_F(SearchTaskDlgTest, TasksDeeperThanTheStackAreSearchedWhole) {
    const TaskChain chain = AddTaskChain(project);
    std::vector<std::string> found;
    RunOnSmallStack([&] { found = Names(*Find("level4", 0, chain.top)); });
    ASSERT_EQ(found.size(), kChainNamesWithLevel4);
    EXPECT_EQ(found.front(), "Level4");
    EXPECT_EQ(found[1], "Level40");
    EXPECT_EQ(found.back(), "Level4999");
}

namespace {

// The main window Main with the push button Ok (caption "&OK", attribute Color) and the input
// field Name (attribute BgColor); the dialog box Dlg (caption "Colors"); the window LibWnd in
// the library.
class SearchWndDlgTest : public ProjectTest {
protected:
    SearchWndDlgTest() {
        mainWindow = project.AddWindow("Main");
        CWindowKav* ok = project.AddWindow("Ok", mainWindow, kWndPushButton);
        ok->SetCaption("&OK");
        ok->GetAttributes().Add(new CAttributeKav("Color", 4, ""));
        CWindowKav* name = project.AddWindow("Name", mainWindow, kWndInputField);
        name->GetAttributes().Add(new CAttributeKav("BgColor", 4, ""));
        project.AddWindow("Dlg", nullptr, kWndDialogBox)->SetCaption("Colors");
        project.AddWindow("LibWnd", nullptr, kWndPushButton, project.Lib());
    }

    // Each map entry types its text into the control with that id. Controls not in the map are
    // left as the dialog opened them.
    std::optional<std::vector<CWindowKav*>> Find(const std::map<int, std::string>& criteria, int scope,
                                                 CWindowKav* start, CFileKav* library = nullptr) {
        host.session = [&](EditorDialog&) {
            for (const auto& [control, text] : criteria) dialog.SetText(control, text);
            dialog.SetChecked(kSearchWndSelected, scope == 0);
            dialog.SetChecked(kSearchWndWhole, scope == 1);
            return dialog.OnOK() ? kIdOk : kIdCancel;
        };
        return dialog.Search(start, library);
    }

    FakeEditorHost host;
    CSearchWndDlg dialog{host, app};
    CWindowKav* mainWindow;
};

}  // namespace

TEST_F(SearchWndDlgTest, EveryCriterionGivenMustHold) {
    const std::string pushButton = GetWindowTypeName(kWndPushButton);
    struct Case {
        std::map<int, std::string> criteria;
        std::vector<std::string> found;
    };
    // "Col" finds Ok's Color but not Name's BgColor, while "bgc" finds BgColor, so attribute names
    // match from their start. Captions match anywhere: "OL" finds "Colors". The last cases show
    // that two criteria must both hold and that an unmatched id yields an empty list.
    const Case cases[] = {
        {{{kSearchWndAttribute, "Col"}}, {"Ok"}},
        {{{kSearchWndAttribute, "bgc"}}, {"Name"}},
        {{{kSearchWndCaption, "ok"}}, {"Ok"}},
        {{{kSearchWndCaption, "OL"}}, {"Dlg"}},
        {{{kSearchWndId, "A"}}, {"Main", "Name"}},
        {{{kSearchWndType, pushButton}}, {"Ok", "LibWnd"}},
        {{{kSearchWndType, pushButton}, {kSearchWndCaption, "ok"}}, {"Ok"}},
        {{{kSearchWndId, "zzz"}}, {}},
    };
    for (const Case& c : cases) {
        // The first criterion's text is streamed so that a failure shows which case it came from.
        EXPECT_THAT(Names(*Find(c.criteria, 1, nullptr)), UnorderedElementsAreArray(c.found))
            << c.criteria.begin()->second;
    }
    // The start window and its children; one library.
    EXPECT_THAT(Names(*Find({{kSearchWndId, "N"}}, 0, mainWindow)), ElementsAre("Main", "Name"));
    // A given library replaces the start window as the scope, so only the library's push button is
    // found.
    EXPECT_THAT(Names(*Find({{kSearchWndType, pushButton}}, 0, mainWindow, project.Lib())), ElementsAre("LibWnd"));

    host.session = [&](EditorDialog&) {
        EXPECT_EQ(dialog.GetText(kSearchWndSelected), "Window 'Main'");
        // The type list has 23 entries: an empty one first, then names sorted regardless of case.
        const std::vector<std::string>& types = dialog.Control(kSearchWndType).items;
        EXPECT_EQ(types.size(), 23u);
        EXPECT_EQ(types.front(), "");
        EXPECT_TRUE(std::is_sorted(types.begin(), types.end(),
                                   [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; }));
        // With no criterion filled in, OK is refused and focus goes to the id field.
        EXPECT_EQ(Attempt(dialog, [&] { return dialog.OnOK(); }),
                  (Refused{"Please specify one or more search criteria! [W0562]", "Missing Search Criteria",
                           kSearchWndId}));
        return kIdCancel;
    };
    EXPECT_FALSE(dialog.Search(mainWindow, nullptr).has_value());
}

// This is the window counterpart of the task chain test: the chain hangs below Main and is
// searched by id from its top.
TEST_F(SearchWndDlgTest, WindowsDeeperThanTheStackAreSearchedWhole) {
    const WindowChain chain = AddWindowChain(project, mainWindow);
    std::vector<std::string> found;
    RunOnSmallStack([&] { found = Names(*Find({{kSearchWndId, "level4"}}, 0, chain.top)); });
    ASSERT_EQ(found.size(), kChainNamesWithLevel4);
    EXPECT_EQ(found.front(), "Level4");
    EXPECT_EQ(found[1], "Level40");
    EXPECT_EQ(found.back(), "Level4999");
}

// AskWindowId pre-fills the designator of the window it is given. A library window is prefixed
// "^Lib:", and OK returns the field's text.
TEST_F(SearchWndDlgTest, TheReferencePromptStartsWithHowDesignatorsNameTheWindowAndNeedsOne) {
    FakeEditorHost prompts;
    CSearchTransDlg prompt{prompts, app};
    CWindowKav* libWindow = app.GetWindowList().FindByName("LibWnd", project.Lib());
    prompts.session = [&](EditorDialog&) {
        EXPECT_EQ(prompt.GetText(kSearchTransWindow), "^Lib:LibWnd");
        return prompt.OnOK() ? kIdOk : kIdCancel;
    };
    EXPECT_EQ(prompt.AskWindowId(libWindow), "^Lib:LibWnd");

    // With no window given, the field starts empty and OK is refused. OnBrowseWindows then fills
    // the field with the host's reference, so the second OK returns "Main".
    prompts.reference = "Main";
    prompts.session = [&](EditorDialog&) {
        EXPECT_EQ(prompt.GetText(kSearchTransWindow), "");
        EXPECT_EQ(Attempt(prompt, [&] { return prompt.OnOK(); }),
                  (Refused{"Please enter a window ID! [W0582]", "Missing Window ID", kSearchTransWindow}));
        prompt.OnBrowseWindows();
        return prompt.OnOK() ? kIdOk : kIdCancel;
    };
    EXPECT_EQ(prompt.AskWindowId(nullptr), "Main");
    // Browsing logs exactly one reference request, as the pair (1, nullptr).
    EXPECT_THAT(prompts.referenceRequests, ElementsAre(std::pair<int, CTaskKav*>(1, nullptr)));

    // Cancel returns an empty string even though a window was given.
    prompts.session = [&](EditorDialog&) { return kIdCancel; };
    EXPECT_EQ(prompt.AskWindowId(mainWindow), "");
}

// Each search window carries its own title from the moment it is made.
TEST(SearchDialogTitlesTest, EachDialogHasItsTitle) {
    TestProject project;
    FakeEditorHost host;
    // Each title is set in the constructor, so it holds before any Search or AskWindowId call.
    EXPECT_EQ(CSearchTaskDlg(host, project.App()).GetTitle(), "Search Task");
    EXPECT_EQ(CSearchWndDlg(host, project.App()).GetTitle(), "Search Window");
    EXPECT_EQ(CSearchTransDlg(host, project.App()).GetTitle(), "Search Window References");
}
