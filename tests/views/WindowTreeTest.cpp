// The Windows page: the fill and look of its tree, the sort orders, dropping and renaming windows,
// its keys, picks and context menu, and what the frame asks of it.
#include "model/DisplayTexts.h"
#include "model/ShellServices.h"
#include "platform/Registry.h"
#include "tests/import/SmallStack.h"
#include "tests/support/GlobalState.h"
#include "tests/support/TaskChain.h"
#include "tests/support/WindowBuilder.h"
#include "tests/views/FakeTreePageHost.h"
#include "tests/views/RecordingTreeObserver.h"
#include "shell/CommandIds.h"
#include "views/trees/TreeLook.h"
#include "views/trees/WindowDlg.h"

namespace {

// Writes the sort order into the current user's registry settings. The tree reads it back only
// when rebuilt or sorted, and the menu when it is asked for, so each case calls this before
// RebuildTree, SortTree or ContextMenu.
void ChooseSortOrder(const std::string& order) {
    WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), kSortOrderValue, order, kRegistryText);
}

// A window whose UFT description names the class.
CWindowKav* WithUftClass(CWindowKav* window, const std::string& uftClass) {
    // Gives the window tool data that is a single element carrying a Class attribute. The "QTP"
    // sort order orders windows by that class.
    window->SetToolData(MakeElement("qtpRep:Object", "", {{"Class", uftClass}}));
    return window;
}

// Tests add windows to the project, then call page.Fill before inspecting the tree. The page is
// built on a fake host, so commands, undo steps, view refreshes, renames and picks are checked
// through the host's recorded fields.
class WindowPageTest : public ProjectTest {
protected:
    CWindowKav* Window(const std::string& name, CWindowKav* parent = nullptr, int type = kWndDialogBox,
                       CFileKav* file = nullptr) {
        // By default a window is a top-level dialog box of the project; passing a file puts it in
        // that library instead.
        return project.AddWindow(name, parent, type, file);
    }
    CWindowTree& Tree() { return page.Tree(); }
    // Maps a window to its item number in the tree. Find, Drag and Rename all take item numbers,
    // not windows.
    int ItemOf(const CWindowKav* window) { return Tree().ItemOf(window); }
    // A missing node fails the check but still returns a static default node, so the caller's
    // field checks run instead of dereferencing null.
    const TreeNode& Node(const CWindowKav* window) {
        const TreeNode* node = Tree().Find(ItemOf(window));
        EXPECT_NE(node, nullptr);
        static const TreeNode none;
        return node ? *node : none;
    }
    // An ASSERT in a void helper returns only from the helper. A refused StartDrag therefore skips
    // EndDrag while the test goes on. The drop target is passed as the key that CItemTree::Key
    // makes from the item number.
    void Drag(const CWindowKav* window, int target) {
        ASSERT_TRUE(Tree().StartDrag(ItemOf(window)));
        Tree().EndDrag(CItemTree::Key(target));
    }
    // Drives the same begin/end label-edit pair the tree's in-place editor uses; if the page
    // refuses to begin, the helper stops there.
    void Rename(const CWindowKav* window, const std::string& text) {
        const int item = ItemOf(window);
        ASSERT_TRUE(page.BeginLabelEdit(item));
        page.EndLabelEdit(item, false, text);
    }
    // Messages accumulate in the shared test interaction, so tests that count them clear the list
    // before each case.
    std::vector<std::string> Messages() const { return TestInteraction().Texts(); }
    // Caption of the most recent message, or an empty string when none was shown.
    std::string Caption() const {
        return TestInteraction().messages.empty() ? std::string() : TestInteraction().messages.back().caption;
    }

    // Declared before page so that it is constructed first; page keeps a reference to it from its
    // own construction.
    FakeTreePageHost host;
    CWindowDlg page{host};
};

}  // namespace

// Only a file with a name becomes a library item, so "Nameless" does not appear. Siblings sort
// without case, which puts "Cancel" before "ok". Only the read-only library's top window carries
// the "(READ-ONLY)" suffix, not its child.
TEST_F(WindowPageTest, TheProjectComesFirstThenTheNamedLibrariesEachWithItsWindows) {
    CFileKav* locked = app.GetFiles().Add(new CFileKav("Alpha", "Alpha.xml", "/projects/Alpha.xml", true));
    app.GetFiles().Add(new CFileKav("", "Nameless.xml", "/projects/Nameless.xml"));
    CWindowKav* main = Window("Main", nullptr, kWndMain);
    Window("ok", main, kWndPushButton);
    Window("Cancel", main, kWndPushButton);
    Window("About");
    CWindowKav* shared = Window("Shared", nullptr, kWndDialogBox, locked);
    Window("Inner", shared, kWndPushButton, locked);
    Window("Lib", nullptr, kWndDialogBox, project.Lib());
    app.SetStartWindow(main);
    page.Fill();

    EXPECT_EQ(Tree().Outline(), (std::vector<std::string>{"Project Proj", "  About", "  Main", "    Cancel", "    ok",
                                                           "Library Alpha", "  Shared (READ-ONLY)", "    Inner",
                                                           "Library Lib", "  Lib"}));
    // The children of kNoItem are the roots: the project first, then each library.
    const std::vector<int>& roots = Tree().Children(kNoItem);
    EXPECT_EQ(roots.front(), Tree().GetProjectItem());
    EXPECT_EQ(Tree().Find(roots[0])->image, CWindowTree::kImageProject);
    EXPECT_EQ(Tree().Find(roots[1])->image, CWindowTree::kImageLibrary);
    EXPECT_TRUE(Node(main).bold) << "the start window";
    EXPECT_FALSE(Node(shared).bold);
    // A window's image index is its type plus 2, for example kWndMain + 2 for Main.
    EXPECT_EQ(Node(main).image, kWndMain + 2);
    EXPECT_EQ(Node(shared).image, kWndDialogBox + 2);

    // A library item selects no window and yields its file both as the application and as the
    // file. A window item yields the window and no application.
    Tree().SetCaret(roots[1]);
    EXPECT_EQ(page.GetSelectedWindow(), nullptr);
    EXPECT_EQ(page.GetSelectedApplication(), locked);
    EXPECT_EQ(page.GetSelectedFile(), locked);
    Tree().SetCaret(ItemOf(main));
    EXPECT_EQ(page.GetSelectedWindow(), main);
    EXPECT_EQ(page.GetSelectedApplication(), nullptr);
}

// Black means a plain window and blue a subtree holding a transition, so Button's transition turns
// WithTransition blue too. Grey marks a read-only window even when it has a transition.
TEST_F(WindowPageTest, AWindowsColourTellsWhetherItMayBeChangedAndWhetherItsSubtreeHasTransitions) {
    CFileKav* locked = app.GetFiles().Add(new CFileKav("Locked", "Locked.xml", "/projects/Locked.xml", true));
    CWindowKav* plain = Window("Plain");
    CWindowKav* withTransition = Window("WithTransition");
    CWindowKav* button = Window("Button", withTransition, kWndPushButton);
    project.AddTransition(button, "Button_T1");
    CWindowKav* readOnly = Window("ReadOnly", nullptr, kWndDialogBox, locked);
    project.AddTransition(readOnly, "ReadOnly_T1");
    page.Fill();
    EXPECT_EQ(Node(plain).colours, PlainItemColours(kTreeTextBlack));
    EXPECT_EQ(Node(withTransition).colours, PlainItemColours(kTreeTextBlue));
    EXPECT_EQ(Node(button).colours, PlainItemColours(kTreeTextBlue));
    EXPECT_EQ(Node(readOnly).colours, PlainItemColours(kTreeTextGrey));

    // The current window takes its own colour triple over the grey; clearing the current window
    // restores the grey.
    page.SetCurrentWindow(readOnly);
    EXPECT_EQ(Node(readOnly).colours, (ItemColours{0xFFFFFF, 0x0A8205, 0x0A8205}));
    page.SetCurrentWindow(nullptr);
    EXPECT_EQ(Node(readOnly).colours, PlainItemColours(kTreeTextGrey));
}

// ---- Sorting

TEST(CompareWindows, TheSortOrdersKeyDecidesThenTheNameWithoutCase) {
    // Compares windows directly, with no page or tree involved.
    TestProject project;
    CWindowKav* alpha = WithUftClass(project.AddWindow("alpha", nullptr, kWndPushButton), "WinButton");
    CWindowKav* beta = WithUftClass(project.AddWindow("Beta", nullptr, kWndDialogBox), "Dialog");
    CWindowKav* gamma = WithUftClass(project.AddWindow("gamma", nullptr, kWndPushButton), "winbutton");
    CWindowKav* delta = project.AddWindow("Delta", nullptr, kWndCheckBox);
    // The description beside SMURF data names the class.
    CWindowKav* epsilon = project.AddWindow("epsilon", nullptr, kWndPushButton);
    // The class is found in a qtpRep:Object nested beside other children under smurfData, not only
    // at the top level.
    epsilon->SetToolData(MakeElement("smurfData", "", {},
                                     {MakeElement("application", "Shop"), MakeElement("qtpRep:Object", "", {{"Class", "Dialog"}})}));
    // sign is the expected sign of the comparison, not its size. An empty order behaves like Name,
    // so gamma after Delta gives 1, and a null window sorts before any window.
    const struct {
        const char* order;
        const CWindowKav* first;
        const CWindowKav* second;
        int sign;
    } cases[] = {
        {"Name", alpha, beta, -1},
        {"Name", beta, alpha, 1},
        {"", gamma, delta, 1},
        {"Name", alpha, alpha, 0},
        // Types: "Push Button" after "Dialog Box"; equal types go by name.
        {"Type", alpha, beta, 1},
        {"Type", alpha, gamma, -1},
        {"Type", delta, beta, -1},
        // UFT classes: "Dialog" before "WinButton"; none before any.
        {"QTP", alpha, beta, 1},
        {"QTP", delta, beta, -1},
        // Keys that differ only in case are not equal: they compare as keys, equal without case.
        {"QTP", gamma, alpha, 0},
        {"QTP", epsilon, beta, 1},
        {"QTP", epsilon, alpha, -1},
        {"Name", nullptr, alpha, -1},
        {"Name", alpha, nullptr, 1},
    };
    for (const auto& c : cases) {
        const int result = CompareWindows(c.first, c.second, c.order);
        // Folds any result to -1, 0 or 1 before comparing; for example 17 becomes 1 and -3 becomes
        // -1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign)
            << c.order << ": " << (c.first ? c.first->GetName() : "none") << " / "
            << (c.second ? c.second->GetName() : "none");
    }
}

// The three children carry different types and classes, so each order yields a different sequence
// under Dialog.
TEST_F(WindowPageTest, EveryLevelIsSortedByTheChosenOrder) {
    CWindowKav* dialog = Window("Dialog");
    WithUftClass(Window("zeta", dialog, kWndPushButton), "WinButton");
    WithUftClass(Window("Alpha", dialog, kWndCheckBox), "WinCheckBox");
    WithUftClass(Window("mid", dialog, kWndInputField), "WinEdit");
    const struct {
        const char* order;
        std::vector<std::string> children;
    } cases[] = {
        {"Name", {"Alpha", "mid", "zeta"}},
        {"Type", {"Alpha", "mid", "zeta"}},  // Check Box, Input Field, Push Button
        {"QTP", {"zeta", "Alpha", "mid"}},   // WinButton, WinCheckBox, WinEdit
    };
    for (const auto& sorted : cases) {
        ChooseSortOrder(sorted.order);
        // RebuildTree reads the order just written, so the tree's own GetSortOrder must match it.
        page.RebuildTree();
        EXPECT_EQ(Tree().GetSortOrder(), sorted.order);
        EXPECT_EQ(Tree().Outline(ItemOf(dialog)), sorted.children) << sorted.order;
    }
    // The type names are what the Type order compares, which is why Check Box comes first.
    EXPECT_EQ(GetWindowTypeName(kWndCheckBox), "Check Box");
}

// Unlike RebuildTree, SortTree reorders the tree already shown. The selection and the expanded
// state of Dialog must survive it.
TEST_F(WindowPageTest, ANewSortOrderSortsTheShownTreeAgainKeepingItsState) {
    CWindowKav* dialog = Window("Dialog");
    CWindowKav* zeta = WithUftClass(Window("zeta", dialog, kWndPushButton), "WinButton");
    WithUftClass(Window("Alpha", dialog, kWndCheckBox), "WinCheckBox");
    Window("Inner", zeta, kWndPushButton);
    ChooseSortOrder("Name");
    page.Fill();
    Tree().Expand(ItemOf(dialog));
    page.SelectWindow(zeta);

    ChooseSortOrder("QTP");
    page.SortTree();
    EXPECT_EQ(Tree().GetSortOrder(), "QTP");
    // Inner moves with its parent zeta, staying below it after the re-sort.
    EXPECT_EQ(Tree().Outline(ItemOf(dialog)), (std::vector<std::string>{"zeta", "  Inner", "Alpha"}));
    EXPECT_EQ(page.GetSelectedWindow(), zeta);
    EXPECT_TRUE(Node(dialog).expanded);
}

// The Sort by UFT class entry is checked only when the output format is 7. With format 2, a "QTP"
// order checks Sort by Name instead, as does an empty order. Each case expects exactly one checked
// entry.
TEST_F(WindowPageTest, TheMenuChecksTheOrderInForceAndUftOnlyForUftProjects) {
    const struct {
        const char* order;
        int format;
        int checked;
    } cases[] = {
        {"Name", 2, command::kSortByName},       {"Type", 2, command::kSortByType},
        {"QTP", 7, command::kSortByUftClass},    {"QTP", 2, command::kSortByName},
        {"", 2, command::kSortByName},
    };
    for (const auto& c : cases) {
        ChooseSortOrder(c.order);
        app.SetOutputFormat(c.format);
        std::vector<int> checked;
        for (const TreeMenuEntry& entry : page.ContextMenu())
            if (entry.checked) checked.push_back(entry.command);
        EXPECT_EQ(checked, std::vector<int>{c.checked}) << c.order << " " << c.format;
    }
    std::vector<int> commands;
    for (const TreeMenuEntry& entry : page.ContextMenu()) commands.push_back(entry.command);
    // The whole menu's command list, zeros included, is fixed in this order.
    EXPECT_EQ(commands, (std::vector<int>{32781, 32777, 32771, 32778, 0, 40003, 32913, 32944, 32903, 32892, 0, 32968,
                                          32969, 32970, 0, 32801, 32802, 32829, 32893, 0, 32930, 32931}));
}

// ---- Dropping

TEST_F(WindowPageTest, ADroppedWindowMovesToTheOriginOfItsNewParentWhichGrowsToHoldIt) {
    // The numbers trace the growth on a drop. Moved is 80 by 90, so it lands at 0,0,80,90 in
    // Group. Group grows from 5,5 to right 5+80=85 and bottom 5+90=95. Dialog keeps its width of
    // 100, which is already at least 85, and its bottom grows to 10+95=105.
    CWindowKav* dialog = Window("Dialog");
    dialog->SetRect({10, 10, 110, 60});
    CWindowKav* group = Window("Group", dialog, kWndGroupBox);
    group->SetRect({5, 5, 45, 25});
    CWindowKav* other = Window("Other");
    CWindowKav* moved = Window("Moved", other, kWndListBox);
    moved->SetRect({200, 300, 280, 390});
    CWindowKav* item = Window("Entry", moved, kWndStaticText);
    page.Fill();
    Drag(moved, ItemOf(group));

    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(moved->GetParent(), group);
    // The new parent's origin is 0,0 in its own coordinates, whatever the window's old position.
    EXPECT_EQ(moved->GetRect(), (WindowRect{0, 0, 80, 90}));
    EXPECT_EQ(group->GetRect(), (WindowRect{5, 5, 85, 95}));
    EXPECT_EQ(dialog->GetRect(), (WindowRect{10, 10, 110, 105}));
    // The dropped window's children move with it, keeping their own tree items below it.
    EXPECT_EQ(Tree().Outline(ItemOf(dialog)), (std::vector<std::string>{"Group", "  Moved", "    Entry"}));
    EXPECT_EQ(Tree().GetParent(ItemOf(item)), ItemOf(moved));
    // A successful drop refreshes the view once and records a single "Drag Window" undo step.
    EXPECT_EQ(host.viewRefreshes, 1);
    EXPECT_EQ(host.undoSteps, std::vector<std::string>{"Drag Window"});

    // Onto the project's item it becomes a window of its own, where it stays.
    Drag(moved, Tree().GetProjectItem());
    EXPECT_EQ(moved->GetParent(), nullptr);
    EXPECT_EQ(Tree().GetParent(ItemOf(moved)), Tree().GetProjectItem());
    EXPECT_EQ(host.undoSteps.size(), 2u);
    // A second drop onto the project item, where the window already is, records no further undo
    // step.
    Drag(moved, Tree().GetProjectItem());
    EXPECT_EQ(host.undoSteps.size(), 2u);
}

TEST_F(WindowPageTest, RefusedDropsChangeNothing) {
    CFileKav* locked = app.GetFiles().Add(new CFileKav("Locked", "Locked.xml", "/projects/Locked.xml", true));
    CWindowKav* dialog = Window("Dialog");
    CWindowKav* button = Window("Button", dialog, kWndPushButton);
    button->SetRect({1, 2, 3, 4});
    CWindowKav* lockedWindow = Window("LockedWindow", nullptr, kWndDialogBox, locked);
    CWindowKav* menu = Window("Menu", dialog, kWndMenu);
    page.Fill();
    // The full outline is saved so the test can show that no refused drop rearranged anything.
    const std::vector<std::string> before = Tree().Outline();
    const struct {
        int target;
        const char* message;  // empty: the model's own
        const char* caption;
    } cases[] = {
        {ItemOf(lockedWindow), "Items cannot be dropped on a read-only window! [W0359]", "Target Window is Read-Only"},
        {Tree().Children(kNoItem)[1], "Items cannot be dropped on a library! [W0426]", "Target Folder is Read-Only"},
        {ItemOf(menu), "", "Invalid Relationship"},
        {ItemOf(dialog), nullptr, nullptr},  // its parent already
    };
    // Each drop starts from cleared messages, so the size check counts only that drop's message.
    for (const auto& drop : cases) {
        TestInteraction().messages.clear();
        Drag(button, drop.target);
        if (!drop.caption) {
            EXPECT_TRUE(Messages().empty());
        } else {
            // The invalid-relationship message comes from the model, so only its code prefix
            // "[W05" is checked, not the full text.
            ASSERT_EQ(Messages().size(), 1u) << drop.caption;
            if (*drop.message) EXPECT_EQ(Messages().front(), drop.message);
            else EXPECT_NE(Messages().front().find("[W05"), std::string::npos) << Messages().front();
            EXPECT_EQ(Caption(), drop.caption);
        }
        EXPECT_EQ(button->GetParent(), dialog);
    }
    EXPECT_EQ(button->GetRect(), (WindowRect{1, 2, 3, 4}));
    EXPECT_EQ(Tree().Outline(), before);
    EXPECT_TRUE(host.undoSteps.empty());
    EXPECT_EQ(host.viewRefreshes, 0);
    // A read-only window and the project item are refused before any drop can be attempted.
    EXPECT_FALSE(Tree().StartDrag(ItemOf(lockedWindow)));
    EXPECT_FALSE(Tree().StartDrag(Tree().GetProjectItem()));
}

// ---- Renaming

TEST_F(WindowPageTest, ARenameGoesThroughTheWindowListWithItsRefusals) {
    // OK has a sibling named Cancel, so renaming OK to Cancel is refused. "1st" is refused as
    // well. Both show the same caption and leave no undo step.
    CWindowKav* dialog = Window("Dialog");
    CWindowKav* ok = Window("OK", dialog, kWndPushButton);
    Window("Cancel", dialog, kWndPushButton);
    page.Fill();
    for (const char* refused : {"Cancel", "1st"}) {
        TestInteraction().messages.clear();
        Rename(ok, refused);
        ASSERT_EQ(Messages().size(), 1u) << refused;
        EXPECT_EQ(Caption(), "Cannot change Window ID");
        EXPECT_EQ(ok->GetName(), "OK");
    }
    EXPECT_TRUE(host.undoSteps.empty());

    // A change of case alone is ignored outright, with no message and no undo step.
    Rename(ok, "ok");
    EXPECT_EQ(ok->GetName(), "OK") << "a change of case alone is ignored";
    EXPECT_TRUE(host.undoSteps.empty());

    Rename(ok, "Apply");
    EXPECT_EQ(ok->GetName(), "Apply");
    // The rename re-sorts the level, so Apply now comes before Cancel.
    EXPECT_EQ(Tree().Outline(ItemOf(dialog)), (std::vector<std::string>{"Apply", "Cancel"}));
    EXPECT_EQ(host.renamedWindows, std::vector<CWindowKav*>{ok});
    EXPECT_EQ(host.undoSteps, std::vector<std::string>{"Edit Window ID"});
    EXPECT_FALSE(page.IsEditingLabel());
}

// The library is made read-only after its window was added, and the Fill that follows reflects
// that.
TEST_F(WindowPageTest, FileItemsAndReadOnlyWindowsKeepTheirNames) {
    CWindowKav* shared = Window("Shared", nullptr, kWndDialogBox, project.Lib());
    project.Lib()->SetReadOnly(true);
    page.Fill();
    // Neither a file item nor a read-only window starts a label edit.
    EXPECT_FALSE(page.BeginLabelEdit(Tree().GetProjectItem()));
    EXPECT_FALSE(page.BeginLabelEdit(ItemOf(shared)));
}

// ---- Keys, picks and the frame's operations

TEST_F(WindowPageTest, EnterOpensTheMenuEditorForMenusAndTheWindowEditorForTheRest) {
    CWindowKav* dialog = Window("Dialog");
    CWindowKav* menu = Window("Menu", dialog, kWndMenu);
    CWindowKav* menuItem = Window("File", menu, kWndMenuItem);
    page.Fill();
    // Every Enter is handled. Menus and menu items send one command, while the dialog and the
    // project item send the other.
    for (int item : {ItemOf(menu), ItemOf(menuItem), ItemOf(dialog), Tree().GetProjectItem()}) {
        Tree().Select(item);
        EXPECT_EQ(page.OnKey(TreeKey::Enter, false), TreeKeyResult::Handled);
    }
    // The double-click acts on the current selection, still the project item, so it repeats the
    // project item's command.
    page.OnDoubleClick();
    EXPECT_EQ(host.commands, (std::vector<int>{32777, 32777, 32781, 32781, 32781}));
    page.OnKey(TreeKey::F1, false);
    EXPECT_EQ(host.helpContexts, std::vector<int>{35000});
}

TEST_F(WindowPageTest, InPickModeAClickReportsTheWindow) {
    CWindowKav* dialog = Window("Dialog");
    page.Fill();
    // Outside pick mode a click reports nothing, even with Ctrl held.
    EXPECT_FALSE(page.OnItemClick(ItemOf(dialog), true)) << "Ctrl alone picks nothing here";
    page.SetPickMode(true);
    EXPECT_FALSE(page.OnItemClick(Tree().GetProjectItem(), false));
    // In pick mode only window items report; the project item's click returns false.
    EXPECT_TRUE(page.OnItemClick(ItemOf(dialog), false));
    EXPECT_EQ(host.pickedWindows, std::vector<CWindowKav*>{dialog});
}

TEST_F(WindowPageTest, TheFramesOperationsKeepTheTreeInStep) {
    CWindowKav* dialog = Window("Dialog");
    CWindowKav* other = Window("Other");
    page.Fill();

    // A window view added a control with a child.
    CWindowKav* added = Window("Added", dialog, kWndGroupBox);
    // The child is added to the model before InsertWindow, so the page inserts the whole subtree
    // at once.
    Window("Inside", added, kWndPushButton);
    project.AddTransition(added, "Added_T1");
    // Added carries a transition, so inserting it turns its parent Dialog blue.
    page.InsertWindow(added);
    EXPECT_EQ(Tree().Outline(ItemOf(dialog)), (std::vector<std::string>{"Added", "  Inside"}));
    EXPECT_EQ(Node(dialog).colours, PlainItemColours(kTreeTextBlue));

    // A new start window.
    app.SetStartWindow(other);
    // The bold mark moves from the old start window to the new one; nullptr means there was none
    // before.
    page.MoveBoldMark(nullptr, other);
    EXPECT_TRUE(Node(other).bold);
    app.SetStartWindow(dialog);
    page.MoveBoldMark(other, dialog);
    EXPECT_FALSE(Node(other).bold);
    EXPECT_TRUE(Node(dialog).bold);

    // Marked search results end with the next click.
    page.MarkWindows({added, other});
    EXPECT_TRUE(Node(added).marked);
    // A click on no item ends the marks, both in the tree and in the page's list of marked
    // windows.
    page.OnItemClick(kNoItem, false);
    EXPECT_FALSE(Node(added).marked);
    EXPECT_TRUE(page.MarkedWindows().empty());

    // A window took another's place: the item stands for the new one.
    void* item = added->GetTreeItem();
    // The replacement has a different type, so rebinding the item also changes its image to
    // kWndPushButton + 2.
    CWindowKav* replacement = Window("Replacement", nullptr, kWndPushButton);
    page.SetItemData(item, replacement);
    EXPECT_EQ(page.Tree().WindowOf(CItemTree::ItemOfKey(item)), replacement);
    EXPECT_EQ(Node(replacement).image, kWndPushButton + 2);

    // The item goes; its former parent loses its blue.
    page.DeleteWindowItem(item);
    // The item is deleted from the tree before the window is deleted from the model.
    EXPECT_EQ(Tree().Outline(ItemOf(dialog)), std::vector<std::string>{});
    project.App().GetWindowList().DeleteWindow("Added", project.Main());
    // Only after the window holding the transition has left the list does refreshing Dialog
    // recompute its colour back to black.
    page.RefreshWindowItem(dialog, true);
    EXPECT_EQ(Node(dialog).colours, PlainItemColours(kTreeTextBlack));
}

TEST_F(WindowPageTest, ACutWindowLooksCutUntilThePickEnds) {
    CWindowKav* dialog = Window("Dialog");
    CWindowKav* other = Window("Other");
    page.Fill();
    // Only one window looks cut at a time; showing another clears the first.
    page.ShowCutWindow(dialog);
    EXPECT_TRUE(Node(dialog).cut);
    page.ShowCutWindow(other);
    EXPECT_FALSE(Node(dialog).cut) << "one item waits at a time";
    EXPECT_TRUE(Node(other).cut);
    page.EndPickOperation();
    EXPECT_FALSE(Node(other).cut);
}

TEST_F(WindowPageTest, TheFramesClipboardCommandsGoToALabelBeingEditedAndTheFocusComesBack) {
    RecordingTreeObserver observer;
    // The observer is a local of this test, so it is detached at the end before it goes out of
    // scope.
    Tree().SetObserver(&observer);
    CWindowKav* dialog = Window("Dialog");
    page.Fill();
    ExpectClipboardGoesToTheLabelEditOnly(
        page, observer, [&] { ASSERT_TRUE(page.BeginLabelEdit(ItemOf(dialog))); },
        [&] { page.EndLabelEdit(ItemOf(dialog), true, ""); });
    Tree().SetObserver(nullptr);
}

TEST_F(WindowPageTest, AfterTheProjectWasReplacedTheSameWindowIsSelectedAgain) {
    CWindowKav* dialog = Window("Dialog");
    page.Fill();
    page.SelectWindow(dialog);
    {
        // A second project is built in this block; its "Dialog" sits after "Before", so it differs
        // from the selected window in both pointer and position.
        TestProject restored;
        restored.AddWindow("Before");
        CWindowKav* again = restored.AddWindow("Dialog");
        // Sharing the internal ID is what lets RebuildTree select "Dialog" again in the new
        // project.
        again->SetInternalID(dialog->GetInternalID());
        page.RebuildTree();
        EXPECT_EQ(page.GetSelectedWindow(), again);
    }
    // The inner project is gone after the block, so the global current application is pointed back
    // at the fixture's project and the tree is refilled from it.
    CurrentApplication = &app;
    page.Fill();
}

// The selected window is freed with its project before the refill, so only the saved ID can find
// the new window.
TEST_F(WindowPageTest, ARefillAfterTheProjectWasFreedFindsTheSelectionByItsId) {
    std::string id;
    {
        TestProject closed;
        CWindowKav* dialog = closed.AddWindow("Dialog");
        id = dialog->GetInternalID();
        page.Fill();
        page.SelectWindow(dialog);
    }
    // Reset before new windows are added, so that they go to the fixture's project.
    CurrentApplication = &app;
    CWindowKav* again = Window("Dialog");
    again->SetInternalID(id);
    page.RebuildTree();
    EXPECT_EQ(page.GetSelectedWindow(), again);
}

// A captured program's windows nested deeper than a small stack: shown, sorted again and moved
// below another window, each level in its place.
TEST_F(WindowPageTest, WindowsDeeperThanTheStackAreShownSortedAndMovedWhole) {
    const WindowChain chain = AddWindowChain(project, Window("Main", nullptr, kWndMain));
    CWindowKav* other = Window("Other");
    // Walks from the deepest window up to the top one, checking that each tree parent matches the
    // model parent. An ASSERT here returns only from the lambda.
    const auto expectEveryLevelBelowItsParent = [&] {
        for (const CWindowKav* window = chain.deepest; window != chain.top; window = window->GetParent())
            ASSERT_EQ(Tree().GetParent(ItemOf(window)), ItemOf(window->GetParent())) << window->GetName();
    };
    // Fill and sort run on a small stack, so they must cope with a chain deeper than that stack
    // allows.
    RunOnSmallStack([&] {
        page.Fill();
        page.SortTree();
    });
    expectEveryLevelBelowItsParent();

    // Dropping the top window carries the whole chain below it, and the level checks below confirm
    // that.
    RunOnSmallStack([&] { Drag(chain.top, ItemOf(other)); });
    EXPECT_EQ(chain.top->GetParent(), other);
    EXPECT_EQ(Tree().GetParent(ItemOf(chain.top)), ItemOf(other));
    expectEveryLevelBelowItsParent();
}
