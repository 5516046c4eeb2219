// The reference picker: its titles, the parts its content flags choose, and the designator each
// item gives.
#include <unordered_map>

#include "model/DataSet.h"
#include "tests/import/SmallStack.h"
#include "tests/support/FlowBuilder.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/TaskChain.h"
#include "views/picker/WindowSelectDlg.h"

namespace {

// Fixture that builds one of each kind of thing the picker lists. The project file gets a dialog
// with an input field, two data sets, a task with a parameter and a global attribute. The library
// gets one dialog. Each test fills the same picker member through Show.
class ReferencePickerTest : public ProjectTest {
protected:
    // Only Clients gets a field, an effect and an attribute, while Other stays bare. The outlines
    // below therefore show which parts every data set has (%Senior, :$id, :$valid) and which come
    // from the set's own content.
    void SetUp() override {
        dialog = project.AddWindow("Login", nullptr, kWndDialogBox);
        user = project.AddWindow("User", dialog, kWndInputField);
        user->GetAttributes().Add(new CAttributeKav("Tries", 2, "0"));
        // Added to project.Lib(), so it appears under 'Library Lib' and its designator takes the
        // '^Lib:' prefix.
        project.AddWindow("Shared", nullptr, kWndDialogBox, project.Lib());
        clients = project.AddDataSet("Clients");
        clients->GetFields().Add(new CDataField("Age", 2));
        AddEffects(*clients, {{"Adult", "#Clients:Age# >= 18"}});
        clients->GetAttributes().Add(new CAttributeKav("Premium", 2, "0"));
        project.AddDataSet("Other");
        task = project.AddTask("Order");
        task->GetParameters().Add(new CAttributeKav("Amount", 2, "0"));
        project.AddAttribute("Limit");
        // This list belongs to no data set: its Senior shows as '%Senior' under each set, Other
        // included, and reaches the picker only through SetContext.
        effects.Add(new CDataEffect("Senior", 1));
    }

    // Shows the tree for the flags and puts the caret on the item with that text.
    void Show(int flags) {
        // The task supplies the 'PARAMETERS OF TASK Order' section, and clients is the one set the
        // data-only mode lists; the other modes list every data set whatever is passed here.
        picker.SetContext(flags, task, clients, &effects);
        // Fill rebuilds the whole tree from the current flags, so nothing of an earlier Show
        // remains and items are looked up again after each call.
        picker.Fill();
    }
    // Searches depth first, each item before its children. Several items share a text (every
    // window has ':$Caption (String)'), so the first in outline order wins. A parent item narrows
    // the search to its subtree.
    int ItemWithText(const std::string& text, int parent = kNoItem) const {
        for (int child : picker.Tree().Children(parent)) {
            if (picker.Tree().Find(child)->text == text) return child;
            if (const int found = ItemWithText(text, child)) return found;
        }
        return kNoItem;
    }
    // A missing text fails the expectation but still goes on with kNoItem as caret, for which
    // Choose gives nullopt.
    std::optional<std::string> ChooseText(const std::string& text) {
        const int item = ItemWithText(text);
        EXPECT_NE(item, kNoItem) << text;
        picker.Tree().SetCaret(item);
        return picker.Choose();
    }

    CWindowKav* dialog = nullptr;
    CWindowKav* user = nullptr;
    CDataSet* clients = nullptr;
    CTaskKav* task = nullptr;
    OwningList<CDataEffect> effects;
    // Everything the picker shows comes from SetContext and Fill on this member.
    CWindowSelectDlg picker;
};

}  // namespace

TEST_F(ReferencePickerTest, TheFlagsChooseTheTitle) {
    const struct {
        int flags;
        const char* title;
    } cases[] = {{1, "Window Selection"}, {8, "Data Selection"}, {23, "Designator Selection"},
                 {3, "Designator Selection"}, {9, "Designator Selection"}};
    for (const auto& c : cases) {
        // With no task, data set or effect list, the title depends on the flags alone: 1 and 8
        // each give their own title, while 3, 9 and 23 all give the general one.
        picker.SetContext(c.flags, nullptr, nullptr, nullptr);
        EXPECT_EQ(picker.GetTitle(), c.title) << c.flags;
    }
}

TEST_F(ReferencePickerTest, EachFileHasItsPartWithWhatTheFlagsAskFor) {
    // Marks Login as start window; only its item is drawn bold, as checked after the outline.
    app.SetStartWindow(dialog);
    // With all four kinds asked for, each file gets WINDOWS, TEST DATA and GLOBAL ATTRIBUTES
    // sections, the library's empty ones included. Only the project file gets the task's
    // parameters. In every expected list the entries run in plain character order of their texts,
    // so a window's $-properties come before its own attributes and child windows.
    Show(kPickWindows | kPickAttributes | kPickTaskParameters | kPickDataSetParts);
    EXPECT_EQ(picker.Tree().Outline(),
              (std::vector<std::string>{"Project Proj",
                                        "  WINDOWS",
                                        "    Login (Dialog Box)",
                                        "      :$Caption (String)", "      :$Control (Bool)",
                                        "      :$ControlParent (Bool)", "      :$Enabled (Bool)",
                                        "      :$Exist (Bool)", "      :$Style (String)",
                                        "      :$SystemMenu (Bool)", "      :$SystemModal (Bool)",
                                        "      :$Tag (String)", "      :$Titlebar (Bool)",
                                        "      :$Visible (Bool)",
                                        "      User (Input Field)",
                                        "        :$Caption (String)", "        :$Enabled (Bool)",
                                        "        :$Exist (Bool)", "        :$Group (Bool)",
                                        "        :$Multiline (Bool)", "        :$Number (Bool)",
                                        "        :$ReadOnly (Bool)", "        :$Tabstop (Bool)",
                                        "        :$Tag (String)", "        :$Visible (Bool)",
                                        "        :$WantReturn (Bool)",
                                        "        :Tries (Num)",
                                        "  TEST DATA",
                                        "    Clients",
                                        "      %Senior",
                                        "      :$id",
                                        "      :$valid",
                                        "      :@Premium (Num)",
                                        "      :Age",
                                        "      :~Adult",
                                        "    Other",
                                        "      %Senior",
                                        "      :$id",
                                        "      :$valid",
                                        "  PARAMETERS OF TASK Order",
                                        "    :Amount (Num)",
                                        "  GLOBAL ATTRIBUTES",
                                        "    :Limit (Num)",
                                        "Library Lib",
                                        "  WINDOWS",
                                        "    Shared (Dialog Box)",
                                        "      :$Caption (String)", "      :$Control (Bool)",
                                        "      :$ControlParent (Bool)", "      :$Enabled (Bool)",
                                        "      :$Exist (Bool)", "      :$Style (String)",
                                        "      :$SystemMenu (Bool)", "      :$SystemModal (Bool)",
                                        "      :$Tag (String)", "      :$Titlebar (Bool)",
                                        "      :$Visible (Bool)",
                                        "  TEST DATA",
                                        "  GLOBAL ATTRIBUTES"}));
    EXPECT_TRUE(picker.Tree().Find(ItemWithText("Login (Dialog Box)"))->bold) << "the start window";
    EXPECT_FALSE(picker.Tree().Find(ItemWithText("User (Input Field)"))->bold);

    // Windows alone: no properties, data or attributes, and the library keeps only its WINDOWS
    // section.
    Show(kPickWindows);
    EXPECT_EQ(picker.Tree().Outline(),
              (std::vector<std::string>{"Project Proj", "  WINDOWS", "    Login (Dialog Box)", "      User (Input Field)",
                                        "Library Lib", "  WINDOWS", "    Shared (Dialog Box)"}));
}

// Each case traces an item's text to its designator. A window is named bare, and a library window
// gets '^Lib:'. An attribute is prefixed only with its own window (User, not Login). Data parts
// hang on '~Clients'; the search finds the '%Senior' under Clients first, and its '%' turns into
// ':~'. A task parameter hangs on '@Order', a global attribute is just ':Limit', and type suffixes
// such as ' (Num)' are dropped.
TEST_F(ReferencePickerTest, EachItemGivesItsDesignator) {
    Show(kPickWindows | kPickAttributes | kPickTaskParameters | kPickDataSetParts);
    const struct {
        const char* item;
        const char* result;
    } cases[] = {
        {"Login (Dialog Box)", "Login"},
        {":Tries (Num)", "User:Tries"},
        {"Shared (Dialog Box)", "^Lib:Shared"},
        {"Clients", "~Clients"},
        {":Age", "~Clients:Age"},
        {":$valid", "~Clients:$valid"},
        {"%Senior", "~Clients:~Senior"},
        {":~Adult", "~Clients:~Adult"},
        {":@Premium (Num)", "~Clients:@Premium"},
        {":Amount (Num)", "@Order:Amount"},
        {":Limit (Num)", ":Limit"},
    };
    for (const auto& c : cases) {
        // Choose both returns the designator and keeps it for GetResult.
        EXPECT_EQ(ChooseText(c.item), std::optional<std::string>(c.result)) << c.item;
        EXPECT_EQ(picker.GetResult(), c.result);
    }
    ChooseText("Login (Dialog Box)");
    // Only window and data set items carry an object; a field such as :Age leaves GetChosenObject
    // null.
    EXPECT_EQ(picker.GetChosenObject(), dialog);
    ChooseText("Clients");
    EXPECT_EQ(picker.GetChosenObject(), clients);
    ChooseText(":Age");
    EXPECT_EQ(picker.GetChosenObject(), nullptr);

    // Sections and files name nothing: the result stays.
    for (const char* nothing : {"WINDOWS", "TEST DATA", "PARAMETERS OF TASK Order", "GLOBAL ATTRIBUTES", "Project Proj"})
        EXPECT_EQ(ChooseText(nothing), std::nullopt) << nothing;
    picker.Tree().SetCaret(kNoItem);
    // An empty caret chooses nothing either.
    EXPECT_EQ(picker.Choose(), std::nullopt);
    // The last designator actually chosen, from ':Age', survived every refused choice after it.
    EXPECT_EQ(picker.GetResult(), "~Clients:Age");
}

TEST_F(ReferencePickerTest, TheDataOnlyModeOffersTheSetsFieldsAndTheListByTheirBareNames) {
    // Only the data set passed to SetContext is listed, so Other is missing, and Clients appears
    // without its own attribute and effect (:@Premium, :~Adult). The library keeps an empty TEST
    // DATA section.
    Show(kPickOnlyDataSet);
    EXPECT_EQ(picker.Tree().Outline(),
              (std::vector<std::string>{"Project Proj", "  TEST DATA", "    Clients", "      %Senior", "      :$id",
                                        "      :$valid", "      :Age", "Library Lib", "  TEST DATA"}));
    // Results here are bare: no '~Clients' prefix, and the list's effect keeps its '%'; the set
    // itself names nothing.
    EXPECT_EQ(ChooseText(":Age"), "Age");
    EXPECT_EQ(ChooseText(":$id"), "$id");
    EXPECT_EQ(ChooseText("%Senior"), "%Senior");
    EXPECT_EQ(ChooseText("Clients"), std::nullopt);
}

TEST_F(ReferencePickerTest, AWindowsItemOpensAgainAsTheUserLeftIt) {
    Show(kPickWindows);
    const int item = ItemWithText("Login (Dialog Box)");
    // A fresh fill starts with the window collapsed.
    EXPECT_FALSE(picker.Tree().Find(item)->expanded);
    // The picker records the expansion, and the next Fill, which builds new items, opens Login
    // again; the item is therefore looked up anew after each Show.
    picker.OnExpanded(item, true);
    Show(kPickWindows);
    EXPECT_TRUE(picker.Tree().Find(ItemWithText("Login (Dialog Box)"))->expanded);
    // Collapsing is recorded the same way and survives the next fill.
    picker.OnExpanded(ItemWithText("Login (Dialog Box)"), false);
    Show(kPickWindows);
    EXPECT_FALSE(picker.Tree().Find(ItemWithText("Login (Dialog Box)"))->expanded);
}

TEST_F(ReferencePickerTest, EachWindowOffersItsTypesPropertiesBesideItsOwnAttributes) {
    CWindowKav* rows = project.AddWindow("Rows", nullptr, kWndListBox);
    rows->GetAttributes().Add(new CAttributeKav("Shown", 2, "0"));
    project.AddWindow("Bar", nullptr, kWndMenu);
    project.AddWindow("Save", nullptr, kWndMenuItem);
    project.AddWindow("Go", nullptr, kWndPushButton);
    // Texts of the direct children of the first item with that text, in tree order.
    const auto offered = [this](const std::string& window) {
        std::vector<std::string> texts;
        for (int child : picker.Tree().Children(ItemWithText(window))) texts.push_back(picker.Tree().Find(child)->text);
        return texts;
    };
    Show(kPickWindows | kPickAttributes);
    // Each window type brings its own properties: a push button adds $DefaultButton, a list box
    // $Selection and $Sort, a menu item $Checked, $Popup and $Separator. Rows' own ':Shown (Num)'
    // follows its properties.
    const struct {
        const char* window;
        std::vector<std::string> items;
    } cases[] = {
        {"Go (Push Button)",
         {":$Caption (String)", ":$DefaultButton (Bool)", ":$Enabled (Bool)", ":$Exist (Bool)", ":$Group (Bool)",
          ":$Tabstop (Bool)", ":$Tag (String)", ":$Visible (Bool)"}},
        {"Rows (List Box)",
         {":$Caption (String)", ":$Enabled (Bool)", ":$Exist (Bool)", ":$Group (Bool)", ":$Selection (String)",
          ":$Sort (Bool)", ":$Tabstop (Bool)", ":$Tag (String)", ":$Visible (Bool)", ":Shown (Num)"}},
        // A menu item is always visible; a menu bar offers nothing of its own.
        {"Save (Menu Item)",
         {":$Caption (String)", ":$Checked (Bool)", ":$Enabled (Bool)", ":$Exist (Bool)", ":$Popup (Bool)",
          ":$Separator (Bool)", ":$Tag (String)"}},
        {"Bar (Menu Bar)", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(offered(c.window), c.items) << c.window;

    const int login = ItemWithText("Login (Dialog Box)");
    // Every window has ':$Enabled (Bool)', so the search is narrowed to User below Login; the
    // designator names only the owning window.
    picker.Tree().SetCaret(ItemWithText(":$Enabled (Bool)", ItemWithText("User (Input Field)", login)));
    EXPECT_EQ(picker.Choose(), "User:$Enabled");
    picker.Tree().SetCaret(ItemWithText(":$Style (String)", login));
    EXPECT_EQ(picker.Choose(), "Login:$Style");
    // A property item carries no object.
    EXPECT_EQ(picker.GetChosenObject(), nullptr);

    // Without attributes a window offers only its children.
    Show(kPickWindows);
    EXPECT_EQ(offered("Go (Push Button)"), std::vector<std::string>{});
}

// A captured program's windows nested deeper than a small stack, each offered below its parent
// with its properties, and the deepest chosen.
TEST_F(ReferencePickerTest, WindowsDeeperThanTheStackAreOfferedWhole) {
    // A chain of group boxes below the dialog, the deepest named Level4999.
    const WindowChain chain = AddWindowChain(project, dialog, kWndGroupBox);
    // Only the fill runs on the small stack, and it has to reach the deepest window there.
    RunOnSmallStack([&] { Show(kPickWindows | kPickAttributes); });
    // Maps each window object, as stored with its item, to that item, so the tree's nesting can be
    // compared with the windows' own parents.
    std::unordered_map<const void*, int> windowItems;
    // Visits every item in the tree; property items are skipped by their kind.
    picker.Tree().VisitBelow(kNoItem, [&](int item, int) {
        if (picker.Tree().KindOf(item) == CWindowSelectTree::kWindowItem) windowItems.emplace(picker.Tree().DataOf(item), item);
    });
    for (const CWindowKav* window = chain.deepest; window != dialog; window = window->GetParent())
        ASSERT_EQ(picker.Tree().GetParent(windowItems[window]), windowItems[window->GetParent()]) << window->GetName();
    const int deepest = windowItems[chain.deepest];
    EXPECT_EQ(picker.Tree().Find(deepest)->text, "Level4999 (Group Box)");
    // Properties are offered even at the bottom of the chain.
    EXPECT_FALSE(picker.Tree().Children(deepest).empty()) << "its type's properties";
    picker.Tree().SetCaret(deepest);
    EXPECT_EQ(picker.Choose(), "Level4999");
}
